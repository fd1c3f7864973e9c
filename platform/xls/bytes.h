// Little-endian byte building: both the compound file and the workbook
// stream store every integer low byte first, whatever the host does.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace xls {

using Bytes = std::vector<std::uint8_t>;

inline void putU8(Bytes &out, std::uint8_t value) {
    out.push_back(value);
}

inline void putU16(Bytes &out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

inline void putU32(Bytes &out, std::uint32_t value) {
    putU16(out, static_cast<std::uint16_t>(value));
    putU16(out, static_cast<std::uint16_t>(value >> 16));
}

inline void putF64(Bytes &out, double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    putU32(out, static_cast<std::uint32_t>(bits));
    putU32(out, static_cast<std::uint32_t>(bits >> 32));
}

// Overwrites a 16- or 32-bit field written earlier (a length or an offset
// known only once what follows it has been laid out).
inline void setU16(Bytes &out, std::size_t at, std::uint16_t value) {
    out[at] = static_cast<std::uint8_t>(value);
    out[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

inline void setU32(Bytes &out, std::size_t at, std::uint32_t value) {
    setU16(out, at, static_cast<std::uint16_t>(value));
    setU16(out, at + 2, static_cast<std::uint16_t>(value >> 16));
}

} // namespace xls
