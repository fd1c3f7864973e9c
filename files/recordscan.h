// Turning the bytes of a measurement file into the series.
#pragma once

#include "programstate.h"

// What the passes found in one download. Slot n - 1 holds record number n,
// as in the series; a slot no record filled holds 0 everywhere.
struct DownloadScan {
    int year[kMaxRecords];
    int month[kMaxRecords];
    int day[kMaxRecords];
    int hour[kMaxRecords];
    int minute[kMaxRecords];
    int second[kMaxRecords];
    int tenths[kMaxRecords]; // roast colour in tenths
    char form[kMaxRecords];  // 'W', 'G', 'N', or 0 unread
    bool found[kMaxRecords]; // a record of that number was read
    int announced;           // the header's count as written (0 to 999), 0 without one
    int unended;             // number of the last record read when no line end follows its
                             // "NO" yet (the rest of it may still be arriving), else 0
};

// Position of the first count marker ("ta:", as in "Data:") at or after
// `from` in the first `size` bytes of `bytes`, or -1 when there is none.
long NextCountMarker(const char *bytes, long size, long from);

// The count announced by the header whose marker lies at `marker`: the three
// digits after it, bytes past `size` counting as zero bytes.
int CountAt(const char *bytes, long size, long marker);

// Where the download whose count marker lies at `marker` begins: the "D" of
// "Data:" when "Da" precedes the marker, else the marker itself.
long DownloadStartAt(const char *bytes, long marker);

// Where the last download in the first `size` bytes of `bytes` begins: the
// "Data:" of the last count header (its "ta:" when no "Da" precedes it), or
// 0 when there is no count header.
long LastDownloadStart(const char *bytes, long size);

// Scans the first `size` bytes of `bytes` as one download that begins the
// file, into `scan` (cleared first): one pass per whole 64 bytes. Bytes past
// `size` count as zero bytes, so nothing of a following download is seen.
void ScanDownload(const char *bytes, long size, DownloadScan &scan);

// Makes the series and No_Size what `scan` found (No_Size at most 200).
void PutInSeries(const DownloadScan &scan);

// Fills the series and No_Size afresh from the last download in the first
// `size` bytes of `bytes`, scanning from LastDownloadStart to the end; bytes
// without a count header are scanned from their start.
void ScanMeasurement(const char *bytes, long size);

// True when slot `n` (record number n + 1) of the series holds anything the
// reader stored.
bool SlotFilled(int n);
