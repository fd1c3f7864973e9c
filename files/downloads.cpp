#include "downloads.h"

namespace {

RecordStamp stampOf(const DownloadScan &scan, int slot) {
    return {scan.year[slot], scan.month[slot],  scan.day[slot],
            scan.hour[slot], scan.minute[slot], scan.second[slot]};
}

DownloadSummary summaryOf(const DownloadScan &scan, long start, long size) {
    DownloadSummary summary{start, size, scan.announced, 0, {}, {}};
    for (int slot = 0; slot < kMaxRecords; ++slot) {
        if (!scan.found[slot])
            continue;
        if (summary.records++ == 0)
            summary.first = stampOf(scan, slot);
        summary.last = stampOf(scan, slot);
    }
    return summary;
}

// The start of the download that follows the one whose count marker lies at
// `marker` (-1: the bytes before the first header), or `size`.
long nextStart(const char *bytes, long size, long marker) {
    const long next = NextCountMarker(bytes, size, marker + 1);
    return next < 0 ? size : DownloadStartAt(bytes, next);
}

} // namespace

std::vector<DownloadSummary> ListDownloads(const char *bytes, long size, DownloadScan *last) {
    std::vector<DownloadSummary> downloads;
    DownloadScan local;
    DownloadScan &scan = last != nullptr ? *last : local;
    ScanDownload(nullptr, 0, scan);
    if (bytes == nullptr || size <= 0)
        return downloads;
    long start = 0;
    // -1 while in the bytes before the first header, which need a record.
    for (long marker = -1;;) {
        const long end = nextStart(bytes, size, marker);
        ScanDownload(bytes + start, end - start, scan);
        DownloadSummary summary = summaryOf(scan, start, end - start);
        // The header's own count, even when the download is too short for a
        // pass to read it: a header with no records behind it is listed as
        // what it announced.
        if (marker >= 0)
            summary.announced = CountAt(bytes, size, marker);
        if (marker >= 0 || summary.records > 0)
            downloads.push_back(summary);
        if (end >= size)
            break;
        start = end;
        marker = NextCountMarker(bytes, size, marker + 1);
    }
    if (downloads.empty())
        ScanDownload(nullptr, 0, scan);
    return downloads;
}

DownloadSummary FirstDownload(const char *bytes, long size, DownloadScan &scan) {
    long end = size < 0 ? 0 : size;
    const long marker = NextCountMarker(bytes, size, 0);
    const bool opensWithHeader = marker >= 0 && DownloadStartAt(bytes, marker) == 0;
    if (marker >= 0)
        end = opensWithHeader ? nextStart(bytes, size, marker) : DownloadStartAt(bytes, marker);
    ScanDownload(bytes, end, scan);
    DownloadSummary summary = summaryOf(scan, 0, end);
    if (opensWithHeader)
        summary.announced = CountAt(bytes, size, marker);
    return summary;
}
