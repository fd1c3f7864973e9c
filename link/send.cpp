#include "send.h"

#include "panelstates.h"

#include "receive.h"
#include "stall.h"

#include "programstate.h"

#include "format.h"
#include "panel.h"
#include "panel_ids.h"
#include "serial.h"
#include "text.h"

#include <string>

#include <cstring>

namespace {

// A failed write is not retried (the analyser would see a command twice),
// but the operator is told, since no answer will come.
void reportFailedWrite(int status) {
    if (status >= 0)
        return;
    const std::string message =
        Fill(Tr("KestoCommand", "The command could not be sent to COM%1: %2"), com_port,
             GetLastErrorText());
    SetCtrlVal(mainPanel, PANEL_MESSAGE, message.c_str());
}

} // namespace

int SEND(int, int, int event, void *, int, int) {
    if (event != EVENT_COMMIT)
        return 0;
    // Leave room for the line feed appended below and the terminating zero.
    // The entry holds 498 characters, but characters outside ASCII take
    // more than one byte: such a command is refused rather than cut.
    if (GetCtrlValText(mainPanel, PANEL_COMMAND, send_data, sizeof send_data - 1) < 0) {
        SetCtrlVal(mainPanel, PANEL_MESSAGE,
                   Tr("KestoCommand",
                      "The command is longer than 498 bytes and was not sent; shorten it."));
        return 0;
    }
    // Two bare line feeds would start no measurement, yet the panel would
    // wait for one with every link button dimmed.
    if (send_data[0] == '\0') {
        SetCtrlVal(mainPanel, PANEL_MESSAGE,
                   Tr("KestoCommand", "Type the analyser's command, then press Send."));
        return 0;
    }
    ShowPanelState(PanelEvent::CommandSent);
    const int leading = ComWrtByte(com_port, '\n');
    std::strcat(send_data, "\n");
    const int sent = ComWrt(com_port, send_data, StringLength(send_data));
    reportFailedWrite(leading < 0 ? leading : sent);
    Receive_Line = 0;
    ForgetAnnouncedCount();
    Command_sent = 1;
    NoteLinkActivity();
    return 0;
}
