// Internal to the platform layer's files service.
#pragma once

#include <string>

namespace kesto::platform {

// `name` as the file system knows it: names on the analyser's original host
// lose their trailing spaces, and the log-file names are held padded to a
// fixed width and rely on it. A null name is "".
std::string nativeName(const char *name);

} // namespace kesto::platform
