// The .xls writer on arbitrary sheet names, places, texts, numbers, styles,
// sums, widths, frozen rows and print setups: it builds a workbook exactly
// when sheetProblem() finds nothing wrong, and a small one read back by
// libfreexl holds what was written.
#include "fuzz_support.h"

#include "readback.h"
#include "utf8.h"
#include "xlswriter.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::uint8_t kCompoundFileMagic[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
// libfreexl holds a sheet as a rows x columns array: read back small ones only.
constexpr int kReadBackRows = 1000;
constexpr int kReadBackColumns = 64;

// Formats libfreexl reads as plain numbers; any other text makes a sheet
// that is written but not read back.
constexpr const char *kPlainFormats[] = {"General", "0.0", "0.00;-0.00;", "#,##0"};

xls::Style makeStyle(FuzzedDataProvider &input) {
    xls::Style style;
    style.numberFormat = input.ConsumeBool()
                             ? kPlainFormats[input.ConsumeIntegralInRange<std::size_t>(0, 3)]
                             : input.ConsumeRandomLengthString(300);
    style.bold = input.ConsumeBool();
    style.boxed = input.ConsumeBool();
    return style;
}

bool plainFormat(const std::string &format) {
    for (const char *plain : kPlainFormats)
        if (format == plain)
            return true;
    return false;
}

xls::Area makeArea(FuzzedDataProvider &input) {
    xls::Area area;
    area.firstRow = input.ConsumeIntegralInRange(-1, 65536);
    area.lastRow = input.ConsumeIntegralInRange(-1, 65536);
    area.firstColumn = input.ConsumeIntegralInRange(-1, 256);
    area.lastColumn = input.ConsumeIntegralInRange(-1, 256);
    return area;
}

xls::Cell makeCell(FuzzedDataProvider &input) {
    // Half the places near the corner (small enough to read back), half
    // anywhere in the sheet or just outside it.
    const bool near = input.ConsumeBool();
    const int row =
        near ? input.ConsumeIntegralInRange(0, 99) : input.ConsumeIntegralInRange(-1, 65536);
    const int column =
        near ? input.ConsumeIntegralInRange(0, 15) : input.ConsumeIntegralInRange(-1, 256);
    const xls::Style style = input.ConsumeBool() ? makeStyle(input) : xls::Style{};
    switch (input.ConsumeIntegralInRange(0, 3)) {
    case 0:
        return xls::textCell(row, column, input.ConsumeRandomLengthString(400), style);
    case 1: { // a text cell that also claims a sum: never a sound cell
        xls::Cell cell = xls::textCell(row, column, "", style);
        cell.sumOf = makeArea(input);
        return cell;
    }
    case 2:
        return xls::sumCell(row, column, makeArea(input), input.ConsumeFloatingPoint<double>(),
                            style);
    default: // any bit pattern: infinities and NaNs included
        return xls::numberCell(
            row, column, std::bit_cast<double>(input.ConsumeIntegral<std::uint64_t>()), style);
    }
}

void makeLayout(FuzzedDataProvider &input, xls::Sheet &sheet) {
    const int widths = input.ConsumeIntegralInRange(0, 3);
    for (int i = 0; i < widths; ++i)
        sheet.widths.push_back({input.ConsumeIntegralInRange(-1, 256),
                                input.ConsumeIntegralInRange(-1, 256),
                                input.ConsumeIntegralInRange(-1, 65536)});
    sheet.frozenRows = input.ConsumeIntegralInRange(-1, 65536);
    sheet.page.landscape = input.ConsumeBool();
    sheet.page.fitToWidth = input.ConsumeBool();
    sheet.page.repeatedRows = input.ConsumeIntegralInRange(-1, 65536);
    sheet.page.header = input.ConsumeRandomLengthString(300);
    sheet.page.footer = input.ConsumeRandomLengthString(300);
}

bool readable(const xls::Sheet &sheet) {
    for (const xls::Cell &cell : sheet.cells)
        if (cell.row >= kReadBackRows || cell.column >= kReadBackColumns ||
            cell.text.find('\0') != std::string::npos || !plainFormat(cell.style.numberFormat) ||
            cell.sumOf)
            return false; // libfreexl reads no formula cells: xlrd's tests read the sums
    return sheet.name.find('\0') == std::string::npos;
}

// Texts compared as the writer stores them, UTF-16, so that a malformed byte
// (stored as U+FFFD) compares equal to the replacement character read back.
bool sameText(const std::string &written, const std::string &read) {
    return xls::utf8ToUtf16(written) == xls::utf8ToUtf16(read);
}

void requireReadBack(const xls::Sheet &sheet, const std::vector<std::uint8_t> &bytes) {
    std::map<std::pair<int, int>, const xls::Cell *> expected;
    for (const xls::Cell &cell : sheet.cells) {
        if (cell.isText && cell.text.empty()) // no cell, or a styled empty one
            expected.erase({cell.row, cell.column});
        else
            expected[{cell.row, cell.column}] = &cell;
    }
    const std::string path = FuzzFolder() + "/sheet.xls";
    writeBytes(path, bytes);
    const FreexlBook book = readWithFreexl(path);
    Require(book.error.empty(), "libfreexl opens the workbook");
    Require(sameText(sheet.name, book.sheetName), "the sheet keeps its name");
    Require(book.cells.size() == expected.size(), "libfreexl finds every cell written, no more");
    for (const auto &[place, cell] : expected) {
        const auto found = book.cells.find(place);
        Require(found != book.cells.end(), "every cell written is read back");
        const xls::Cell &read = found->second;
        Require(read.isText == cell->isText, "a cell keeps its kind");
        Require(cell->isText ? sameText(cell->text, read.text) : read.number == cell->number,
                "a cell keeps its value");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    xls::Sheet sheet;
    sheet.name = input.ConsumeRandomLengthString(40);
    const int cells = input.ConsumeIntegralInRange(0, 8);
    for (int i = 0; i < cells && input.remaining_bytes() > 0; ++i)
        sheet.cells.push_back(makeCell(input));
    if (input.ConsumeBool())
        makeLayout(input, sheet);

    std::string error;
    const std::vector<std::uint8_t> bytes = xls::buildWorkbook(sheet, &error);
    const bool fine = xls::sheetProblem(sheet).empty();
    Require(bytes.empty() != fine, "a workbook is built exactly when the sheet has no problem");
    Require(error.empty() == fine, "a workbook that is not built comes with its reason");
    if (!fine)
        return 0;
    Require(bytes.size() % 512 == 0, "a compound file is whole 512-byte sectors");
    Require(std::equal(std::begin(kCompoundFileMagic), std::end(kCompoundFileMagic), bytes.begin()),
            "a compound file begins with its signature");
    if (readable(sheet))
        requireReadBack(sheet, bytes);
    return 0;
}
