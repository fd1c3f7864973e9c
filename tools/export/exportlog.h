// One measurement log file to one cupping-sheet workbook, along the export
// button's own path: the reader fills the series, then Open_Excel,
// Record_Data and ReleaseExcel write and save the sheet.
#pragma once

#include <string>

struct LogExport {
    bool saved = false;   // the workbook was written
    int records = 0;      // rows of the sheet: the records the file announced
    std::string workbook; // the workbook's name, as the export derives it
    std::string problem;  // why nothing was written, naming the file; "" when saved
};

// Exports the log file at `path`. A path the reader cannot hold or without a
// ".txt" ending (in any case), a file that cannot be read, a workbook that
// already exists while `replace` is false, and a workbook that cannot be
// written each give a problem; the program-wide series and export handles
// are left ready for the next file.
LogExport ExportLogFile(const std::string &path, bool replace);
