#include "connection.h"

#include "handshake.h"
#include "linkmessages.h"
#include "panelstates.h"
#include "receive.h"

#include "programstate.h"

#include "clockfiles.h"
#include "format.h"
#include "panel.h"
#include "panel_ids.h"
#include "portsfolder.h"
#include "serial.h"
#include "settings.h"

#include <string>
#include <string_view>

namespace {

// The line to the analyser: 19200 baud, no parity, 8 data bits, 1 stop bit.
constexpr long kBaudRate = 19200;
constexpr int kQueueSize = 512;
constexpr int kFirstScannedPort = 2; // port 1 is left alone by the scan
constexpr char kLastPortKey[] = "connection/lastPort";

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
    Command_sent = 0;
    Stall_shown = 0;
}

// The next run tries first the port that answered last.
void rememberPort(int port) {
    SetSettingInt(kLastPortKey, port);
}

int rememberedPort() {
    int port = 0;
    if (GetSettingInt(kLastPortKey, &port) != 1 || !kesto::ports::isPortNumber(port))
        return 0;
    return port;
}

// Where the scan stands: the port tried last and one this user may not open.
struct Scan {
    int lastTried = 0;
    int refusedPort = 0;
};

// Opens `port` and greets the analyser there; true when it answered.
bool tryPort(int port, Scan &scan) {
    ShowTrying(port);
    scan.lastTried = port;
    open_status = openPort(port, "");
    if (open_status == KESTO_ERR_NOT_PERMITTED && scan.refusedPort == 0)
        scan.refusedPort = port;
    if (open_status != 0)
        return false; // no device, or not ours to open: no time lost on it
    com_port = port;
    return Handshake();
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

void configRS232() {
    startAttempt(true);
    Scan scan;
    const int remembered = rememberedPort();
    bool answered = remembered != 0 && tryPort(remembered, scan);
    bool stopped = false;
    for (int port = kFirstScannedPort; port <= kMaxComPort && !answered; ++port) {
        // Escape is checked between ports: a silent one costs 2.5 s.
        stopped = OperatorCancelled() == 1;
        if (stopped)
            break;
        if (port != remembered)
            answered = tryPort(port, scan);
    }
    if (answered) {
        SetCtrlVal(mainPanel, PANEL_COM_NUMBER, com_port);
        rememberPort(com_port);
        ShowConnected(com_port);
        ShowPanelState(PanelEvent::AutomaticAttemptAnswered);
        return;
    }
    if (stopped)
        ShowSearchStopped(scan.lastTried);
    else
        ShowNoneAnswered(scan.refusedPort);
    ShowPanelState(PanelEvent::AutomaticAttemptUnanswered);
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
        ShowOpenFailure(com_port, open_status);
        ShowPanelState(PanelEvent::ChosenPortDidNotOpen);
    } else if (Handshake()) {
        SetCtrlVal(mainPanel, PANEL_COM_NUMBER, com_port);
        rememberPort(com_port);
        ShowConnected(com_port);
        ShowPanelState(PanelEvent::ChosenPortAnswered);
    } else {
        ShowSilentPort(com_port);
        SetCtrlVal(mainPanel, PANEL_COM_NUMBER, "");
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
    char typed[16] = {};
    GetCtrlVal(mainPanel, PANEL_COM_NUMBER, typed);
    const std::string entry(trimmed(typed));
    // Refused as typed, never changed into another port: the connection, if
    // any, stays as it was.
    const int port = kesto::ports::portFromDigits(entry);
    if (port == 0) {
        ShowBadPortEntry(entry.c_str());
        return 0;
    }
    com_port = port;
    resetForAttempt();
    setRS232();
    return 0;
}
