// The passes over a measurement file.
//
// A file is read as a sequence of markers, each found by its own scan from
// the position where the last found marker began, plus one:
//
//   Data:002                        "ta:"  the announced count (digits at +3..+5)
//   NO001                           "NO"   the record number (+2..+4)
//   Date:2026/12/06                 "te:"  year +3..+6, month +8..+9, day +11..+12
//   Time:09:05:03                   "me:"  hour +3..+4, minute +6..+7, second +9..+10
//   Colour on: 65.3                 "on:"  a value with its point at +4, +5 or +6
//   Whole Bean                      "Who", "Gro" or "No_"
//
// Each pass runs the six scans in that order and takes at most one record;
// a download gives one pass per whole 64 bytes. Values land in the slot of
// the last record number read.
//
// Every download the analyser sends during a run is appended to the same log
// file, so a file may hold hundreds of them. Each download is scanned on its
// own, from its count header and seeing nothing before it or past its end:
// the result is that download as if it began the file, however long the file
// has grown, and a download shorter than the one before it keeps its unused
// slots empty. The series show the last one unless another is chosen.
#include "recordscan.h"

#include "helpers.h"
#include "programstate.h"

#include <cstring>
#include <string_view>

namespace {

enum Scan { kCount, kRecord, kDate, kTime, kValue, kForm, kScans };

constexpr long kBytesPerPass = 64;

class Scanner {
public:
    Scanner(const char *bytes, long size, DownloadScan &into)
        : bytes_(bytes), size_(size), into_(into) {}

    void run() {
        const long passes = size_ / kBytesPerPass;
        for (long pass = 0; pass < passes; ++pass)
            if (!runPass())
                break; // nothing found: every later pass would find nothing either
        const std::string_view rest(bytes_ + recordAt_,
                                    static_cast<std::size_t>(size_ - recordAt_));
        if (record_ > 0 && rest.find('\n') == std::string_view::npos)
            into_.unended = record_;
    }

private:
    char at(long i) const { return i >= 0 && i < size_ ? bytes_[i] : '\0'; }

    bool matches(long i, const char *marker) const {
        for (long k = 0; marker[k] != '\0'; ++k)
            if (at(i + k) != marker[k])
                return false;
        return true;
    }

    bool matchesForm(long i) const {
        return matches(i, "Who") || matches(i, "Gro") || matches(i, "No_");
    }

    // First match of `scan` at or after the resume position, or -1. The
    // resume position only grows, so the last search's answer still holds
    // while it lies ahead; this keeps a pass from rescanning the whole file
    // for a marker that is already known to be absent.
    long find(Scan scan) {
        Search &last = searches_[scan];
        if (last.from >= 0 && last.from <= resume_ && (last.match < 0 || last.match >= resume_))
            return last.match;
        last.from = resume_;
        last.match = search(scan, resume_);
        return last.match;
    }

    // First match of `scan` at or after `from`, or -1. A whole log is
    // listed download by download, so the search runs over every byte of
    // it: each marker's first byte is looked for with the library's search.
    long search(Scan scan, long from) const {
        static constexpr const char *kMarkers[] = {"ta:", "NO", "te:", "me:", "on:"};
        const std::string_view all(bytes_, static_cast<std::size_t>(size_));
        const auto start = static_cast<std::size_t>(from);
        if (scan != kForm) {
            const std::size_t at = all.find(kMarkers[scan], start);
            return at == std::string_view::npos ? -1 : static_cast<long>(at);
        }
        for (std::size_t at = all.find_first_of("WGN", start); at != std::string_view::npos;
             at = all.find_first_of("WGN", at + 1))
            if (matchesForm(static_cast<long>(at)))
                return static_cast<long>(at);
        return -1;
    }

    int digits3(long i) const { return C2DecConverter('\0', at(i), at(i + 1), at(i + 2)); }
    int digits2(long i) const { return C2DecConverter('\0', '\0', at(i), at(i + 1)); }

    // Slot of the current record, or -1 when it has none (number 0, above
    // 200, or no record number read yet).
    int slot() const { return record_ >= 1 && record_ <= kMaxRecords ? record_ - 1 : -1; }

    bool runPass() {
        bool found = false;
        for (int scan = kCount; scan < kScans; ++scan) {
            const long position = find(static_cast<Scan>(scan));
            if (position < 0)
                continue;
            store(static_cast<Scan>(scan), position);
            resume_ = position + 1;
            found = true;
        }
        return found;
    }

