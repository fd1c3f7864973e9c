#include "paced_writer.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace sim {

PacedWriter::PacedWriter(int fd, long baud, const ChunkSpec &chunks)
    : fd_(fd), baud_(baud), chunks_(chunks), rng_(chunks.seed), lineIdle_(Clock::now()) {}

bool PacedWriter::write(std::string_view bytes, ByteLog *copy) {
    while (!bytes.empty()) {
        std::string_view chunk = bytes.substr(0, nextChunkSize());
        // A line that sat idle starts its schedule afresh rather than bursting
        // out the time it was not used.
        lineIdle_ = std::max(lineIdle_, Clock::now());
        // Copied first: a host that has read the bytes must find them in
        // the copy already, as a test compares the two at once.
        if (copy != nullptr) {
            copy->append(chunk);
        }
        if (!writeAll(chunk)) {
            return false;
        }
        bytes.remove_prefix(chunk.size());
        lineIdle_ += lineTime(chunk.size());
        if (baud_ > 0 && !sleepUntil(lineIdle_)) {
            return false;
        }
    }
    return !stopRequested();
}

std::size_t PacedWriter::nextChunkSize() {
    if (!chunks_.random) {
        return chunks_.size;
    }
    return static_cast<std::size_t>(rng_.between(1, static_cast<long>(kMaxRandomChunk)));
}

// The master is non-blocking: a host that stops reading fills the pty's
// buffer, and we wait for room rather than drop bytes.
bool PacedWriter::writeAll(std::string_view chunk) {
    while (!chunk.empty()) {
        ssize_t n = ::write(fd_, chunk.data(), chunk.size());
        if (n > 0) {
            chunk.remove_prefix(static_cast<std::size_t>(n));
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            if (waitFor(fd_, POLLOUT, std::nullopt) != WaitResult::Ready) {
                return false;
            }
        } else {
            return false;
        }
    }
    return true;
}

Clock::duration PacedWriter::lineTime(std::size_t bytes) const {
    if (baud_ <= 0) {
        return Clock::duration::zero();
    }
    auto ns = static_cast<std::int64_t>(bytes) * 10'000'000'000LL / baud_;
    return std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(ns));
}

} // namespace sim
