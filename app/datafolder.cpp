#include "datafolder.h"
#include "historypage.h"

#include "logfile.h"
#include "programstate.h"
#include "reader.h"
#include "receive.h"

#include "clockfiles.h"
#include "panel.h"
#include "panel_ids.h"
#include "settings.h"
#include "text.h"

#include <string>

namespace {

constexpr char kDataFolderSetting[] = "files/dataFolder";

// Why the remembered folder is not in use this run, or "".
std::string startNote;

std::string dataFolder() {
    char folder[kPathSize] = {};
    GetDataFolder(folder);
    return folder;
}

void remembered(std::string *folder) {
    char text[kPathSize] = {};
    if (GetSettingText(kDataFolderSetting, text) == 1)
        *folder = text;
}

// A remembered folder that cannot be used (a drive not mounted) must not
// keep the program from starting: it runs in the folder it was started in.
void enterRememberedFolder() {
    std::string folder;
    remembered(&folder);
    if (folder.empty())
        return;
    if (MakeFolder(folder.c_str()) == 0 && SetDataFolder(folder.c_str()) == 0)
        return;
    startNote = Fill(Tr("KestoDataFolder", "The data folder %1 cannot be used (%2); log files and "
                                           "workbooks go to %3 in this run."),
                     folder, GetLastErrorText(), dataFolder());
}

// Log files are named and appended to by what the data folder holds, so a
// second program there would write into the first one's log file. A folder
// where no lock file can be made (read-only) is used unlocked: no log file
// can be written there either, and the log file reports that.
bool lockAtStart() {
    char holder[300] = {};
    if (LockDataFolder(".", holder, sizeof holder) != KESTO_ERR_IN_USE)
        return true;
    const std::string message = Fill(
        Tr("KestoDataFolder", "Another Kesto program (%1) is already using the folder %2. Close it "
                              "first, or start this one in another folder."),
        holder, dataFolder());
    ShowBlockingOperatorMessage(Tr("KestoDataFolder", "Kesto data folder in use"), message.c_str());
    return false;
}

void say(const std::string &message) {
    SetCtrlVal(mainPanel, PANEL_MESSAGE, message.c_str());
}

void sayNotChanged(const std::string &why) {
    say(Fill(Tr("KestoDataFolder", "The data folder was not changed: %1"), why));
}

// A folder change while bytes arrive or wait would split what the operator
// sees as one measurement over two folders.
bool mayLeaveFolder() {
    if (DownloadInProgress()) {
        sayNotChanged(Tr("KestoDataFolder",
                         "a download is arriving. Choose it again once all its records are in."));
        return false;
    }
    if (!WriteWaitingLogBytes()) {
        sayNotChanged(Sentences(Tr("KestoDataFolder", "received data still waits to be written."),
                                LogFileProblem()));
        return false;
    }
    return true;
}

// The new folder is taken before the old one is let go, so that no moment
// passes with the program's log files unguarded.
bool takeFolder(const std::string &folder) {
    if (MakeFolder(folder.c_str()) < 0) {
        sayNotChanged(
            Fill(Tr("KestoDataFolder", "%1 cannot be made (%2)."), folder, GetLastErrorText()));
        return false;
    }
    char holder[300] = {};
    const int locked = LockDataFolder(folder.c_str(), holder, sizeof holder);
    if (locked == KESTO_ERR_IN_USE)
        sayNotChanged(
            Fill(Tr("KestoDataFolder", "another Kesto program (%1) is using %2."), holder, folder));
    else if (locked < 0)
        sayNotChanged(
            Fill(Tr("KestoDataFolder", "%1 cannot be written (%2)."), folder, GetLastErrorText()));
    return locked == 0;
}

void moveTo(const std::string &folder, const std::string &old) {
    EndLogFileForFolderChange();
    AnchorReadFilePath();
    if (SetDataFolder(folder.c_str()) < 0) {
        UnlockDataFolder(folder.c_str());
        sayNotChanged(std::string(GetLastErrorText()) + ".");
        return;
    }
    UnlockDataFolder(old.c_str());
    startNote.clear();
    std::string message =
        Fill(Tr("KestoDataFolder", "New log files and workbooks go to %1."), folder);
    if (SetSettingText(kDataFolderSetting, folder.c_str()) < 0)
        message = Sentences(
            message, Fill(Tr("KestoDataFolder", "It could not be kept for the next start: %1."),
                          GetLastErrorText()));
    ShowDataFolder();
    ArchiveFolderChanged();
    say(message);
}

} // namespace

bool TakeDataFolderAtStart() {
    enterRememberedFolder();
    return lockAtStart();
}

void ShowDataFolder() {
    SetCtrlVal(mainPanel, PANEL_DATA_FOLDER, dataFolder().c_str());
    if (!startNote.empty())
        say(startNote);
}

int Choose_Data_Folder(int, int, int event, void *, int, int) {
    if (event != EVENT_COMMIT || !mayLeaveFolder())
        return 0;
    const std::string old = dataFolder();
    char chosen[kPathSize] = {};
    if (DirSelectPopup(old.c_str(),
                       Tr("KestoDataFolder", "Data Folder for Log Files and Workbooks"), 1, 1,
                       chosen) <= 0)
        return 0;
    char full[kPathSize] = {};
    if (GetFullPath(chosen, full) < 0 || old == full)
        return 0;
    if (takeFolder(full))
        moveTo(full, old);
    return 0;
}
