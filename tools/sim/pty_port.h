// The pseudo-terminal that stands in for the analyser's serial port.
//
// The host opens the slave side (/dev/pts/N) as it would /dev/ttyUSB0; the
// simulator reads and writes the master side. Both sides are raw: the line
// discipline must pass "\n" and "\r\n" through untouched, or the host would
// see bytes the analyser never sent.
#pragma once

#include "signals.h"

#include <string>

namespace sim {

struct PtyPort {
    int master = -1;       // non-blocking; every wait goes through waitFor()
    int slave = -1;        // held open so a host closing the port is no hang-up
    std::string slavePath; // e.g. /dev/pts/3
};

// Opens a raw pseudo-terminal pair. Returns false with a message in `error`.
bool openPty(PtyPort &port, std::string &error);

// Waits until the host has read every byte sent so far, or `deadline`.
// The host sees what was sent before a hang-up or exit, as it would from a
// device whose last bytes were already on the wire.
void waitUntilReadByHost(const PtyPort &port, Clock::time_point deadline);

// Closes both sides: the host's next read ends with 0 bytes or EIO.
void closePty(PtyPort &port);

} // namespace sim
