// One measurement log file to cupping-sheet workbooks, along the export
// button's own path: the reader fills the series (with the chosen download),
// then Open_Excel, Record_Data and ReleaseExcel write and save the sheet.
#pragma once

#include "programstate.h"

#include <string>
#include <vector>

// Which download of a file to export: its number (from 1), or one of these.
enum { kLastDownload = 0, kEveryDownload = -1 };

struct LogExport {
    bool saved = false;   // the workbook was written
    int records = 0;      // rows of the sheet: the records the download announced
    int download = 0;     // the download exported (from 1), 0 when the file has none
    std::string workbook; // the workbook's name, as the export derives it
    std::string problem;  // why nothing was written, naming the file; "" when saved
};

// Exports `download` of the log file at `path`: one result per workbook, or
// one result with the problem that stopped the file. The last download keeps
// the file's own workbook name; an earlier one's workbook is named after its
// number ("12-06-2026 download 2.xls"). kLastDownload exports whatever the
// file's end holds, even a file with no download (an empty sheet).
//
// A path the reader cannot hold or without a ".txt" ending (in any case), a
// file that cannot be read, a download the file does not hold, a workbook
// that already exists while `replace` is false, and a workbook that cannot
// be written each give a problem; the program-wide series and export handles
// are left ready for the next file.
std::vector<LogExport> ExportLogFile(const std::string &path, bool replace,
                                     int download = kLastDownload);

struct LogListing {
    std::vector<DownloadSummary> downloads;
    std::string problem; // why the file could not be listed, naming it; "" when listed
};

// The downloads of the file at `path`, whatever its name.
LogListing ListLogFile(const std::string &path);
