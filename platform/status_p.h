// Internal to the platform layer: how a failing call leaves its reason for
// GetLastErrorText().
#pragma once

#include <string>

namespace kesto::platform {

// Keeps `reason` as the last error's text and returns `code`, so that a
// failing call can end with `return failWith(code, why);`.
int failWith(int code, std::string reason);
// The same with the code's own text, for failures that need no more words.
int failWith(int code);
// The operating system's message for the errno value `error`.
std::string osMessage(int error);

} // namespace kesto::platform
