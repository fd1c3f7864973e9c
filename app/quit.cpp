#include "quit.h"

#include "globals.h"
#include "logfile.h"
#include "panel.h"

int QUIT(int, int, int event, void *, int, int) {
    if (event != EVENT_COMMIT)
        return 0;
    // New_file is still 1 when no data arrived in this run: there is no log
    // file of ours to close, and none may be created just for a time stamp.
    if (New_file != 1)
        CloseLogFileOfRun();
    QuitUserInterface(0);
    return 0;
}
