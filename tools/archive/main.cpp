// kesto-archive: adds the readings of measurement log files to the archive,
// as the program adds each download, for the log files of the past.
//
//   $ kesto-archive 12-05-2026.txt 12-06-2026.txt
//   Archive: /home/lab/kesto-data/kesto-archive.sqlite
//   12-05-2026.txt: 150 new, 0 already held
//   12-06-2026.txt: 350 new, 0 already held
//   $ kesto-archive 12-06-2026.txt
//   Archive: /home/lab/kesto-data/kesto-archive.sqlite
//   12-06-2026.txt: 0 new, 350 already held
//   $ kesto-archive --rebuild
//   (every log file of the current folder, oldest first)
//
// Each reading is kept once, so a file may be named again, and a file the
// program has archived download by download adds nothing. Its own tool
// rather than an option of kesto-export: it links the database service and
// no spreadsheet, kesto-export the spreadsheet and no database, so each
// starts with only what it uses.
#include "archive.h"
#include "programstate.h"

#include "kesto_version.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

enum { kAllImported = 0, kSomeFailed = 1, kBadUsage = 2 };

constexpr char kHelp[] =
    "Usage: kesto-archive [--] LOGFILE...\n"
    "       kesto-archive --rebuild\n"
    "\n"
    "Adds the readings of each measurement log file to the archive and tells, for\n"
    "each file, how many readings were new and how many the archive held already.\n"
    "A reading (its date, time, value, form and record number) is kept once, so a\n"
    "file may be added again: it adds nothing the second time. Each file is added\n"
    "in one transaction, whole or not at all.\n"
    "\n"
    "The archive is the PostgreSQL server that the setting archive/connection names\n"
    "in ~/.config/kesto/kesto.conf, or else kesto-archive.sqlite in the current\n"
    "folder: run it in the data folder, as the program runs. Its first line names\n"
    "the archive.\n"
    "\n"
    "  --rebuild       add every log file of the current folder (MM-DD-YYYY.txt and\n"
    "                  the runs I to III of a date), oldest first: after a damaged\n"
    "                  archive was set aside, this fills the new one again\n"
    "  -h, --help      show this text and exit\n"
    "  -V, --version   show the version and exit\n"
    "  --              take every following argument as a file\n"
    "\n"
    "Exit status: 0 when every file was added; 1 when a file could not be read or\n"
    "the archive could not take its readings (the other files are added all the\n"
    "same; a damaged archive file is set aside and named); 2 for a wrong command\n"
    "line.\n";

int badUsage(const std::string &why) {
    std::fprintf(stderr, "kesto-archive: %s\nTry 'kesto-archive --help'.\n", why.c_str());
    return kBadUsage;
}

struct Request {
    std::vector<std::string> files;
    bool rebuild = false;
};

// Fills `request` from the arguments; returns -1 to go on, else the exit status.
int parseArguments(int argc, char *argv[], Request &request) {
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (!options || argument == "-" || argument[0] != '-') {
            request.files.push_back(argument);
        } else if (argument == "--") {
            options = false;
        } else if (argument == "--help" || argument == "-h") {
            std::fputs(kHelp, stdout);
            return kAllImported;
        } else if (argument == "--version" || argument == "-V") {
            std::fputs("kesto-archive " KESTO_VERSION "\n", stdout);
            return kAllImported;
        } else if (argument == "--rebuild") {
            request.rebuild = true;
        } else {
            return badUsage("unknown option " + argument);
        }
    }
    if (request.rebuild && !request.files.empty())
        return badUsage("--rebuild takes the log files of the current folder: name none");
    return request.files.empty() && !request.rebuild ? badUsage("no log file named") : -1;
}

void report(const std::string &name, int status, const ArchiveImport &added,
            const std::string &problem) {
    if (status == 0)
        std::printf("%s: %d new, %d already held\n", name.c_str(), added.added, added.held);
    // Kept in order with the messages on standard error when both go to one log.
    std::fflush(stdout);
    if (status != 0)
        std::fprintf(stderr, "kesto-archive: %s\n", problem.c_str());
}

int rebuild() {
    std::vector<LogFileImport> files;
    const int status = RebuildArchive(files);
    for (const LogFileImport &file : files)
        report(file.name, file.status, file.added, file.problem);
    if (status < 0 && files.empty())
        report("", status, {0, 0}, Archive_problem);
    else if (files.empty())
        std::printf("No log files in this folder.\n");
    return status == 0 ? kAllImported : kSomeFailed;
}

int importFiles(const std::vector<std::string> &files) {
    int result = kAllImported;
    for (const std::string &path : files) {
        ArchiveImport added{0, 0};
        const int status = ImportLogFile(path.c_str(), &added);
        report(path, status, added, Archive_problem);
        if (status != 0)
            result = kSomeFailed;
    }
    return result;
}

} // namespace

int main(int argc, char *argv[]) {
    Request request;
    if (const int status = parseArguments(argc, argv, request); status >= 0)
        return status;
    std::printf("Archive: %s\n", ArchiveLocation().c_str());
    if (const int status = OpenArchive(); status < 0) {
        report("", status, {0, 0}, Archive_problem);
        return kSomeFailed;
    }
    const int result = request.rebuild ? rebuild() : importFiles(request.files);
    CloseArchive();
    return result;
}
