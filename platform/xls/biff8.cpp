#include "biff8.h"

#include "biffrecords.h"
#include "sst.h"
#include "utf8.h"

#include <algorithm>

namespace xls {
namespace {

constexpr std::uint16_t kGlobalsKind = 0x0005;
constexpr std::uint16_t kWorksheetKind = 0x0010;
constexpr std::uint16_t kUnicodeCodepage = 1200;
// Cells use the default cell format, which follows the 15 style formats.
constexpr std::uint16_t kCellXf = 15;

Bytes bof(std::uint16_t kind) {
    Bytes body;
    putU16(body, 0x0600); // BIFF8
    putU16(body, kind);
    putU16(body, 0x0DBB); // build and year of the writing program, as Excel 97 gives them
    putU16(body, 0x07CC);
    putU32(body, 0);      // file history flags
    putU32(body, 0x0006); // lowest BIFF version that can read the file
    return body;
}

Bytes window1() {
    Bytes body;
    static constexpr std::uint16_t kPlacement[4] = {0x01E0, 0x005A, 0x3FCF, 0x2A4E};
    for (const std::uint16_t field : kPlacement) // position and size, in twips
        putU16(body, field);
    putU16(body, 0x0038); // show both scroll bars and the sheet tabs
    putU16(body, 0);      // active sheet
    putU16(body, 0);      // first visible tab
    putU16(body, 1);      // selected sheets
    putU16(body, 600);    // tab bar width, per mille of the window
    return body;
}

// Arial 10 pt, regular, automatic colour.
Bytes font() {
    Bytes body;
    putU16(body, 200);    // height in twips
    putU16(body, 0);      // not italic, not struck out
    putU16(body, 0x7FFF); // automatic colour
    putU16(body, 400);    // weight
    putU16(body, 0);      // neither superscript nor subscript
    for (int i = 0; i < 4; ++i)
        putU8(body, 0); // underline, family, character set, reserved
    putShortString(body, u"Arial");
    return body;
}

// `protection` carries the locked flag, the style flag and the parent style.
// `attributes` marks, in a style format, what the style leaves alone and, in
// a cell format, what the cell sets apart from its style.
Bytes xf(std::uint16_t protection, std::uint8_t attributes) {
    Bytes body;
    putU16(body, 0); // font
    putU16(body, 0); // number format "General"
    putU16(body, protection);
    putU8(body, 0x20); // bottom aligned
    putU8(body, 0);    // no rotation
    putU8(body, 0);    // no indent
    putU8(body, attributes);
    putU32(body, 0); // no borders
    putU32(body, 0);
    putU16(body, 64 | (65 << 7)); // pattern colours: the system's window colours
    return body;
}

// Spreadsheet programs expect Excel's default set: fonts 0 to 3 and 5 (the
// numbering skips 4) and fifteen style formats before the first cell
// format. XF 0 is the Normal style, 1 to 14 the other built-in styles, 15 the
// format every cell refers to; all of them use font 0.
void putFormats(Bytes &stream) {
    for (int i = 0; i < 5; ++i)
        putRecord(stream, kFont, font());
    putRecord(stream, kXf, xf(0xFFF5, 0x00));
    for (int i = 1; i < 15; ++i)
        putRecord(stream, kXf, xf(0xFFF5, 0xF4));
    putRecord(stream, kXf, xf(0x0001, 0x00));
    putRecord(stream, kStyle, {0x00, 0x80, 0x00, 0xFF}); // built-in Normal on XF 0
}

// Returns where the sheet's stream position goes, known only later.
std::size_t putBoundSheet(Bytes &stream, const std::string &name) {
    Bytes body;
    putU32(body, 0);
    putU8(body, 0); // visible
    putU8(body, 0); // worksheet
    putShortString(body, utf8ToUtf16(name));
    putRecord(stream, kBoundSheet, body);
    return stream.size() - body.size();
}

void putDimensions(Bytes &stream, const std::vector<Cell> &cells) {
    int firstRow = 0, lastRow = -1, firstColumn = 0, lastColumn = -1;
    if (!cells.empty()) {
        firstRow = cells.front().row;
        lastRow = cells.back().row;
        const auto [low, high] =
            std::minmax_element(cells.begin(), cells.end(),
                                [](const Cell &a, const Cell &b) { return a.column < b.column; });
        firstColumn = low->column;
        lastColumn = high->column;
    }
    Bytes body;
    putU32(body, static_cast<std::uint32_t>(firstRow));
    putU32(body, static_cast<std::uint32_t>(lastRow + 1));
    putU16(body, static_cast<std::uint16_t>(firstColumn));
    putU16(body, static_cast<std::uint16_t>(lastColumn + 1));
    putU16(body, 0);
    putRecord(stream, kDimensions, body);
}

Bytes window2() {
    Bytes body;
    putU16(body, 0x06B6); // grid, headers, zeros, outline; selected and shown
    putU16(body, 0);      // top row
    putU16(body, 0);      // left column
    putU32(body, 64);     // grid colour: automatic
    putU16(body, 0);      // zoom levels: default
    putU16(body, 0);
    putU32(body, 0);
    return body;
}

void putCell(Bytes &stream, const Cell &cell, std::uint32_t stringIndex) {
    Bytes body;
    putU16(body, static_cast<std::uint16_t>(cell.row));
    putU16(body, static_cast<std::uint16_t>(cell.column));
    putU16(body, kCellXf);
    if (cell.isText)
        putU32(body, stringIndex);
    else
        putF64(body, cell.number);
    putRecord(stream, cell.isText ? kLabelSst : kNumber, body);
}

std::vector<Cell> cellsInOrder(const std::vector<Cell> &cells) {
    std::vector<Cell> sorted = cells;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Cell &a, const Cell &b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    std::vector<Cell> unique;
    for (Cell &cell : sorted) {
        if (!unique.empty() && unique.back().row == cell.row && unique.back().column == cell.column)
            unique.back() = std::move(cell);
        else
            unique.push_back(std::move(cell));
    }
    // Spreadsheet programs never store an empty text: it is an empty cell.
    // Some readers (libfreexl) refuse a whole file with one in its table.
    std::erase_if(unique, [](const Cell &cell) { return cell.isText && cell.text.empty(); });
    return unique;
}

void putGlobals(Bytes &stream, const std::string &sheetName, const SharedStrings &strings) {
    putRecord(stream, kBof, bof(kGlobalsKind));
    Bytes codepage;
    putU16(codepage, kUnicodeCodepage);
    putRecord(stream, kCodepage, codepage);
    putRecord(stream, kWindow1, window1());
    putFormats(stream);
    const std::size_t sheetPositionAt = putBoundSheet(stream, sheetName);
    strings.write(stream);
    putRecord(stream, kEof, {});
    setU32(stream, sheetPositionAt, static_cast<std::uint32_t>(stream.size()));
}

void putWorksheet(Bytes &stream, const std::vector<Cell> &cells,
                  const std::vector<std::uint32_t> &stringIndexes) {
    putRecord(stream, kBof, bof(kWorksheetKind));
    putDimensions(stream, cells);
    putRecord(stream, kWindow2, window2());
    for (std::size_t i = 0; i < cells.size(); ++i)
        putCell(stream, cells[i], stringIndexes[i]);
    putRecord(stream, kEof, {});
}

} // namespace

Bytes buildWorkbookStream(const Sheet &sheet) {
    const std::vector<Cell> cells = cellsInOrder(sheet.cells);
    SharedStrings strings;
    std::vector<std::uint32_t> stringIndexes(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].isText)
            stringIndexes[i] = strings.add(utf8ToUtf16(cells[i].text));
    }
    Bytes stream;
    putGlobals(stream, sheet.name, strings);
    putWorksheet(stream, cells, stringIndexes);
    return stream;
}

} // namespace xls
