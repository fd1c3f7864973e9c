#include "handshake.h"

#include "globals.h"

#include "clockfiles.h"
#include "format.h"
#include "panel.h"
#include "panel_ids.h"
#include "serial.h"

#include <cstring>

namespace {

constexpr int kPolls = 25;
constexpr double kPollInterval = 0.1;
constexpr double kReadTimeout = 0.9;
constexpr char kAnswer[] = "Connect";

} // namespace

bool Handshake() {
    char command[10] = "M-CON \n";
    // The reply is gathered across polls: the analyser's answer may come in
    // pieces of any size ("Co", "nn", "ect"), and each piece is placed after
    // the last one. Anything before "Connect" still disqualifies it.
    char reply[kReadBufferSize] = {};
    int offset = 0;
    SetComTime(com_port, kReadTimeout);
    SetCTSMode(com_port, 0);
    EnableBreakOnLibraryErrors();
    ComWrtByte(com_port, '\n');
    ComWrt(com_port, command, StringLength(command));
    bool answered = false;
    for (int poll = 0; poll < kPolls && !answered; ++poll) {
        const int waiting = GetInQLen(com_port);
        const int got = ComRd(com_port, read_data, waiting);
        if (got == waiting && got > 0) {
            const int copied = CopyString(reply, offset, read_data, 0, got);
            if (copied > 0)
                offset += copied;
            SetCtrlVal(mainPanel, PANEL_RECEIVE, reply);
            if (std::strncmp(reply, kAnswer, sizeof kAnswer - 1) == 0) {
                Connected_flag = 1;
                SetCtrlAttribute(mainPanel, PANEL_SEND, ATTR_DIMMED, 0);
                answered = true;
            }
        }
        Delay(kPollInterval);
    }
    return answered;
}
