// A small seeded generator whose sequence is fixed by this file alone.
//
// std::mt19937 is fixed too, but the standard distributions on top of it are
// not: the same seed may give other numbers under another standard library.
// Tests and the program's integration tests compare whole streams, so every
// number the simulator draws comes from here.
//
//   Rng r(1);  r.between(40, 120)  -> the same value on every build
#pragma once

#include <cstdint>

namespace sim {

// SplitMix64: one 64-bit state, good enough spread for test data.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // A number in [lo, hi], both ends included. The slight modulo bias does
    // not matter for test data.
    long between(long lo, long hi) {
        auto span = static_cast<std::uint64_t>(hi - lo) + 1;
        return lo + static_cast<long>(next() % span);
    }

private:
    std::uint64_t state_;
};

} // namespace sim
