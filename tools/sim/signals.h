// Stopping on SIGINT and SIGTERM, and every wait of the simulator.
//
// The two signals stay blocked except inside ppoll(), so a signal either
// arrives before a wait begins (and stopRequested() is already true) or ends
// that wait at once. No wait can miss a stop, and the port link is always
// removed on the way out.
#pragma once

#include <chrono>
#include <optional>

namespace sim {

using Clock = std::chrono::steady_clock;

// Blocks SIGINT/SIGTERM outside waits and ignores SIGPIPE. Call once, first.
void installStopHandlers();
bool stopRequested();

enum class WaitResult { Ready, TimedOut, Stopped, Failed };

// Waits until `fd` has one of `events`, `deadline` passes (none: no time
// limit), or a stop is requested. fd -1 waits for the deadline alone.
WaitResult waitFor(int fd, short events, std::optional<Clock::time_point> deadline);

// Sleeps until `deadline`; false when a stop ended the sleep early.
bool sleepUntil(Clock::time_point deadline);

} // namespace sim
