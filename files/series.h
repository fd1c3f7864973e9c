// The measurement series: what the reader last read, for the export.
//
// Slot n - 1 of every series holds record number n (1 to 200), wherever the
// record stood in the file; a slot no record filled holds 0 everywhere.
#pragma once

#include "globals.h"

enum { kMaxRecords = 200 };

extern char Read_file_path[kPathSize]; // the file last read; names the export
extern int Year_file_ARRAY[kMaxRecords];
extern int Month_file_ARRAY[kMaxRecords];
extern int Day_file_ARRAY[kMaxRecords];
extern int Hour_file_ARRAY[kMaxRecords];
extern int Min_file_ARRAY[kMaxRecords];
extern int Sec_file_ARRAY[kMaxRecords];
extern int T10CORVAN_file_ARRAY[kMaxRecords]; // roast colour in tenths: 65.3 is 653
extern char Bean_file_ARRAY[kMaxRecords];     // 'W' whole bean, 'G' ground, 'N' none, 0 unread
extern int No_Size;                           // records announced by the file, 0 to 200
