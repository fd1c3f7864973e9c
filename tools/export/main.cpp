// kesto-export: writes the cupping sheet of each measurement log file named
// on the command line, as the program's export button would write it, or
// lists the downloads each file holds.
//
//   $ kesto-export 05-13-2021.txt 05-14-2021.txt
//   05-13-2021.txt: 150 records -> 05-13-2021.xls
//   05-14-2021.txt: 12 records -> 05-14-2021.xls
//   $ kesto-export --list 05-13-2021.txt
//   05-13-2021.txt: 2 downloads
//     1: 200 announced, 200 records, 2021-05-13 07:05:59 to 2021-05-13 08:12:40
//     2: 150 announced, 150 records, 2021-05-13 09:00:02 to 2021-05-13 09:51:13
//   $ kesto-export --download all 05-13-2021.txt
//   05-13-2021.txt download 1: 200 records -> 05-13-2021 download 1.xls
//   05-13-2021.txt download 2: 150 records -> 05-13-2021.xls
//
// Every download of a day is appended to that day's log file; the button
// exports the last one, and so does the tool unless told --download. It
// starts no window and no event loop: without an application object the
// spreadsheet layer hands no workbook to a desktop program and prints its
// messages to standard error. Unlike the button, which asks, it keeps a
// workbook that already exists unless told --force.
#include "exportlog.h"

#include "kesto_version.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

enum { kAllExported = 0, kSomeFailed = 1, kBadUsage = 2 };

constexpr char kHelp[] =
    "Usage: kesto-export [--force] [--download N|all] [--] LOGFILE...\n"
    "       kesto-export --list [--] LOGFILE...\n"
    "\n"
    "Writes the cupping sheet of each measurement log file (MM-DD-YYYY.txt, the\n"
    "ending in any case) as the program's Export cupping sheet button does: the\n"
    "workbook goes beside the log file, named after it with \".xls\" in place of\n"
    "\".txt\". For each workbook one line tells the number of records and the\n"
    "workbook's name.\n"
    "\n"
    "A log file holds every download of its day, each beginning with its count\n"
    "header (\"Data:NNN\"). The last one is exported unless --download says\n"
    "which: download N (from 1, as --list numbers them) goes into a workbook\n"
    "named \"MM-DD-YYYY download N.xls\", the last keeping the file's own name;\n"
    "\"all\" exports each download into its own workbook.\n"
    "\n"
    "A workbook of that name that already exists is kept, since cuppers may have\n"
    "filled it in: it is reported and not exported. --force replaces it.\n"
    "\n"
    "  --list          list each file's downloads (number, the count its header\n"
    "                  announced, records found, first and last record's date\n"
    "                  and time) and export nothing\n"
    "  --download N    export download N of each file; \"all\" for every one\n"
    "  --force         replace workbooks that already exist\n"
    "  -h, --help      show this text and exit\n"
    "  -V, --version   show the version and exit\n"
    "  --              take every following argument as a file\n"
    "\n"
    "Exit status: 0 when every workbook was written (or every file listed); 1\n"
    "when a file could not be read, held no such download, its workbook was not\n"
    "written or an existing workbook was kept (the other files are done all the\n"
    "same); 2 for a wrong command line, a download number that is not a number\n"
    "from 1 among them.\n";

int badUsage(const std::string &why) {
    std::fprintf(stderr, "kesto-export: %s\nTry 'kesto-export --help'.\n", why.c_str());
    return kBadUsage;
}

struct Request {
    std::vector<std::string> files;
    bool replace = false; // --force: replace workbooks that exist
    bool list = false;    // --list: list the downloads, export nothing
    bool chosen = false;  // --download was given
    int download = kLastDownload;
};

// The download `text` names; "" when it names one, else why it does not.
std::string parseDownload(const std::string &text, int &download) {
    if (text == "all") {
        download = kEveryDownload;
        return "";
    }
    const bool digits = !text.empty() && text.size() <= 6 &&
                        text.find_first_not_of("0123456789") == std::string::npos;
    if (!digits)
        return "--download takes a download number from 1 or \"all\", not \"" + text + "\"";
    download = std::stoi(text);
    return download == 0 ? "--download 0: downloads are numbered from 1" : "";
}

