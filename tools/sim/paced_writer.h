// Writes to the host in chunks, no faster than the serial line would carry.
//
//   --baud 19200 --chunk 16:  "Data:003\r\nNO001 D" then a pause of
//   16 x 10 / 19200 s = 8.3 ms, then "ate:2026/12/06 T", ...
//
// One byte on an 8N1 line takes ten bit times (start, eight data, stop). The
// writer keeps the moment the line falls idle and sleeps until then after
// each chunk, so the rate holds over a whole stream whatever the chunk size.
#pragma once

#include "byte_log.h"
#include "rng.h"
#include "signals.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace sim {

struct ChunkSpec {
    std::size_t size = 16;  // bytes per write, when not random
    bool random = false;    // sizes drawn from 1 to 512 ...
    std::uint64_t seed = 0; // ... by a generator with this seed
};

inline constexpr std::size_t kMaxRandomChunk = 512;

class PacedWriter {
public:
    // `baud` 0 writes as fast as the host reads.
    PacedWriter(int fd, long baud, const ChunkSpec &chunks);

    // Writes all of `bytes`, copying each chunk to `copy` (may be null) just
    // before it goes out. False when a stop was requested or the line failed.
    bool write(std::string_view bytes, ByteLog *copy);

private:
    std::size_t nextChunkSize();
    bool writeAll(std::string_view chunk);
    Clock::duration lineTime(std::size_t bytes) const;

    int fd_;
    long baud_;
    ChunkSpec chunks_;
    Rng rng_;
    Clock::time_point lineIdle_;
};

} // namespace sim
