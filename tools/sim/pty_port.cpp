#include "pty_port.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace sim {

namespace {

bool makeRaw(int fd) {
    termios tio{};
    if (tcgetattr(fd, &tio) != 0) {
        return false;
    }
    cfmakeraw(&tio);
    cfsetispeed(&tio, B19200);
    cfsetospeed(&tio, B19200);
    return tcsetattr(fd, TCSANOW, &tio) == 0;
}

bool fail(std::string &error, const char *what) {
    error = std::string(what) + ": " + std::strerror(errno);
    return false;
}

} // namespace

bool openPty(PtyPort &port, std::string &error) {
    port.master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (port.master < 0) {
        return fail(error, "posix_openpt");
    }
    if (grantpt(port.master) != 0 || unlockpt(port.master) != 0) {
        return fail(error, "grantpt/unlockpt");
    }
    const char *name = ptsname(port.master);
    if (name == nullptr) {
        return fail(error, "ptsname");
    }
    port.slavePath = name;
    port.slave = open(name, O_RDWR | O_NOCTTY);
    if (port.slave < 0) {
        return fail(error, "open slave");
    }
    // On Linux the master's terminal settings are the slave's, but setting
    // both keeps this right on systems where they differ.
    if (!makeRaw(port.master) || !makeRaw(port.slave)) {
        return fail(error, "raw mode");
    }
    return true;
}

void waitUntilReadByHost(const PtyPort &port, Clock::time_point deadline) {
    // Bytes written to the master reach the host's side in two steps: at once
    // into the pty's own buffer, then, from a kernel worker that a loaded
    // machine may run tens of milliseconds later, into the queue the host
    // reads, which is all that TIOCINQ counts. TIOCINQ alone may so read 0
    // while bytes are still on their way (even twice, 20 ms apart). poll() on
    // the slave first lets that worker finish whenever nothing is ready to
    // read (Linux's n_tty_poll does so), so TIOCINQ right after it counts
    // every byte the host has not read yet. TIOCOUTQ on the master cannot
    // tell: a pty reports 0 there whatever waits.
    for (;;) {
        pollfd slave{port.slave, POLLIN, 0};
        if (poll(&slave, 1, 0) < 0 && errno != EINTR) {
            return;
        }
        int queued = 0;
        if (ioctl(port.slave, TIOCINQ, &queued) != 0 || queued == 0) {
            return;
        }
        if (Clock::now() >= deadline ||
            !sleepUntil(std::min(deadline, Clock::now() + std::chrono::milliseconds(5)))) {
            return;
        }
    }
}

void closePty(PtyPort &port) {
    if (port.master >= 0) {
        close(port.master);
    }
    if (port.slave >= 0) {
        close(port.slave);
    }
    port.master = port.slave = -1;
}

} // namespace sim
