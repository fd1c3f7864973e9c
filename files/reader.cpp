// Reading a measurement file: from the operator's choice or after a tick.
#include "reader.h"

#include "downloads.h"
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

// What the last scan found, before it goes into the series; static for its
// few kilobytes.
DownloadScan Read_scan;

void takePath(const char (&path)[kPathSize]) {
    std::memcpy(Read_file_path, path, kPathSize);
    Read_file_path[kPathSize - 1] = '\0';
}

bool sameAsReadPath(const char (&path)[kPathSize]) {
    return std::strncmp(Read_file_path, path, kPathSize - 1) == 0;
}

long loadFrom(long from) {
    const long read = FileBytesFrom(Read_file_path, from, Read_file_bytes);
    if (read < 0)
        Read_file_bytes.clear();
    return read;
}

const char *loaded() {
    return Read_file_bytes.data();
}
long loadedSize() {
    return static_cast<long>(Read_file_bytes.size());
}

void showScan(int download) {
    PutInSeries(Read_scan);
    Read_download = download;
    ++Series_reads;
}

// Lists the file's bytes before `end` into Read_file_downloads, to be kept
// while the answer that begins at `end` lasts. A file shorter than that is
// listed all the same, but not kept: it may yet grow into other bytes.
void listBefore(long end) {
    loadFrom(0);
    const bool whole = loadedSize() >= end;
    if (whole)
        Read_file_bytes.resize(static_cast<std::size_t>(end));
    Read_file_downloads = ListDownloads(loaded(), loadedSize());
    Read_listed_downloads = static_cast<int>(Read_file_downloads.size());
    Read_listed_until = whole ? end : -1;
}

// Puts the downloads of the answer at `answerStart` after those listed
// before it. The bytes of the answer before its first download (no record,
// no header) still belong to the download before.
void listAnswer(const std::vector<DownloadSummary> &answer, long answerStart) {
    Read_file_downloads.resize(static_cast<std::size_t>(Read_listed_downloads));
    if (!Read_file_downloads.empty()) {
        DownloadSummary &before = Read_file_downloads.back();
        const long end =
            answer.empty() ? answerStart + loadedSize() : answerStart + answer[0].start;
        before.size = end - before.start;
    }
    for (DownloadSummary download : answer) {
        download.start += answerStart;
        Read_file_downloads.push_back(download);
    }
}

} // namespace

void ReadFileAndPlot(const char (&path)[kPathSize]) {
    takePath(path);
    loadFrom(0);
    Read_file_downloads = ListDownloads(loaded(), loadedSize(), &Read_scan);
    Read_listed_until = -1;
    showScan(static_cast<int>(Read_file_downloads.size()));
}

void ReadDownloadAndPlot(const char (&path)[kPathSize], long answerStart) {
    const long from = answerStart < 0 ? 0 : answerStart;
    // Another file (the day's log changes at midnight) or another answer:
    // the bytes before the answer are listed afresh, once.
    const bool listed = sameAsReadPath(path) && Read_listed_until == from;
    takePath(path);
    if (!listed)
        listBefore(from);
    loadFrom(from);
    const std::vector<DownloadSummary> answer = ListDownloads(loaded(), loadedSize(), &Read_scan);
    listAnswer(answer, from);
    showScan(answer.empty() ? 0 : static_cast<int>(Read_file_downloads.size()));
}

int ReadChosenDownload(int number) {
    if (number < 1 || number > static_cast<int>(Read_file_downloads.size()))
        return -1;
    DownloadSummary &chosen = Read_file_downloads[static_cast<std::size_t>(number - 1)];
    if (loadFrom(chosen.start) <= 0)
        return -1;
    const DownloadSummary now = FirstDownload(loaded(), loadedSize(), Read_scan);
    chosen = {chosen.start, now.size, now.announced, now.records, now.first, now.last};
    showScan(number);
    return 0;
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
