// The host's end of the simulated line for tests: plain POSIX, raw mode.
//
//   int fd = OpenRawPort(sim.linkPath);
//   WriteBytes(fd, "\nM-CON \n");
//   ReadResult r = ReadUntil(fd, [](const std::string &b) { return b.size() >= 9; }, 3000);
//   // r.bytes == "Connect\r\n", r.end == ReadEnd::Done
#pragma once

#include <functional>
#include <string>
#include <string_view>

// Opens a serial device (or a link to one) raw and non-blocking; -1 on failure.
int OpenRawPort(const std::string &path);

// Opens it non-blocking with its settings left as the device has them.
int OpenPortAsIs(const std::string &path);

bool WriteBytes(int fd, std::string_view bytes);

enum class ReadEnd {
    Done,     // `done` said enough
    TimedOut, // the time ran out first
    HungUp    // the device went away: read gave 0 bytes or EIO
};

struct ReadResult {
    std::string bytes;
    ReadEnd end = ReadEnd::TimedOut;
};

// Reads until `done(bytes so far)` holds, the device hangs up, or `timeoutMs`.
ReadResult ReadUntil(int fd, const std::function<bool(const std::string &)> &done, int timeoutMs);
