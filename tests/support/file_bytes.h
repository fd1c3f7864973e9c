#pragma once

#include <string>

// A whole file, byte for byte; "" when it cannot be read.
std::string ReadWholeFile(const std::string &path);
// Replaces `path` with `bytes`.
void WriteWholeFile(const std::string &path, const std::string &bytes);
