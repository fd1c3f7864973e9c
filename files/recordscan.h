// Turning the bytes of a measurement file into the series.
#pragma once

// Where the last download in the first `size` bytes of `bytes` begins: the
// "Data:" of the last count header (its "ta:" when no "Da" precedes it), or
// 0 when there is no count header.
long LastDownloadStart(const char *bytes, long size);

// Fills the series and No_Size afresh from the last download in the first
// `size` bytes of `bytes`, scanning from LastDownloadStart to the end; bytes
// without a count header are scanned from their start. Bytes past `size`
// count as zero bytes.
void ScanMeasurement(const char *bytes, long size);
