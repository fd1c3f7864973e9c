// The link that makes the pseudo-terminal the program's COM port.
//
//   ~/.local/share/kesto/ports/COM1 -> /dev/pts/3
//
// The program looks up port n as the link COM<n> in its ports folder, which
// portsfolder.h finds for both.
#pragma once

#include <string>

namespace sim {

// The ports folder the program reads, from the environment; "" when it
// gives none.
std::string defaultPortsDir();

// Creates `dir` if needed and points `dir`/COM<port> at `target`, replacing a
// link left by an earlier run. Refuses to replace anything but a link.
// Returns the link's path, or "" with a message in `error`.
std::string createPortLink(const std::string &dir, int port, const std::string &target,
                           std::string &error);

// Removes the link if it still points at `target`: a newer simulator may have
// taken the port over meanwhile, and its link must stay.
void removePortLink(const std::string &linkPath, const std::string &target);

} // namespace sim
