#include "sheetview.h"

#include "biffrecords.h"
#include "styletable.h"

#include <array>

namespace xls {
namespace {

constexpr int kColumns = 256;
constexpr int kDefaultWidth = -1;

// Grid, headers, zeros, outline symbols; selected and shown.
constexpr std::uint16_t kWindowOptions = 0x06B6;
constexpr std::uint16_t kFrozen = 0x0008;
constexpr std::uint16_t kFrozenWithoutSplit = 0x0100;
constexpr std::uint16_t kLowerPane = 2; // the pane below a rows-only freeze

void putColumnInfo(Bytes &stream, int first, int last, int width) {
    Bytes body;
    putU16(body, static_cast<std::uint16_t>(first));
    putU16(body, static_cast<std::uint16_t>(last));
    putU16(body, static_cast<std::uint16_t>(width));
    putU16(body, kDefaultCellXf);
    putU16(body, 0); // shown, not collapsed, no outline level
    putU16(body, 0);
    putRecord(stream, kColInfo, body);
}

void putPane(Bytes &stream, int frozenRows) {
    Bytes body;
    putU16(body, 0); // columns frozen
    putU16(body, static_cast<std::uint16_t>(frozenRows));
    putU16(body, static_cast<std::uint16_t>(frozenRows)); // top row of the lower pane
    putU16(body, 0);                                      // its left column
    putU16(body, kLowerPane);
    putRecord(stream, kPane, body);
}

} // namespace

void putColumnWidths(Bytes &stream, const std::vector<ColumnWidth> &widths) {
    std::array<int, kColumns> perColumn;
    perColumn.fill(kDefaultWidth);
    for (const ColumnWidth &range : widths) {
        for (int column = range.first; column <= range.last; ++column)
            perColumn[column] = range.width;
    }
    for (int first = 0; first < kColumns;) {
        int last = first;
        while (last + 1 < kColumns && perColumn[last + 1] == perColumn[first])
            ++last;
        if (perColumn[first] != kDefaultWidth)
            putColumnInfo(stream, first, last, perColumn[first]);
        first = last + 1;
    }
}

void putWindow(Bytes &stream, int frozenRows) {
    Bytes body;
    putU16(body, kWindowOptions | (frozenRows > 0 ? kFrozen | kFrozenWithoutSplit : 0));
    putU16(body, 0);  // top row
    putU16(body, 0);  // left column
    putU32(body, 64); // grid colour: automatic
    putU16(body, 0);  // zoom levels: default
    putU16(body, 0);
    putU32(body, 0);
    putRecord(stream, kWindow2, body);
    if (frozenRows > 0)
        putPane(stream, frozenRows);
}

} // namespace xls
