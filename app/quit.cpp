#include "quit.h"

#include "globals.h"
#include "logfile.h"

#include "format.h"
#include "panel.h"

namespace {

bool warnedOfWaitingBytes = false;

// Received bytes that could not be written yet would be lost by quitting.
// The operator is told once and may mend the folder and quit again; if the
// bytes still cannot be written then, the program quits without them.
bool operatorWarnedOfLoss() {
    if (WriteWaitingLogBytes() || warnedOfWaitingBytes)
        return false;
    warnedOfWaitingBytes = true;
    char message[kPathSize + 400] = {};
    Fmt(message,
        "%s\n\nThe program has not quit. Free some disk space or make the folder writable, "
        "then press Quit again. If the data still cannot be written then, the program quits "
        "without it.",
        LogFileProblem());
    ShowOperatorMessage("Received data not saved", message);
    return true;
}

} // namespace

int QUIT(int, int, int event, void *, int, int) {
    if (event != EVENT_COMMIT)
        return 0;
    // New_file is still 1 when no data arrived in this run: there is no log
    // file of ours to close, and none may be created just for a time stamp.
    if (New_file != 1) {
        if (operatorWarnedOfLoss())
            return 0;
        CloseLogFileOfRun();
    }
    QuitUserInterface(0);
    return 0;
}
