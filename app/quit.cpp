#include "quit.h"
#include "windowplace.h"

#include "logfile.h"
#include "programstate.h"

#include "panel.h"
#include "text.h"

#include <string>

namespace {

// Received bytes that cannot be written yet would be lost by quitting. The
// operator is asked every time such bytes exist, with staying as the
// default, and may mend the folder and quit again.
bool operatorKeepsRunning() {
    if (WriteWaitingLogBytes())
        return false;
    const std::string message =
        Fill(Tr("KestoQuit", "%1\n\nQuit anyway and lose these bytes? To keep them, answer No, "
                             "free some disk space or make the folder writable, then quit "
                             "again."),
             LogFileProblem());
    return ConfirmPopup(Tr("KestoQuit", "Received data not saved"), message.c_str()) != 1;
}

} // namespace

int QUIT(int, int, int event, void *, int, int) {
    if (event != EVENT_COMMIT)
        return 0;
    // New_file is still 1 when no data arrived in this run: there is no log
    // file of ours to close, and none may be created just for a time stamp.
    if (New_file != 1) {
        if (operatorKeepsRunning())
            return 0;
        CloseLogFileOfRun();
    }
    KeepWindowPlace(mainPanel);
    QuitUserInterface(0);
    return 0;
}
