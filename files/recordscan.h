// Turning the bytes of a measurement file into the series.
#pragma once

// Scans the first `size` bytes of `bytes` (at most 100000 are looked at) and
// fills the series and No_Size afresh. Bytes past `size` count as zero bytes.
void ScanMeasurement(const char *bytes, long size);
