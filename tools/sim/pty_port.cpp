#include "pty_port.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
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
    // The kernel hands written bytes to the slave's queue a moment later, so
    // the queue must be seen empty twice in a row.
    int emptyChecks = 0;
    while (emptyChecks < 2 && Clock::now() < deadline) {
        int queued = 0;
        if (ioctl(port.slave, TIOCINQ, &queued) != 0) {
            return;
        }
        emptyChecks = queued == 0 ? emptyChecks + 1 : 0;
        if (!sleepUntil(Clock::now() + std::chrono::milliseconds(20))) {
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
