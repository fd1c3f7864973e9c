/*
 * Defines the series declared in series.h; having static storage, every slot starts at 0.
 */
#include "series.h"

char Read_file_path[kPathSize];
int Year_file_ARRAY[kMaxRecords];
int Month_file_ARRAY[kMaxRecords];
int Day_file_ARRAY[kMaxRecords];
int Hour_file_ARRAY[kMaxRecords];
int Min_file_ARRAY[kMaxRecords];
int Sec_file_ARRAY[kMaxRecords];
int T10CORVAN_file_ARRAY[kMaxRecords];
char Bean_file_ARRAY[kMaxRecords];
int No_Size;