    void store(Scan scan, long m) {
        const int n = slot();
        switch (scan) {
        case kCount:
            into_.announced = CountAt(bytes_, size_, m);
            break;
        case kRecord:
            record_ = digits3(m + 2);
            recordAt_ = m;
            if (slot() >= 0)
                into_.found[slot()] = true;
            break;
        case kDate:
            if (n >= 0) {
                into_.year[n] = C2DecConverter(at(m + 3), at(m + 4), at(m + 5), at(m + 6));
                into_.month[n] = digits2(m + 8);
                into_.day[n] = digits2(m + 11);
            }
            break;
        case kTime:
            if (n >= 0) {
                into_.hour[n] = digits2(m + 3);
                into_.minute[n] = digits2(m + 6);
                into_.second[n] = digits2(m + 9);
            }
            break;
        case kValue:
            storeValue(n, m);
            break;
        default:
            if (n >= 0)
                into_.form[n] = matches(m, "Who") ? 'W' : matches(m, "Gro") ? 'G' : 'N';
            break;
        }
    }

    // One decimal place, with one to three integer digits before the point.
    void storeValue(int n, long m) {
        int value = -1;
        if (at(m + 4) == '.')
            value = C2DecConverter('\0', '\0', at(m + 3), at(m + 5));
        else if (at(m + 5) == '.')
            value = C2DecConverter('\0', at(m + 3), at(m + 4), at(m + 6));
        else if (at(m + 6) == '.')
            value = C2DecConverter(at(m + 3), at(m + 4), at(m + 5), at(m + 7));
        if (n >= 0 && value >= 0)
            into_.tenths[n] = value;
    }

    struct Search {
        long from = -1;
        long match = -1;
    };

    const char *bytes_;
    long size_;
    DownloadScan &into_;
    long resume_ = 0;
    int record_ = 0;
    long recordAt_ = 0; // where the last record number read lies
    Search searches_[kScans];
};

} // namespace

long NextCountMarker(const char *bytes, long size, long from) {
    if (bytes == nullptr || from < 0 || from >= size)
        return -1;
    const std::string_view all(bytes, static_cast<std::size_t>(size));
    const std::size_t marker = all.find("ta:", static_cast<std::size_t>(from));
    return marker == std::string_view::npos ? -1 : static_cast<long>(marker);
}

int CountAt(const char *bytes, long size, long marker) {
    const auto at = [&](long i) { return i >= 0 && i < size ? bytes[i] : '\0'; };
    return C2DecConverter('\0', at(marker + 3), at(marker + 4), at(marker + 5));
}

long DownloadStartAt(const char *bytes, long marker) {
    // The analyser writes the header as "Data:"; its "Da" belongs to the
    // download and counts towards its passes, as at the start of a file.
    if (marker >= 2 && bytes[marker - 2] == 'D' && bytes[marker - 1] == 'a')
        return marker - 2;
    return marker;
}

long LastDownloadStart(const char *bytes, long size) {
    if (bytes == nullptr || size <= 0)
        return 0;
    // One search from the end: in a long log the last header lies within
    // the last download's few kilobytes, so the search stops there.
    const std::string_view all(bytes, static_cast<std::size_t>(size));
    const std::size_t marker = all.rfind("ta:");
    if (marker == std::string_view::npos)
        return 0;
    return DownloadStartAt(bytes, static_cast<long>(marker));
}

void ScanDownload(const char *bytes, long size, DownloadScan &scan) {
    std::memset(&scan, 0, sizeof scan);
    if (bytes != nullptr && size > 0)
        Scanner(bytes, size, scan).run();
}

void PutInSeries(const DownloadScan &scan) {
    std::memcpy(Year_file_ARRAY, scan.year, sizeof Year_file_ARRAY);
    std::memcpy(Month_file_ARRAY, scan.month, sizeof Month_file_ARRAY);
    std::memcpy(Day_file_ARRAY, scan.day, sizeof Day_file_ARRAY);
    std::memcpy(Hour_file_ARRAY, scan.hour, sizeof Hour_file_ARRAY);
    std::memcpy(Min_file_ARRAY, scan.minute, sizeof Min_file_ARRAY);
    std::memcpy(Sec_file_ARRAY, scan.second, sizeof Sec_file_ARRAY);
    std::memcpy(T10CORVAN_file_ARRAY, scan.tenths, sizeof T10CORVAN_file_ARRAY);
    std::memcpy(Bean_file_ARRAY, scan.form, sizeof Bean_file_ARRAY);
    No_Size = scan.announced > kMaxRecords ? kMaxRecords : scan.announced;
}

void ScanMeasurement(const char *bytes, long size) {
    // Static for its size: a scan is a few kilobytes.
    static DownloadScan scan;
    const long start = LastDownloadStart(bytes, size);
    ScanDownload(bytes == nullptr ? nullptr : bytes + start, size - start, scan);
    PutInSeries(scan);
}

bool SlotFilled(int n) {
    return Year_file_ARRAY[n] != 0 || Month_file_ARRAY[n] != 0 || Day_file_ARRAY[n] != 0 ||
           Hour_file_ARRAY[n] != 0 || Min_file_ARRAY[n] != 0 || Sec_file_ARRAY[n] != 0 ||
           T10CORVAN_file_ARRAY[n] != 0 || Bean_file_ARRAY[n] != 0;
}
