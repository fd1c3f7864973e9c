#include "linkmessages.h"

#include "programstate.h"

#include "format.h"
#include "panel.h"
#include "panel_ids.h"
#include "portdevice.h"
#include "serial.h"

#include <string>

namespace {

constexpr char kDialoutHint[] =
    "add the user to the \"dialout\" group (sudo usermod -aG dialout $USER), then log out "
    "and in again";

void show(const std::string &text) {
    SetCtrlVal(mainPanel, PANEL_MESSAGE, text.c_str());
}

std::string comName(int port) {
    return "COM" + std::to_string(port);
}

std::string missingDevice(int port) {
    const std::string device = ComPortDevice(port);
    const std::string link = ComPortsFolder() + "/" + comName(port);
    if (device.empty())
        return comName(port) + " has no device: link the analyser's device as " + link + ".";
    return comName(port) + " has no device: " + device +
           " does not exist. Plug the analyser's adapter in, or link its device as " + link + ".";
}

} // namespace

const char *PortAndDevice(int port) {
    static std::string text;
    const std::string device = ComPortDevice(port);
    text = device.empty() ? comName(port) : comName(port) + " (" + device + ")";
    return text.c_str();
}

void ShowTrying(int port) {
    show(std::string("Trying ") + PortAndDevice(port) + "…");
}

void ShowConnected(int port) {
    show(std::string("Connected to ") + PortAndDevice(port));
}

void ShowOpenFailure(int port, int status) {
    const std::string name = PortAndDevice(port);
    switch (status) {
    case KESTO_ERR_BAD_PORT:
        show(comName(port) + " is not a port: type a number from 1 to 50.");
        return;
    case KESTO_ERR_NO_DEVICE:
        show(missingDevice(port));
        return;
    case KESTO_ERR_NOT_PERMITTED:
        show(name + " may not be opened by this user: " + kDialoutHint + ".");
        return;
    case KESTO_ERR_IN_USE:
        show(name + " is in use by another program: close that program, then connect again.");
        return;
    default:
        show(name + " could not be opened: " + GetLastErrorText());
    }
}

void ShowSilentPort(int port) {
    show(std::string(PortAndDevice(port)) +
         " opened, but no analyser answered within 2.5 s: check that the analyser is switched "
         "on and that its cable is plugged into this port.");
}

void ShowBadPortEntry(const char *typed) {
    if (*typed == '\0') {
        show("Type the analyser's COM port number, 1 to 50, then press \"Connect to this port\".");
        return;
    }
    show(std::string("\"") + typed + "\" is not a COM port number: type a number from 1 to 50.");
}

void ShowSearchStopped(int lastTried) {
    show("Search stopped after " + comName(lastTried) +
         ": no analyser is connected. Press \"Connect automatically\" to search again.");
}

void ShowNoneAnswered(int refusedPort) {
    std::string text = "No analyser answered on COM2 to COM50.";
    if (refusedPort != 0)
        text += std::string(" ") + PortAndDevice(refusedPort) +
                " may not be opened by this user: " + kDialoutHint + ".";
    show(text);
}

void ShowStalledDownload(int arrived, int announced) {
    std::string text;
    if (announced > 0)
        text = std::to_string(arrived) + " of the " + std::to_string(announced) +
               " records announced arrived, then the analyser stopped sending.";
    else
        text = "The analyser has sent no record count for 5 s.";
    show(text + " Connect again and repeat the command; the log keeps what arrived and can "
                "be read and exported.");
}
