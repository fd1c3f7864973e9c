// kesto-export: writes the cupping sheet of each measurement log file named
// on the command line, as the program's export button would write it.
//
//   $ kesto-export 05-13-2021.txt 05-14-2021.txt
//   05-13-2021.txt: 150 records -> 05-13-2021.xls
//   05-14-2021.txt: 12 records -> 05-14-2021.xls
//
// It starts no window and no event loop: without an application object the
// spreadsheet layer hands no workbook to a desktop program and prints its
// messages to standard error. Unlike the button, which asks, it keeps a
// workbook that already exists unless told --force.
#include "exportlog.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

enum { kAllExported = 0, kSomeFailed = 1, kBadUsage = 2 };

constexpr char kHelp[] =
    "Usage: kesto-export [--force] [--] LOGFILE...\n"
    "\n"
    "Writes the cupping sheet of each measurement log file (MM-DD-YYYY.txt, the\n"
    "ending in any case) as the program's Export cupping sheet button does: the\n"
    "workbook goes beside the log file, named after it with \".xls\" in place of\n"
    "\".txt\". For each file one line tells the number of records and the\n"
    "workbook's name.\n"
    "\n"
    "A workbook of that name that already exists is kept, since cuppers may have\n"
    "filled it in: the file is reported and not exported. --force replaces it.\n"
    "\n"
    "  --force      replace workbooks that already exist\n"
    "  -h, --help   show this text and exit\n"
    "  --           take every following argument as a file\n"
    "\n"
    "Exit status: 0 when every workbook was written; 1 when a file could not be\n"
    "read, its workbook not written or an existing workbook was kept (the other\n"
    "files are exported all the same); 2 for a wrong command line.\n";

int badUsage(const char *why) {
    std::fprintf(stderr, "kesto-export: %s\nTry 'kesto-export --help'.\n", why);
    return kBadUsage;
}

struct Request {
    std::vector<std::string> files;
    bool replace = false; // --force: replace workbooks that exist
};

// Fills `request` from the arguments; returns -1 to go on, else the exit status.
int parseArguments(int argc, char *argv[], Request &request) {
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const char *argument = argv[i];
        if (options && (std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0)) {
            std::fputs(kHelp, stdout);
            return kAllExported;
        }
        if (options && std::strcmp(argument, "--") == 0) {
            options = false;
        } else if (options && std::strcmp(argument, "--force") == 0) {
            request.replace = true;
        } else if (options && argument[0] == '-' && argument[1] != '\0') {
            return badUsage((std::string("unknown option ") + argument).c_str());
        } else {
            request.files.emplace_back(argument);
        }
    }
    return request.files.empty() ? badUsage("no log file named") : -1;
}

bool exportOne(const std::string &path, bool replace) {
    const LogExport result = ExportLogFile(path, replace);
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
    Request request;
    if (const int status = parseArguments(argc, argv, request); status >= 0)
        return status;
    int status = kAllExported;
    for (const std::string &path : request.files) {
        if (!exportOne(path, request.replace))
            status = kSomeFailed;
    }
    return status;
}
