#include "exportlog.h"

#include "cuppingsheet.h"
#include "exportframe.h"
#include "programstate.h"
#include "reader.h"

#include "clockfiles.h"

#include <cstdio>
#include <cstring>

namespace {

// The reader turns a file it cannot read into empty series, which would
// give an empty sheet that looks like a success; so the tool looks first.
std::string unreadableReason(const char *path) {
    long size = 0;
    if (GetFileInfo(path, &size) != 1)
        return std::string("cannot read ") + GetLastErrorText();
    std::FILE *file = OpenFile(path, "rb");
    if (file == nullptr)
        return std::string("cannot read ") + GetLastErrorText();
    std::fclose(file);
    return "";
}

} // namespace

LogExport ExportLogFile(const std::string &path, bool replace) {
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
    // Without a ".txt" ending the export has nothing to name the workbook after.
    if (names.saveBase[0] == '\0') {
        result.problem = path + ": not a log file (the name does not end in \".txt\")";
        return result;
    }
    if (result.problem = unreadableReason(buffer); !result.problem.empty())
        return result;
    // Cuppers fill the exported sheet in: a workbook already there is theirs.
    if (!replace && GetFileInfo(result.workbook.c_str(), nullptr) == 1) {
        result.problem = path + ": " + result.workbook +
                         " already exists and was kept; give --force to replace it";
        return result;
    }

    ReadFileAndPlot(buffer);
    result.records = No_Size;
    Open_Excel();
    result.saved = Record_Data() == 0;
    ReleaseExcel();
    if (!result.saved)
        result.problem = path + ": the workbook " + result.workbook + " was not written";
    return result;
}
