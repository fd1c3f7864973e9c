// The downloads of a log file.
//
// The program appends every download of a day to that day's log file, so a
// file holds a download for each command the analyser answered with records:
//
//   Data:003        <- download 1 begins at its count header
//   NO001 ...
//   ...
//   Data:200        <- download 2 begins, download 1 ends
//   NO001 ...
//
// A download runs from its count header up to the next header or the end.
// Bytes before the first header (all the bytes, when there is none) are a
// download of their own only when they hold a record: a file written before
// the analyser sent headers is one download, while the line ends and echoes
// that may precede a header are none. Each download is scanned as the series
// are, on its own and as if it began the file (ScanDownload), so the records
// a listing counts are the records reading it shows.
#pragma once

#include "programstate.h"
#include "recordscan.h"

#include <vector>

// Every download in the first `size` bytes of `bytes`, in order, with their
// starts counted from `bytes`. When `last` is given it receives the scan of
// the last download listed, or an empty scan when none is: the series of
// the range, as ScanMeasurement makes them.
std::vector<DownloadSummary> ListDownloads(const char *bytes, long size,
                                           DownloadScan *last = nullptr);

// The download that begins the first `size` bytes of `bytes`: up to the next
// count header after its own, or the end. Scans it into `scan` and returns
// its summary, with start 0.
DownloadSummary FirstDownload(const char *bytes, long size, DownloadScan &scan);
