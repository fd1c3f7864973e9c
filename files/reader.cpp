// Reading a measurement file: from the operator's choice or after a tick.
#include "reader.h"

#include "programstate.h"
#include "recordscan.h"

#include "clockfiles.h"
#include "panel.h"

#include <cstring>
#include <string>

namespace {

// The bytes last loaded, sized to what was read. Kept from call to call only
// for its room: a log read after every tick would otherwise reallocate
// megabytes each time. A failed load leaves it empty, so no byte of an
// earlier file is ever scanned.
std::string Read_file_bytes;

void readAndPlot(const char (&path)[kPathSize], long from) {
    std::memcpy(Read_file_path, path, kPathSize);
    Read_file_path[kPathSize - 1] = '\0';
    if (FileBytesFrom(Read_file_path, from, Read_file_bytes) < 0)
        Read_file_bytes.clear();
    ScanMeasurement(Read_file_bytes.data(), static_cast<long>(Read_file_bytes.size()));
    ++Series_reads;
}

} // namespace

void ReadFileAndPlot(const char (&path)[kPathSize]) {
    readAndPlot(path, 0);
}

void ReadDownloadAndPlot(const char (&path)[kPathSize], long answerStart) {
    readAndPlot(path, answerStart < 0 ? 0 : answerStart);
}

int Read_File(int, int, int event, void *, int, int) {
    if (event != EVENT_COMMIT)
        return 0;
    char path[kPathSize] = {};
    if (FileSelectPopup("", "*.txt", "*.txt", "Name of File to Read", 0, 0, 1, 1, 0, path) > 0)
        ReadFileAndPlot(path);
    return 0;
}

int Choose_Download(int panel, int control, int event, void *, int, int) {
    int number = 0;
    if (event == EVENT_COMMIT && GetCtrlVal(panel, control, &number) == 0)
        ReadChosenDownload(number);
    return 0;
}
