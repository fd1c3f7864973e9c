// Start-up: the command line, the run-time, the data folder, the main panel,
// the event loop.
//
// After the panel is shown the program runs only inside the callbacks that
// the event loop calls; QUIT ends the loop.
#include "callbacks.h"
#include "commandline.h"
#include "desktop.h"

#include "clockfiles.h"
#include "panel.h"
#include "panel_ids.h"
#include "programstate.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace {

// Exit status of a start refused because another program uses the folder.
constexpr int kFolderInUse = 1;

// Log files are named and appended to by what the current folder holds, so
// a second program there would write into the first one's log file. Returns
// false when another program holds the folder, after telling the operator.
// A folder where no lock file can be made (read-only) is used unlocked: no
// log file can be written there either, and the log file reports that.
bool takeDataFolder() {
    char holder[300] = {};
    if (LockDataFolder(".", holder, sizeof holder) != KESTO_ERR_IN_USE)
        return true;
    std::error_code error;
    const std::string folder = std::filesystem::current_path(error).string();
    const std::string message = "Another Kesto program (" + std::string(holder) +
                                ") is already using the folder " + folder +
                                ". Close it first, or start this one in another folder.";
    ShowBlockingOperatorMessage("Kesto data folder in use", message.c_str());
    return false;
}

} // namespace

int main(int argc, char *argv[]) {
    // --help and --version answer on the terminal, with no display needed.
    if (const int status = HandleCommandLine(argc, argv); status >= 0)
        return status;
    if (InitCVIRTE(nullptr, argv, nullptr) == 0)
        return -1;
    NameProgramToDesktop();
    if (!takeDataFolder())
        return kFolderInUse;
    RegisterProgramCallbacks();
    if ((mainPanel = LoadPanel(0, "Kesto_APP.uir", PANEL)) < 0)
        return -1;
    DisplayPanel(mainPanel);
    RunUserInterface();
    DiscardPanel(mainPanel);
    UnlockDataFolders();
    return 0;
}
