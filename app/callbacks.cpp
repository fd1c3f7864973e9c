#include "callbacks.h"

#include "connection.h"
#include "exportframe.h"
#include "measurementview.h"
#include "programstate.h"
#include "quit.h"
#include "reader.h"
#include "receive.h"
#include "send.h"

#include "panel.h"

namespace {

// Runs `callback`, then shows the series if it read a file: the reader and
// the receive path know nothing of the view.
template <CtrlCallbackPtr callback>
int thenShowWhatWasRead(int panel, int control, int event, void *callbackData, int eventData1,
                        int eventData2) {
    const int readsBefore = Series_reads;
    const int result = callback(panel, control, event, callbackData, eventData1, eventData2);
    if (Series_reads != readsBefore)
        RefreshMeasurementView();
    return result;
}

const CallbackBinding kProgramCallbacks[] = {
    {"COM_PORT", COM_PORT},
    {"COM_PORT_Set", COM_PORT_Set},
    {"SEND", SEND},
    {"TIMER", thenShowWhatWasRead<TIMER>},
    {"Read_File", thenShowWhatWasRead<Read_File>},
    {"SAVE_DATA", SAVE_DATA},
    {"QUIT", QUIT},
};

} // namespace

void RegisterProgramCallbacks() {
    RegisterCallbacks(kProgramCallbacks, sizeof kProgramCallbacks / sizeof kProgramCallbacks[0]);
}
