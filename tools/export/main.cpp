// kesto-export: writes the cupping sheet of each measurement log file named
// on the command line, as the program's export button would write it.
//
//   $ kesto-export 05-13-2021.txt 05-14-2021.txt
//   05-13-2021.txt: 150 records -> 05-13-2021.xls
//   05-14-2021.txt: 12 records -> 05-14-2021.xls
//
// It starts no window and no event loop: without an application object the
// spreadsheet layer hands no workbook to a desktop program and prints its
// messages to standard error.
#include "exportlog.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

enum { kAllExported = 0, kSomeFailed = 1, kBadUsage = 2 };

constexpr char kHelp[] =
    "Usage: kesto-export [--] LOGFILE...\n"
    "\n"
    "Writes the cupping sheet of each measurement log file (MM-DD-YYYY.txt) as the\n"
    "program's Export cupping sheet button does: the workbook goes beside the log\n"
    "file, named after it with \".xls\" in place of \".txt\", and replaces a workbook\n"
    "of that name. For each file one line tells the number of records and the\n"
    "workbook's name.\n"
    "\n"
    "  -h, --help   show this text and exit\n"
    "  --           take every following argument as a file\n"
    "\n"
    "Exit status: 0 when every workbook was written; 1 when a file could not be\n"
    "read or its workbook not written (the other files are exported all the same);\n"
    "2 for a wrong command line.\n";

int badUsage(const char *why) {
    std::fprintf(stderr, "kesto-export: %s\nTry 'kesto-export --help'.\n", why);
    return kBadUsage;
}

// Fills `files` from the arguments; returns -1 to go on, else the exit status.
int parseArguments(int argc, char *argv[], std::vector<std::string> &files) {
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const char *argument = argv[i];
        if (options && (std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0)) {
            std::fputs(kHelp, stdout);
            return kAllExported;
        }
        if (options && std::strcmp(argument, "--") == 0) {
            options = false;
        } else if (options && argument[0] == '-' && argument[1] != '\0') {
            return badUsage((std::string("unknown option ") + argument).c_str());
        } else {
            files.emplace_back(argument);
        }
    }
    return files.empty() ? badUsage("no log file named") : -1;
}

bool exportOne(const std::string &path) {
    const LogExport result = ExportLogFile(path);
    if (result.saved)
        std::printf("%s: %d record%s -> %s\n", path.c_str(), result.records,
                    result.records == 1 ? "" : "s", result.workbook.c_str());
    else
        std::fprintf(stderr, "kesto-export: %s\n", result.problem.c_str());
    // Kept in order with the messages on standard error when both go to one log.
    std::fflush(stdout);
    return result.saved;
}

} // namespace

int main(int argc, char *argv[]) {
    std::vector<std::string> files;
    if (const int status = parseArguments(argc, argv, files); status >= 0)
        return status;
    int status = kAllExported;
    for (const std::string &path : files) {
        if (!exportOne(path))
            status = kSomeFailed;
    }
    return status;
}
