/*
 * Keeps one stop flag, set by the SIGINT/SIGTERM handler, and runs every wait through ppoll with
 * the mask saved by installStopHandlers. The stop signals can therefore be delivered only while a
 * wait is in progress.
 */
#include "signals.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <poll.h>

namespace sim {

namespace {

volatile std::sig_atomic_t g_stop = 0;
sigset_t g_waitMask; // the mask in force inside ppoll: stop signals let through

void onStopSignal(int) {
    g_stop = 1;
}

// Gives the time left as a timespec, never negative: 1.25 s left gives {1, 250000000}, and a past
// deadline gives zero, so ppoll returns at once with TimedOut.
timespec untilDeadline(Clock::time_point deadline) {
    auto left = deadline - Clock::now();
    if (left < Clock::duration::zero()) {
        left = Clock::duration::zero();
    }
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
    return timespec{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
}

} // namespace

void installStopHandlers() {
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // The mask in force before blocking, minus the two stop signals, becomes the mask used inside
    // ppoll.
    sigprocmask(SIG_BLOCK, &stopSignals, &g_waitMask);
    sigdelset(&g_waitMask, SIGINT);
    sigdelset(&g_waitMask, SIGTERM);

    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    // A host that goes away must not kill us through a write.
    signal(SIGPIPE, SIG_IGN);
}

bool stopRequested() {
    return g_stop != 0;
}

WaitResult waitFor(int fd, short events, std::optional<Clock::time_point> deadline) {
    for (;;) {
        if (g_stop) {
            return WaitResult::Stopped;
        }
        pollfd pfd{fd, events, 0};
        timespec timeout{};
        if (deadline) {
            timeout = untilDeadline(*deadline);
        }
        // With fd -1 no descriptor is polled, so ppoll returns only on the timeout or a signal.
        int n = ppoll(&pfd, fd < 0 ? 0 : 1, deadline ? &timeout : nullptr, &g_waitMask);
        if (n > 0) {
            return WaitResult::Ready;
        }
        if (n == 0) {
            return WaitResult::TimedOut;
        }
        if (errno != EINTR) {
            return WaitResult::Failed;
        }
    }
}

bool sleepUntil(Clock::time_point deadline) {
    // Only a full sleep counts: Stopped and Failed both give false.
    return waitFor(-1, 0, deadline) == WaitResult::TimedOut;
}

} // namespace sim
