/*
 * Answers the command line before any window or display exists. Only the first argument is looked
 * at: --help or -h prints the help text and --version or -V the version on standard output, with
 * status 0; any other argument gets a complaint and the usage line on standard error, with status
 * 2. With no arguments the function returns kGoOn, and start-up goes on.
 */
#include "commandline.h"

#include "kesto_version.h"

#include <cstdio>
#include <cstring>

namespace {

// kGoOn is -1, outside the exit statuses 0 and 2, so the caller can tell starting from stopping.
enum { kGoOn = -1, kAnswered = 0, kBadUsage = 2 };

constexpr char kUsage[] = "Usage: kesto [--help | --version]\n";

constexpr char kHelp[] =
    "Usage: kesto [--help | --version]\n"
    "\n" KESTO_PROGRAM_NAME ": connects to the Kesto roast-colour analyser over a serial\n"
    "line, keeps every byte it sends in the day's log file (MM-DD-YYYY.txt) in the\n"
    "folder the program is started in, reads log files back and exports coffee\n"
    "cupping sheets as Excel 97-2003 workbooks (.xls) beside them.\n"
    "\n"
    "It opens a window, so it needs a desktop session (or QT_QPA_PLATFORM=offscreen).\n"
    "Started from the desktop's menu it works in ~/kesto-data. One program at a time\n"
    "uses a folder: kesto.lock marks it while the program runs.\n"
    "\n"
    "Port COM<n> is the device that the link COM<n> in $XDG_DATA_HOME/kesto/ports/\n"
    "(~/.local/share/kesto/ports/) names; without a link, COM1-COM4 are\n"
    "/dev/ttyS0-3, COM5-COM20 /dev/ttyUSB0-15 and COM21-COM36 /dev/ttyACM0-15.\n"
    "\n"
    "  -h, --help      show this text and exit\n"
    "  -V, --version   show the version and exit\n"
    "\n"
    "Exit status: 0 after Quit; 1 when another program uses the folder; 2 for a\n"
    "wrong command line; 255 when no window can be opened or the panel file\n"
    "Kesto_APP.uir is missing.\n";

int badUsage(const char *what, const char *argument) {
    // For "-x" this prints "kesto: unknown option '-x'", then the usage line, then the hint to try
    // --help.
    std::fprintf(stderr, "kesto: %s '%s'\n%sTry 'kesto --help'.\n", what, argument, kUsage);
    return kBadUsage;
}

} // namespace

int HandleCommandLine(int argc, char *argv[]) {
    // Every branch returns, so "kesto --help extra" prints the help and ignores "extra", while
    // "kesto extra --help" is refused.
    for (int i = 1; i < argc && argv[i] != nullptr; ++i) {
        const char *argument = argv[i];
        if (std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0) {
            std::fputs(kHelp, stdout);
            return kAnswered;
        }
        if (std::strcmp(argument, "--version") == 0 || std::strcmp(argument, "-V") == 0) {
            std::fputs("kesto " KESTO_VERSION "\n", stdout);
            return kAnswered;
        }
        if (argument[0] == '-')
            return badUsage("unknown option", argument);
        return badUsage("unexpected argument", argument);
    }
    return kGoOn;
}
