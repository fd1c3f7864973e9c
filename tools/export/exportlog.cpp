#include "exportlog.h"

#include "cuppingsheet.h"
#include "exportframe.h"
#include "programstate.h"
#include "reader.h"

#include "clockfiles.h"

#include <cstdio>
#include <cstring>
#include <utility>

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

// Copies `path` into the reader's buffer; "" when it fits, else why not,
// for a tool that would `verb` it.
std::string takePath(const std::string &path, char (&buffer)[kPathSize], const char *verb) {
    if (path.size() >= kPathSize)
        return path + ": the path is longer than " + std::to_string(kPathSize - 1) + " bytes; " +
               verb + " it from a shorter path";
    std::memset(buffer, 0, kPathSize);
    std::memcpy(buffer, path.data(), path.size());
    return "";
}

LogExport refused(std::string problem) {
    LogExport result;
    result.problem = std::move(problem);
    return result;
}

// Writes the workbook of the download the series hold.
LogExport exportShown(const std::string &path, bool replace) {
    LogExport result;
    result.download = Read_download;
    const ExportNames names = ExportNamesFor(Read_file_path, EarlierDownloadShown());
    result.workbook = names.workbook;
    if (result.workbook.empty()) {
        result.problem = path + ": the workbook's name would be longer than " +
                         std::to_string(kPathSize - 1) + " bytes; export it from a shorter path";
        return result;
    }
    // Cuppers fill the exported sheet in: a workbook already there is theirs.
    if (!replace && GetFileInfo(result.workbook.c_str(), nullptr) == 1) {
        result.problem = path + ": " + result.workbook +
                         " already exists and was kept; give --force to replace it";
        return result;
    }
    result.records = CuppingSheetRows();
    Open_Excel();
    result.saved = Record_Data() == 0;
    ReleaseExcel();
    if (!result.saved)
        result.problem = path + ": the workbook " + result.workbook + " was not written";
    return result;
}

LogExport exportChosen(const std::string &path, bool replace, int download) {
    if (ReadChosenDownload(download) != 0)
        return refused(path + ": download " + std::to_string(download) + " is no longer there");
    return exportShown(path, replace);
}

std::string downloadsText(int count) {
    return count == 0   ? "no download"
           : count == 1 ? "1 download"
                        : std::to_string(count) + " downloads";
}

} // namespace

std::vector<LogExport> ExportLogFile(const std::string &path, bool replace, int download) {
    char buffer[kPathSize] = {};
    if (std::string problem = takePath(path, buffer, "export"); !problem.empty())
        return {refused(problem)};
    // Without a ".txt" ending the export has nothing to name the workbook after.
    if (ExportNamesFor(buffer).saveBase[0] == '\0')
        return {refused(path + ": not a log file (the name does not end in \".txt\")")};
    if (std::string problem = unreadableReason(buffer); !problem.empty())
        return {refused(problem)};
    ReadFileAndPlot(buffer);
    const int count = static_cast<int>(Read_file_downloads.size());
    if (download == kLastDownload)
        return {exportShown(path, replace)};
    if (download == kEveryDownload && count == 0)
        return {refused(path + ": holds no download to export")};
    if (download != kEveryDownload) {
        if (download > count)
            return {refused(path + ": holds " + downloadsText(count) + ", so no download " +
                            std::to_string(download))};
        return {exportChosen(path, replace, download)};
    }
    std::vector<LogExport> results;
    for (int n = 1; n <= count; ++n)
        results.push_back(exportChosen(path, replace, n));
    return results;
}

LogListing ListLogFile(const std::string &path) {
    LogListing listing;
    char buffer[kPathSize] = {};
    listing.problem = takePath(path, buffer, "list");
    if (listing.problem.empty())
        listing.problem = unreadableReason(buffer);
    if (!listing.problem.empty())
        return listing;
    ReadFileAndPlot(buffer);
    listing.downloads = Read_file_downloads;
    return listing;
}
