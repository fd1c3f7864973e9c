// The compound file (OLE2, version 3) that holds a workbook: a 512-byte
// header, then 512-byte sectors chained by a file allocation table (FAT).
// Our files hold one stream, "Workbook", so the layout is fixed:
//
//   header | FAT sectors | directory sector | [mini FAT] | stream sectors
//
// A stream shorter than 4096 bytes must live in the mini stream (64-byte
// mini sectors chained by the mini FAT, themselves stored as the root
// entry's chain); readers look for it there and nowhere else.
#pragma once

#include "bytes.h"

#include <cstddef>

namespace xls {

// The header has room for 109 FAT sectors; a larger file would need extra
// FAT index sectors, which a one-sheet workbook of ours never comes near.
constexpr std::size_t kMaxCompoundStream = (109 * 128 - 109 - 1) * 512;

// The compound file holding `workbook` as its "Workbook" stream; at most
// kMaxCompoundStream bytes.
Bytes buildCompoundFile(const Bytes &workbook);

} // namespace xls
