// The shared string table (SST): every distinct cell text once, referred to
// by index from the cells' LABELSST records.
//
// Each string is a 2-byte character count, a flags byte (bit 0: 2-byte
// characters) and the characters: "Röst" is 04 00 00 52 F6 73 74, "Проба"
// 05 00 01 1F 04 40 04 3E 04 31 04 30 04.
#pragma once

#include "bytes.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace xls {

class SharedStrings {
public:
    // The index of `text` in the table, adding it when it is new. Every call
    // counts as one reference from a cell.
    std::uint32_t add(const std::u16string &text);

    // Appends the SST record, the CONTINUE records it needs and the EXTSST
    // record. `stream` is the workbook stream from its first byte, because
    // EXTSST holds absolute stream positions.
    void write(Bytes &stream) const;

private:
    std::vector<std::u16string> strings_;
    std::unordered_map<std::u16string, std::uint32_t> indexes_;
    std::uint32_t references_ = 0;
};

} // namespace xls
