// Replacing a file's contents so that readers, and the file after a crash,
// see either the old contents or the complete new ones, never a mixture.
#pragma once

#include "bytes.h"

#include <string>

namespace xls {

// Writes `bytes` to a new file beside `path` and renames it to `path`.
// On failure removes that new file, leaves `path` as it was and returns
// false with a sentence in `error` that names what failed and why.
bool replaceFile(const std::string &path, const Bytes &bytes, std::string *error);

} // namespace xls
