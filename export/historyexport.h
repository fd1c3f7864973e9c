// The History page's exports: the readings of the range shown, one row per
// reading, as a workbook (the same .xls writer as the cupping sheet) or as
// CSV, saved in the data folder as "history 2026-11-01 to 2026-11-30.xls"
// (or .csv). The outcome goes to the History page's message.
#pragma once

#include <string>

// A sheet holds at most this many rows below its heading row.
inline constexpr int kMaxHistoryRows = 65535;

int Export_History(int panel, int control, int event, void *callbackData, int eventData1,
                   int eventData2);
int Export_History_CSV(int panel, int control, int event, void *callbackData, int eventData1,
                       int eventData2);

// The file for the range `fromDay` to `toDay` (yyyymmdd) with `extension`
// (".xls", ".csv"), in the data folder; "" when the path would not fit.
std::string HistoryExportPath(int fromDay, int toDay, const char *extension);
