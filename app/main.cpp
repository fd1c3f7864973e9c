// Start-up: the command line, the run-time, the data folder, the main panel,
// the event loop.
//
// After the panel is shown the program runs only inside the callbacks that
// the event loop calls; QUIT ends the loop.
#include "archive.h"
#include "callbacks.h"
#include "commandline.h"
#include "datafolder.h"
#include "desktop.h"
#include "historypage.h"
#include "windowplace.h"

#include "clockfiles.h"
#include "panel.h"
#include "panel_ids.h"
#include "programstate.h"

// Exit status of a start refused because another program uses the folder.
constexpr int kFolderInUse = 1;

int main(int argc, char *argv[]) {
    // --help and --version answer on the terminal, with no display needed.
    if (const int status = HandleCommandLine(argc, argv); status >= 0)
        return status;
    if (InitCVIRTE(nullptr, argv, nullptr) == 0)
        return -1;
    NameProgramToDesktop();
    if (!TakeDataFolderAtStart())
        return kFolderInUse;
    RegisterProgramCallbacks();
    if ((mainPanel = LoadPanel(0, "Kesto_APP.uir", PANEL)) < 0)
        return -1;
    RestoreWindowPlace(mainPanel);
    ShowDataFolder();
    StartHistory();
    DisplayPanel(mainPanel);
    RunUserInterface();
    CloseArchive();
    DiscardPanel(mainPanel);
    UnlockDataFolders();
    return 0;
}
