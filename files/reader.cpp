// Reading a measurement file: from the operator's choice or after a tick.
#include "reader.h"

#include "downloads.h"
#include "programstate.h"
#include "recordscan.h"

#include "clockfiles.h"
#include "panel.h"
#include "settings.h"
#include "text.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The bytes last loaded, sized to what was read, and the file offset of the
// first. Kept from call to call only for its room: a log read after every
// tick would otherwise reallocate megabytes each time. A failed load leaves
// it empty, so no byte of an earlier file is ever scanned.
std::string Read_file_bytes;
long Read_file_offset = 0;

// What the last scan found, before it goes into the series; static for its
// few kilobytes.
DownloadScan Read_scan;

// The downloads of the log's bytes before the current answer. A tick reads
// only the answer's bytes, so the bytes before it are listed once for the
// file (a later answer lists on from the last download kept) and kept from
// tick to tick, across program-state resets too, since the log only grows
// while it is written. Before each use the bytes just before `until` are
// compared with the file's, so that a file replaced under the same name is
// listed afresh.
struct ListedBytes {
    std::string path;
    long until = -1; // the file's bytes [0, until) are listed; -1 none
    std::vector<DownloadSummary> downloads;
    std::string check; // the file's bytes just before `until`
};
ListedBytes Listed;
constexpr long kCheckBytes = 4096;

// Where Read file… starts, kept from run to run.
constexpr char kReadFolderSetting[] = "files/readFolder";

// A setting that cannot be written costs the operator only a longer walk
// next time; the file is read all the same.
void rememberFolderOf(const char *path) {
    const std::string text(path);
    const std::size_t slash = text.find_last_of('/');
    if (slash != std::string::npos)
        SetSettingText(kReadFolderSetting, slash == 0 ? "/" : text.substr(0, slash).c_str());
}

void takePath(const char (&path)[kPathSize]) {
    std::memcpy(Read_file_path, path, kPathSize);
    Read_file_path[kPathSize - 1] = '\0';
}

// Loads the file from `from` on, at most `limit` bytes when that is 0 or more.
long loadFrom(long from, long limit = -1) {
    Read_file_offset = from;
    const long read = FileBytesFrom(Read_file_path, from, Read_file_bytes, limit);
    if (read < 0)
        Read_file_bytes.clear();
    return read;
}

// The loaded bytes from file offset `from` on (none when `from` lies outside).
long loadedFrom(long from) {
    const long end = Read_file_offset + static_cast<long>(Read_file_bytes.size());
    return from >= Read_file_offset && from <= end ? end - from : 0;
}
const char *loadedAt(long from) {
    return loadedFrom(from) > 0 ? Read_file_bytes.data() + (from - Read_file_offset) : nullptr;
}

void showScan(int download) {
    PutInSeries(Read_scan);
    Read_download = download;
    ++Series_reads;
}

// True when the loaded bytes still hold what was listed before Listed.until.
bool stillListed() {
    if (Listed.check.empty())
        return true; // nothing was listed: the answer began the file
    const long checkStart = Listed.until - static_cast<long>(Listed.check.size());
    return checkStart >= Read_file_offset && loadedFrom(checkStart) >= Listed.until - checkStart &&
           std::memcmp(loadedAt(checkStart), Listed.check.data(), Listed.check.size()) == 0;
}

// Lists the loaded bytes from `from` up to `end` after the downloads kept
// in Listed, and keeps the result as the listing up to `end`; a file that
// does not reach `end` is listed as far as it goes, but not kept.
void listUpTo(long from, long end) {
    const long reach = std::min(loadedFrom(from), end - from);
    for (DownloadSummary download : ListDownloads(loadedAt(from), reach)) {
        download.start += from;
        Listed.downloads.push_back(download);
    }
    const bool whole = reach == end - from;
    Listed.until = whole ? end : -1;
    Listed.check.clear();
    if (whole && end > 0) {
        const long check = std::min(kCheckBytes, end);
        Listed.check.assign(loadedAt(end - check), static_cast<std::size_t>(check));
    }
}

