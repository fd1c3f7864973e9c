// Turning option texts into values, each check in one place.
//
//   parseTenths("65.3")                 -> 653
//   parseStamp("2026-12-31T23:59:30")   -> that second, UTC
//   splitList("W,G,N")                  -> {"W", "G", "N"}
//   unescape(R"(Connect\r\n)")         -> "Connect" CR LF
#pragma once

#include <charconv>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

// The whole text as a number in [lo, hi]; no sign, blank or tail allowed.
template <typename T> bool parseNumber(std::string_view text, T lo, T hi, T &value) {
    const char *end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && value >= lo && value <= hi;
}

std::vector<std::string_view> splitList(std::string_view text);

// Fills `out` from a comma list, each item read by `readItem(item, value)`;
// false at the first item it refuses.
template <typename T, typename ReadItem>
bool parseList(std::string_view text, std::vector<T> &out, ReadItem readItem) {
    out.clear();
    for (std::string_view item : splitList(text)) {
        T value{};
        if (!readItem(item, value)) {
            return false;
        }
        out.push_back(value);
    }
    return true;
}

// A colour value, 0.0 to 999.9 with at most one decimal, in tenths.
bool parseTenths(std::string_view text, int &tenths);

// "YYYY-MM-DDTHH:MM:SS", a real calendar day.
bool parseStamp(std::string_view text, std::chrono::sys_seconds &stamp);

// \n, \r, \t and \\ so that line ends fit on a command line; false for any
// other escape.
bool unescape(std::string_view text, std::string &out);

} // namespace sim
