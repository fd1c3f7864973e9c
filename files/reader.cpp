// Reading a measurement file: from the operator's choice or after a tick.
#include "reader.h"

#include "measurementview.h"
#include "recordscan.h"
#include "series.h"

#include "clockfiles.h"
#include "panel.h"
#include "panel_ids.h"

#include <cstring>

namespace {

// The file's bytes as loaded. Only the first 100000 bytes of a longer file
// are read. The scan never looks past the bytes loaded, so a load that fails
// counts as an empty file: no byte of an earlier file is ever scanned.
char Read_file_buffer[kReadFileBufferSize];

long loadFile(const char *name) {
    long size = 0;
    GetFileInfo(name, &size);
    if (size > kReadFileBufferSize)
        size = kReadFileBufferSize;
    if (size > 0 && FileToArray(name, Read_file_buffer, 0, static_cast<int>(size), 1, 0, 0, 0) < 0)
        return 0;
    return size;
}

} // namespace

void ReadFileAndPlot(const char (&path)[kPathSize]) {
    std::memcpy(Read_file_path, path, kPathSize);
    Read_file_path[kPathSize - 1] = '\0';
    SetCtrlVal(mainPanel, PANEL_FILE_INFO, Read_file_path);
    const long size = loadFile(Read_file_path);
    ScanMeasurement(Read_file_buffer, size);
    RefreshMeasurementView();
}

int Read_File(int, int, int event, void *, int, int) {
    if (event != EVENT_COMMIT)
        return 0;
    char path[kPathSize] = {};
    if (FileSelectPopup("", "*.txt", "*.txt", "Name of File to Read", 0, 0, 1, 1, 0, path) > 0)
        ReadFileAndPlot(path);
    return 0;
}