// Takes the option at argv[i] (moving i past its value); returns -1 to go
// on, else the exit status.
int parseOption(int argc, char *argv[], int &i, Request &request) {
    const std::string option = argv[i];
    if (option == "--help" || option == "-h") {
        std::fputs(kHelp, stdout);
        return kAllExported;
    }
    if (option == "--version" || option == "-V") {
        std::fputs("kesto-export " KESTO_VERSION "\n", stdout);
        return kAllExported;
    }
    if (option == "--force") {
        request.replace = true;
    } else if (option == "--list") {
        request.list = true;
    } else if (option == "--download" || option.rfind("--download=", 0) == 0) {
        const bool joined = option != "--download";
        if (!joined && i + 1 >= argc)
            return badUsage("--download needs a download number or \"all\"");
        const std::string value = joined ? option.substr(11) : argv[++i];
        if (const std::string problem = parseDownload(value, request.download); !problem.empty())
            return badUsage(problem);
        request.chosen = true;
    } else {
        return badUsage("unknown option " + option);
    }
    return -1;
}

// Fills `request` from the arguments; returns -1 to go on, else the exit status.
int parseArguments(int argc, char *argv[], Request &request) {
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const char *argument = argv[i];
        if (options && std::strcmp(argument, "--") == 0) {
            options = false;
        } else if (options && argument[0] == '-' && argument[1] != '\0') {
            if (const int status = parseOption(argc, argv, i, request); status >= 0)
                return status;
        } else {
            request.files.emplace_back(argument);
        }
    }
    if (request.list && (request.chosen || request.replace))
        return badUsage("--list exports nothing: leave out --download and --force");
    return request.files.empty() ? badUsage("no log file named") : -1;
}

std::string stampText(const RecordStamp &s) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", s.year, s.month, s.day,
                  s.hour, s.minute, s.second);
    return text;
}

bool listOne(const std::string &path) {
    const LogListing listing = ListLogFile(path);
    if (!listing.problem.empty()) {
        std::fflush(stdout);
        std::fprintf(stderr, "kesto-export: %s\n", listing.problem.c_str());
        return false;
    }
    const std::size_t count = listing.downloads.size();
    if (count == 0)
        std::printf("%s: no downloads\n", path.c_str());
    else
        std::printf("%s: %zu download%s\n", path.c_str(), count, count == 1 ? "" : "s");
    for (std::size_t n = 0; n < count; ++n) {
        const DownloadSummary &d = listing.downloads[n];
        std::printf("  %zu: %d announced, %d record%s", n + 1, d.announced, d.records,
                    d.records == 1 ? "" : "s");
        if (d.records > 0)
            std::printf(", %s to %s", stampText(d.first).c_str(), stampText(d.last).c_str());
        std::printf("\n");
    }
    std::fflush(stdout);
    return true;
}

bool exportOne(const std::string &path, const Request &request) {
    bool all = true;
    for (const LogExport &result : ExportLogFile(path, request.replace, request.download)) {
        const std::string name =
            request.chosen ? path + " download " + std::to_string(result.download) : path;
        if (result.saved)
            std::printf("%s: %d record%s -> %s\n", name.c_str(), result.records,
                        result.records == 1 ? "" : "s", result.workbook.c_str());
        else
            std::fprintf(stderr, "kesto-export: %s\n", result.problem.c_str());
        // Kept in order with the messages on standard error when both go to one log.
        std::fflush(stdout);
        all = all && result.saved;
    }
    return all;
}

} // namespace

int main(int argc, char *argv[]) {
    Request request;
    if (const int status = parseArguments(argc, argv, request); status >= 0)
        return status;
    int status = kAllExported;
    for (const std::string &path : request.files) {
        const bool done = request.list ? listOne(path) : exportOne(path, request);
        if (!done)
            status = kSomeFailed;
    }
    return status;
}
