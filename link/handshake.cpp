#include "handshake.h"

#include "panelstates.h"

#include "programstate.h"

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
// A read this long holds a line of the analyser's own (a banner, the echo of
// the greeting, the tail of an earlier stream) or the answer itself; shorter
// ones are pieces of the answer.
constexpr int kWholeLine = sizeof kAnswer - 1;

} // namespace

bool Handshake() {
    char command[10] = "M-CON \n";
    // The reply is gathered across polls. Short reads are pieces of the
    // answer ("Co", "nn", "ect") and each is placed after the last. A read of
    // a whole line is placed at the same offset without moving it, so the
    // next one replaces it: a banner or an echo ahead of "Connect" is passed
    // over. Any byte before "Connect" within the reply still disqualifies it.
    char reply[kReadBufferSize] = {};
    int offset = 0;
    SetComTime(com_port, kReadTimeout);
    SetCTSMode(com_port, 0);
    EnableBreakOnLibraryErrors();
    // Whatever is already waiting was sent before the greeting (a stream
    // this program was receiving when it last ended, say) and is no answer.
    FlushInQ(com_port);
    ComWrtByte(com_port, '\n');
    ComWrt(com_port, command, StringLength(command));
    bool answered = false;
    for (int poll = 0; poll < kPolls && !answered; ++poll) {
        const int waiting = GetInQLen(com_port);
        const int got = ComRd(com_port, read_data, waiting);
        if (got == waiting && got > 0) {
            CopyString(reply, offset, read_data, 0, got);
            // By the count read, not copied: a zero byte in a piece is a byte
            // before "Connect" as much as any other.
            if (got < kWholeLine)
                offset += got;
            SetCtrlVal(mainPanel, PANEL_RECEIVE, reply);
            if (std::strncmp(reply, kAnswer, sizeof kAnswer - 1) == 0) {
                Connected_flag = 1;
                ShowPanelState(PanelEvent::HandshakeAnswered);
                answered = true;
            }
        }
        Delay(kPollInterval);
    }
    return answered;
}
