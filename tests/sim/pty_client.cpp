/*
 * Gives tests the host's end of a pseudo-terminal through plain POSIX calls: open it raw or as it
 * is, write every byte, and read until the caller's test holds. Descriptors are non-blocking, so a
 * blocked write waits in poll and retries, and reads wait in poll against one deadline.
 */
#include "pty_client.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {
using Clock = std::chrono::steady_clock;
}

int OpenPortAsIs(const std::string &path) {
    return open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
}

int OpenRawPort(const std::string &path) {
    int fd = OpenPortAsIs(path);
    if (fd < 0) {
        return -1;
    }
    termios tio{};
    if (tcgetattr(fd, &tio) != 0) {
        close(fd);
        return -1;
    }
    // Raw mode stops echo, line buffering and CR/LF rewriting, so bytes pass as sent.
    cfmakeraw(&tio);
    tcsetattr(fd, TCSANOW, &tio);
    return fd;
}

bool WriteBytes(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = write(fd, bytes.data(), bytes.size());
        // A full buffer or an interrupt waits up to 100 ms for room, then tries again.
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            pollfd pfd{fd, POLLOUT, 0};
            poll(&pfd, 1, 100);
            continue;
        }
        if (n <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

ReadResult ReadUntil(int fd, const std::function<bool(const std::string &)> &done, int timeoutMs) {
    ReadResult result;
    auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    // done is checked before any read, so a test already true on no bytes gives Done at once.
    while (!done(result.bytes)) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            result.end = ReadEnd::TimedOut;
            return result;
        }
        pollfd pfd{fd, POLLIN, 0};
        if (poll(&pfd, 1, static_cast<int>(left.count())) <= 0) {
            continue;
        }
        char buffer[4096];
        ssize_t n = read(fd, buffer, sizeof buffer);
        // End of file, or EIO, which a pseudo-terminal can give once its other end closes, counts
        // as a hang-up; bytes read so far are kept.
        if (n == 0 || (n < 0 && errno == EIO)) {
            result.end = ReadEnd::HungUp;
            return result;
        }
        if (n > 0) {
            result.bytes.append(buffer, static_cast<std::size_t>(n));
        }
    }
    result.end = ReadEnd::Done;
    return result;
}