// Loads the file from where the listing before `answerStart` must go on,
// and lists up to there: nothing new for the same answer, the last listed
// download on for a later answer of the same file, the whole file else. The
// answer's bytes are loaded too.
void loadAndListBefore(long answerStart) {
    if (Listed.until >= 0 && Listed.until <= answerStart && Listed.path == Read_file_path) {
        const long checkStart = Listed.until - static_cast<long>(Listed.check.size());
        const bool sameAnswer = Listed.until == answerStart;
        const long lastStart = Listed.downloads.empty() ? 0 : Listed.downloads.back().start;
        loadFrom(sameAnswer ? checkStart : std::min(lastStart, checkStart));
        if (stillListed()) {
            // The last download listed ran up to the answer then; it may
            // have grown into the bytes since, so it is listed again.
            if (!sameAnswer) {
                if (!Listed.downloads.empty())
                    Listed.downloads.pop_back();
                listUpTo(lastStart, answerStart);
            }
            return;
        }
    }
    Listed.path = Read_file_path;
    Listed.downloads.clear();
    loadFrom(0);
    listUpTo(0, answerStart);
}

// Read_file_downloads: the downloads listed before the answer at
// `answerStart`, then the answer's. The answer's bytes before its first
// download (no header, no record) still belong to the download before.
void listAnswer(const std::vector<DownloadSummary> &answer, long answerStart) {
    Read_file_downloads = Listed.downloads;
    if (!Read_file_downloads.empty()) {
        DownloadSummary &before = Read_file_downloads.back();
        const long end =
            answer.empty() ? answerStart + loadedFrom(answerStart) : answerStart + answer[0].start;
        before.size = std::max(before.size, end - before.start);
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
    Read_file_downloads = ListDownloads(loadedAt(0), loadedFrom(0), &Read_scan);
    showScan(static_cast<int>(Read_file_downloads.size()));
}

void ReadDownloadAndPlot(const char (&path)[kPathSize], long answerStart) {
    const long from = answerStart < 0 ? 0 : answerStart;
    takePath(path);
    loadAndListBefore(from);
    const std::vector<DownloadSummary> answer =
        ListDownloads(loadedAt(from), loadedFrom(from), &Read_scan);
    listAnswer(answer, from);
    showScan(answer.empty() ? 0 : static_cast<int>(Read_file_downloads.size()));
}

int ReadChosenDownload(int number) {
    if (number < 1 || number > static_cast<int>(Read_file_downloads.size()))
        return -1;
    DownloadSummary &chosen = Read_file_downloads[static_cast<std::size_t>(number - 1)];
    // An earlier download ends where the next one listed begins, even where
    // no header parts them (an answer that came without one), so only its
    // own bytes are read; the last one may have grown since it was listed,
    // and runs on to the next header.
    const long limit =
        number < static_cast<int>(Read_file_downloads.size())
            ? Read_file_downloads[static_cast<std::size_t>(number)].start - chosen.start
            : -1;
    if (loadFrom(chosen.start, limit) <= 0)
        return -1;
    const DownloadSummary now =
        FirstDownload(loadedAt(chosen.start), loadedFrom(chosen.start), Read_scan);
    chosen = {chosen.start, now.size, now.announced, now.records, now.first, now.last};
    showScan(number);
    return 0;
}

void AnchorReadFilePath() {
    char full[kPathSize] = {};
    if (Read_file_path[0] != '\0' && Read_file_path[0] != '/' &&
        GetFullPath(Read_file_path, full) == 0)
        takePath(full);
}

int Read_File(int, int, int event, void *, int, int) {
    if (event != EVENT_COMMIT)
        return 0;
    char start[kPathSize] = {};
    if (GetSettingText(kReadFolderSetting, start) != 1)
        start[0] = '\0';
    char path[kPathSize] = {};
    if (FileSelectPopup(start, "*.txt", "*.txt", Tr("KestoReader", "Name of File to Read"), 0, 0, 1,
                        1, 0, path) > 0) {
        rememberFolderOf(path);
        ReadFileAndPlot(path);
    }
    return 0;
}

int Choose_Download(int panel, int control, int event, void *, int, int) {
    int number = 0;
    if (event != EVENT_COMMIT || GetCtrlVal(panel, control, &number) != 0)
        return 0;
    // A file that no longer holds the download listed has changed since it
    // was read: it is read afresh, so the list tells what it holds now.
    if (ReadChosenDownload(number) != 0) {
        char path[kPathSize] = {};
        std::memcpy(path, Read_file_path, kPathSize);
        ReadFileAndPlot(path);
    }
    return 0;
}
