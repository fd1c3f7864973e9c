// Replacing a file's contents so that readers, and the file after a crash,
// see either the old contents or the complete new ones, never a mixture.
#pragma once

#include "bytes.h"

#include <string>

namespace xls {

// Writes `bytes` to a new file in the folder of `path` and renames it to
// `path`. Returns "" on success; on failure removes that new file, leaves
// `path` as it was and returns a sentence naming what failed and why.
std::string replaceFile(const std::string &path, const Bytes &bytes);

} // namespace xls
