#include "biff8.h"

#include "biffrecords.h"
#include "formula.h"
#include "printsetup.h"
#include "sheetview.h"
#include "sst.h"
#include "styletable.h"
#include "utf8.h"

#include <algorithm>

namespace xls {
namespace {

constexpr std::uint16_t kGlobalsKind = 0x0005;
constexpr std::uint16_t kWorksheetKind = 0x0010;
constexpr std::uint16_t kUnicodeCodepage = 1200;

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

// A cell's record: NUMBER, LABELSST for a text (`stringIndex` into the
// SST), BLANK for an empty text that keeps its style, or FORMULA.
void putCell(Bytes &stream, const Cell &cell, std::uint16_t xf, std::uint32_t stringIndex) {
    if (cell.sumOf) {
        putSumFormula(stream, cell, xf);
        return;
    }
    Bytes body;
    putU16(body, static_cast<std::uint16_t>(cell.row));
    putU16(body, static_cast<std::uint16_t>(cell.column));
    putU16(body, xf);
    if (!cell.isText) {
        putF64(body, cell.number);
        putRecord(stream, kNumber, body);
    } else if (cell.text.empty()) {
        putRecord(stream, kBlank, body);
    } else {
        putU32(body, stringIndex);
        putRecord(stream, kLabelSst, body);
    }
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
    // Spreadsheet programs never store an empty text: it is an empty cell,
    // kept (as a BLANK) only for its style. Some readers (libfreexl) refuse
    // a whole file with an empty text in its table.
    std::erase_if(unique, [](const Cell &cell) {
        return cell.isText && cell.text.empty() && isDefaultStyle(cell.style);
    });
    return unique;
}

// What the cells refer to in the globals: their formats and their texts.
struct CellReferences {
    StyleTable styles;
    SharedStrings strings;
    std::vector<std::uint16_t> xfs;
    std::vector<std::uint32_t> stringIndexes;
};

CellReferences referencesOf(const std::vector<Cell> &cells) {
    CellReferences references;
    references.xfs.resize(cells.size());
    references.stringIndexes.resize(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        references.xfs[i] = references.styles.add(cells[i].style);
        if (cells[i].isText && !cells[i].text.empty())
            references.stringIndexes[i] = references.strings.add(utf8ToUtf16(cells[i].text));
    }
    return references;
}

void putGlobals(Bytes &stream, const Sheet &sheet, const CellReferences &references) {
    putRecord(stream, kBof, bof(kGlobalsKind));
    Bytes codepage;
    putU16(codepage, kUnicodeCodepage);
    putRecord(stream, kCodepage, codepage);
    putRecord(stream, kWindow1, window1());
    putRecord(stream, kDateMode, {0x00, 0x00}); // dates count from 1899-12-30
    references.styles.write(stream);
    const std::size_t sheetPositionAt = putBoundSheet(stream, sheet.name);
    putPrintTitles(stream, sheet.page.repeatedRows);
    references.strings.write(stream);
    putRecord(stream, kEof, {});
    setU32(stream, sheetPositionAt, static_cast<std::uint32_t>(stream.size()));
}

void putWorksheet(Bytes &stream, const Sheet &sheet, const std::vector<Cell> &cells,
                  const CellReferences &references) {
    putRecord(stream, kBof, bof(kWorksheetKind));
    putPageSetup(stream, sheet.page);
    putColumnWidths(stream, sheet.widths);
    putDimensions(stream, cells);
    for (std::size_t i = 0; i < cells.size(); ++i)
        putCell(stream, cells[i], references.xfs[i], references.stringIndexes[i]);
    putWindow(stream, sheet.frozenRows);
    putRecord(stream, kEof, {});
}

} // namespace

Bytes buildWorkbookStream(const Sheet &sheet) {
    const std::vector<Cell> cells = cellsInOrder(sheet.cells);
    const CellReferences references = referencesOf(cells);
    Bytes stream;
    putGlobals(stream, sheet, references);
    putWorksheet(stream, sheet, cells, references);
    return stream;
}

} // namespace xls
