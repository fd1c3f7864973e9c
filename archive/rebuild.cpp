// Filling the archive again from the log files of the data folder.
#include "archive.h"

#include "logfile.h"
#include "programstate.h"
#include "text.h"

#include "clockfiles.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct LogName {
    int day;
    int run;
    std::string name;
    bool operator<(const LogName &other) const {
        return std::tie(day, run, name) < std::tie(other.day, other.run, other.name);
    }
};

// The data folder's log files, oldest first: by the date in the name, then
// the run of that date (the order of the names alone would put December
// of one year before January of the next).
int logFilesOfDataFolder(std::vector<LogName> &logs) {
    char folder[kPathSize] = {};
    std::vector<std::string> names;
    int status = GetDataFolder(folder);
    if (status == 0)
        status = ListFolderFiles(folder, names);
    if (status < 0)
        return status;
    for (const std::string &name : names)
        if (LogName log{0, 0, name}; LogFileNameDay(name.c_str(), &log.day, &log.run))
            logs.push_back(log);
    std::sort(logs.begin(), logs.end());
    return 0;
}

} // namespace

int RebuildArchive(std::vector<LogFileImport> &files) {
    files.clear();
    if (const int status = OpenArchive(); status < 0)
        return status;
    std::vector<LogName> logs;
    if (const int status = logFilesOfDataFolder(logs); status < 0) {
        Archive_problem =
            Fill(Tr("KestoArchive", "The data folder cannot be listed: %1"), GetLastErrorText());
        return status;
    }
    int result = 0;
    std::string problem;
    for (const LogName &log : logs) {
        LogFileImport file{log.name, 0, {0, 0}, ""};
        file.status = ImportLogFile(log.name.c_str(), &file.added);
        if (file.status < 0) {
            file.problem = problem = Archive_problem;
            result = file.status;
        }
        files.push_back(file);
    }
    Archive_problem = problem;
    return result;
}
