#include "connection.h"

#include "handshake.h"
#include "panelstates.h"
#include "receive.h"

#include "programstate.h"

#include "clockfiles.h"
#include "format.h"
#include "panel.h"
#include "panel_ids.h"
#include "serial.h"

namespace {

// The line to the analyser: 19200 baud, no parity, 8 data bits, 1 stop bit.
constexpr long kBaudRate = 19200;
constexpr int kQueueSize = 512;
constexpr int kFirstScannedPort = 2; // port 1 is left alone by the scan

int openPort(int port, const char *deviceName) {
    return OpenComConfig(port, deviceName, kBaudRate, 0, 8, 1, inputq, outputq);
}

void startAttempt(bool automatic) {
    DisableBreakOnLibraryErrors();
    outputq = kQueueSize;
    inputq = kQueueSize;
    ShowPanelState(automatic ? PanelEvent::AutomaticAttemptStarts
                             : PanelEvent::ChosenAttemptStarts);
    char cleared[30] = {};
    Fmt(cleared, "%s%s", "   ", " ");
    SetCtrlVal(mainPanel, PANEL_MESSAGE, cleared);
}

// Every attempt first stops reception and clears the measurement's displays.
void resetForAttempt() {
    SetCtrlVal(mainPanel, PANEL_PROGRESS, 0);
    SetCtrlVal(mainPanel, PANEL_RECEIVED_COUNT, "   ");
    SetCtrlVal(mainPanel, PANEL_DATA_COUNT, "   ");
    Connected_flag = 0;
    // A download still waiting for its bytes to be written is no longer the
    // one the export button would be offered for.
    Export_held_back = 0;
}

} // namespace

void configRS232() {
    startAttempt(true);
    bool answered = false;
    for (int port = kFirstScannedPort; port <= kMaxComPort && !answered; ++port) {
        open_status = openPort(port, "");
        if (open_status != 0)
            continue; // no device, or not ours to open: no time lost on it
        com_port = port;
        answered = Handshake();
    }
    if (answered) {
        SetCtrlVal(mainPanel, PANEL_COM_NUMBER, com_port);
        ShowPanelState(PanelEvent::AutomaticAttemptAnswered);
    } else {
        ShowPanelState(PanelEvent::AutomaticAttemptUnanswered);
    }
}

void setRS232() {
    startAttempt(false);
    // A number outside 1 to 50 opens nothing; judging it by the status of an
    // earlier open would call it a success.
    open_status = KESTO_ERR_BAD_PORT;
    if (com_port >= 1 && com_port <= kMaxComPort) {
        char deviceName[8] = {};
        Fmt(deviceName, "COM%d", com_port);
        open_status = openPort(com_port, deviceName);
    }
    if (open_status != 0) {
        ShowPanelState(PanelEvent::ChosenPortDidNotOpen);
    } else if (Handshake()) {
        SetCtrlVal(mainPanel, PANEL_COM_NUMBER, com_port);
        ShowPanelState(PanelEvent::ChosenPortAnswered);
    } else {
        SetCtrlVal(mainPanel, PANEL_COM_NUMBER, 0);
        ShowPanelState(PanelEvent::ChosenPortUnanswered);
    }
    EnableBreakOnLibraryErrors();
}

int COM_PORT(int, int, int event, void *, int, int) {
    if (event != EVENT_COMMIT)
        return 0;
    resetForAttempt();
    configRS232();
    return 0;
}

int COM_PORT_Set(int, int, int event, void *, int, int) {
    if (event != EVENT_COMMIT)
        return 0;
    GetCtrlVal(mainPanel, PANEL_COM_NUMBER, &com_port);
    resetForAttempt();
    setRS232();
    return 0;
}
