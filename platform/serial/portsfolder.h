// Which numbers a COM port may have, and where the links that name their
// devices live:
//
//     $XDG_DATA_HOME/kesto/ports/COM3 -> /dev/ttyUSB0
//
// One rule for the program, which looks the links up, and for the simulated
// analyser, which links itself there, so that the two cannot disagree.
// Plain C++, without Qt, for both.
#pragma once

#include <string>
#include <string_view>

namespace kesto::ports {

inline constexpr int kFirstPort = 1;
inline constexpr int kLastPort = 50;

constexpr bool isPortNumber(int port) {
    return port >= kFirstPort && port <= kLastPort;
}

// The port number that `digits` spell ("7", "50"), or 0: one or two digits
// and no leading zero, as an operator reads "COM7", from 1 to 50.
int portFromDigits(std::string_view digits);

// The per-user ports folder: $XDG_DATA_HOME/kesto/ports, or
// $HOME/.local/share/kesto/ports when XDG_DATA_HOME is unset, empty or not an
// absolute path; "" when neither variable gives a folder. The folder may not
// exist.
std::string portsFolder();

} // namespace kesto::ports
