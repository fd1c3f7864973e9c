#include "exportlog.h"

#include "cuppingsheet.h"
#include "exportframe.h"
#include "reader.h"
#include "series.h"

#include "clockfiles.h"

#include <cstdio>
#include <cstring>

namespace {

// The reader turns a file it cannot read into empty series, which would
// give an empty sheet that looks like a success; so the tool looks first.
std::string unreadableReason(const char *path) {
    long size = 0;
    if (GetFileInfo(path, &size) != 1)
        return std::string("cannot read ") + LastFileErrorText();
    std::FILE *file = OpenFile(path, "rb");
    if (file == nullptr)
        return std::string("cannot read ") + LastFileErrorText();
    std::fclose(file);
    return "";
}

} // namespace

LogExport ExportLogFile(const std::string &path) {
    LogExport result;
    if (path.size() >= kPathSize) {
        result.problem = path + ": the path is longer than " + std::to_string(kPathSize - 1) +
                         " bytes; export it from a shorter path";
        return result;
    }
    char buffer[kPathSize] = {};
    std::memcpy(buffer, path.data(), path.size());
    const ExportNames names = ExportNamesFor(buffer);
    result.workbook = std::string(names.saveBase) + ".xls";
    // Without ".txt" the export's name rule leaves no base, and the workbook
    // would land in the current folder as ".xls".
    if (names.saveBase[0] == '\0') {
        result.problem =
            path + ": not a log file (the name holds no \".txt\" for \".xls\" to replace)";
        return result;
    }
    if (result.problem = unreadableReason(buffer); !result.problem.empty())
        return result;

    ReadFileAndPlot(buffer);
    result.records = No_Size;
    Open_Excel();
    result.saved = Record_Data() == 0;
    ReleaseExcel();
    if (!result.saved)
        result.problem = path + ": the workbook " + result.workbook + " was not written";
    return result;
}
