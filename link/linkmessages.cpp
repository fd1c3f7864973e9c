/*
 * Builds the connection messages for the operator and puts each on the panel's message control,
 * replacing the one before. Every text passes through Tr under the KestoConnection context, and
 * Fill puts port names, device paths and counts into its numbered places. Ports are named COMn,
 * and PortAndDevice adds the device behind the port when ComPortDevice reports one.
 */
#include "linkmessages.h"

#include "programstate.h"

#include "format.h"
#include "panel.h"
#include "panel_ids.h"
#include "portdevice.h"
#include "serial.h"
#include "text.h"

#include <string>

namespace {

void show(const std::string &text) {
    SetCtrlVal(mainPanel, PANEL_MESSAGE, text.c_str());
}

const char *dialoutHint() {
    return Tr("KestoConnection",
              "add the user to the \"dialout\" group (sudo usermod -aG dialout $USER), "
              "then log out and in again");
}

std::string comName(int port) {
    return "COM" + std::to_string(port);
}

// An empty device means the port has no device assigned, so only linking one under ComPortsFolder
// is offered; otherwise the device named for the port is absent. For port 3 the suggested link is
// that folder followed by /COM3.
std::string missingDevice(int port) {
    const std::string device = ComPortDevice(port);
    const std::string link = ComPortsFolder() + "/" + comName(port);
    if (device.empty())
        return Fill(Tr("KestoConnection", "%1 has no device: link the analyser's device as %2."),
                    comName(port), link);
    return Fill(Tr("KestoConnection",
                   "%1 has no device: %2 does not exist. Plug the analyser's adapter "
                   "in, or link its device as %3."),
                comName(port), device, link);
}

std::string notPermitted(int port) {
    return Fill(Tr("KestoConnection", "%1 may not be opened by this user: %2."),
                PortAndDevice(port), dialoutHint());
}

} // namespace

// Returns a pointer into one static string that the next call overwrites. A caller needing the
// text across further calls copies it first, as ShowOpenFailure does into name. Port 3 with no
// device reads just "COM3".
const char *PortAndDevice(int port) {
    static std::string text;
    const std::string device = ComPortDevice(port);
    text = device.empty() ? comName(port) : comName(port) + " (" + device + ")";
    return text.c_str();
}

void ShowTrying(int port) {
    show(Fill(Tr("KestoConnection", "Trying %1…"), PortAndDevice(port)));
}

void ShowConnected(int port) {
    show(Fill(Tr("KestoConnection", "Connected to %1"), PortAndDevice(port)));
}

// A bad port number is named bare, as no device stands behind it. Any status not listed falls back
// to the library's last error text.
void ShowOpenFailure(int port, int status) {
    const std::string name = PortAndDevice(port);
    switch (status) {
    case KESTO_ERR_BAD_PORT:
        show(Fill(Tr("KestoConnection", "%1 is not a port: type a number from 1 to 50."),
                  comName(port)));
        return;
    case KESTO_ERR_NO_DEVICE:
        show(missingDevice(port));
        return;
    case KESTO_ERR_NOT_PERMITTED:
        show(notPermitted(port));
        return;
    case KESTO_ERR_IN_USE:
        show(Fill(Tr("KestoConnection", "%1 is in use by another program: close that program, then "
                                        "connect again."),
                  name));
        return;
    default:
        show(Fill(Tr("KestoConnection", "%1 could not be opened: %2"), name, GetLastErrorText()));
    }
}

// The 2.5 s is Handshake's 25 polls of 0.1 s.
void ShowSilentPort(int port) {
    show(Fill(Tr("KestoConnection",
                 "%1 opened, but no analyser answered within 2.5 s: check that the "
                 "analyser is switched on and that its cable is plugged into this "
                 "port."),
              PortAndDevice(port)));
}

// An empty entry gets the instruction, rather than an empty pair of quotes.
void ShowBadPortEntry(const char *typed) {
    if (*typed == '\0') {
        show(Tr("KestoConnection",
                "Type the analyser's COM port number, 1 to 50, then press \"Connect "
                "to this port\"."));
        return;
    }
    show(Fill(Tr("KestoConnection", "\"%1\" is not a COM port number: type a number from 1 to 50."),
              typed));
}

void ShowSearchStopped(int lastTried) {
    show(Fill(Tr("KestoConnection",
                 "Search stopped after %1: no analyser is connected. Press \"Connect "
                 "automatically\" to search again."),
              comName(lastTried)));
}

// A refusedPort of 0 means no port refused the open. Otherwise the permission advice for that
// port, the first the scan found refused, follows as a further sentence.
void ShowNoneAnswered(int refusedPort) {
    std::string text = Tr("KestoConnection", "No analyser answered on COM2 to COM50.");
    if (refusedPort != 0)
        text = Sentences(text, notPermitted(refusedPort));
    show(text);
}

// An announced count of 0 means no count header arrived, so the count sentence is replaced. An
// arrived of 12 and an announced of 40 give "12 of the 40 records announced arrived, then the
// analyser stopped sending." Both messages end with the advice to connect again.
void ShowStalledDownload(int arrived, int announced) {
    const std::string what =
        announced > 0
            ? Fill(Tr("KestoConnection", "%1 of the %2 records announced arrived, then the "
                                         "analyser stopped sending."),
                   arrived, announced)
            : std::string(Tr("KestoConnection", "The analyser has sent no record count for 5 s."));
    show(Sentences(what, Tr("KestoConnection", "Connect again and repeat the command; the log "
                                               "keeps what arrived and can be read and "
                                               "exported.")));
}
