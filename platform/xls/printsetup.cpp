#include "printsetup.h"

#include "biffrecords.h"
#include "utf8.h"

namespace xls {
namespace {

constexpr std::uint16_t kA4 = 9;
constexpr std::uint16_t kPortrait = 0x0002;
// Automatic page breaks shown, outline symbols below and right of the
// detail, as Excel writes it; 0x0100 makes the fit-to-page counts apply.
constexpr std::uint16_t kSheetOptions = 0x04C1;
constexpr std::uint16_t kFitToPage = 0x0100;
// Header and footer lines half an inch from the paper's edge, as Excel 97
// sets them; Gnumeric prints no footer at all nearer than that.
constexpr double kHeaderMarginInches = 0.5;

constexpr std::uint16_t kBuiltInName = 0x0020;
constexpr std::uint8_t kPrintTitlesCode = 0x07;
constexpr std::uint8_t kArea3dReference = 0x3B;
constexpr std::uint16_t kThisWorkbook = 0x0401;
constexpr std::uint16_t kLastColumn = 255;

Bytes setup(const PageSetup &page) {
    Bytes body;
    putU16(body, kA4);
    putU16(body, 100);                            // scale, per cent, when not fitting
    putU16(body, 1);                              // first page number
    putU16(body, 1);                              // pages wide when fitting
    putU16(body, page.fitToWidth ? 0 : 1);        // pages tall; 0: as many as needed
    putU16(body, page.landscape ? 0 : kPortrait); // and the settings are valid
    putU16(body, 600); // horizontal and vertical resolution, dots per inch
    putU16(body, 600);
    putF64(body, kHeaderMarginInches);
    putF64(body, kHeaderMarginInches); // footer margin
    putU16(body, 1);                   // copies
    return body;
}

void putText(Bytes &stream, RecordType type, const std::string &text) {
    if (text.empty())
        return;
    Bytes body;
    putString(body, utf8ToUtf16(text));
    putRecord(stream, type, body);
}

Bytes printTitlesName(int repeatedRows) {
    Bytes formula;
    putU8(formula, kArea3dReference);
    putU16(formula, 0); // EXTERNSHEET entry: this workbook's sheet
    putU16(formula, 0); // rows
    putU16(formula, static_cast<std::uint16_t>(repeatedRows - 1));
    putU16(formula, 0); // every column
    putU16(formula, kLastColumn);

    Bytes body;
    putU16(body, kBuiltInName);
    putU8(body, 0); // no keyboard shortcut
    putU8(body, 1); // name length: the one-character built-in code
    putU16(body, static_cast<std::uint16_t>(formula.size()));
    putU16(body, 0);
    putU16(body, 1); // local to the first sheet, counted from 1
    for (int i = 0; i < 4; ++i)
        putU8(body, 0); // no menu, description, help or status texts
    putU8(body, 0);     // the name's characters are 1 byte each
    putU8(body, kPrintTitlesCode);
    body.insert(body.end(), formula.begin(), formula.end());
    return body;
}

} // namespace

void putPageSetup(Bytes &stream, const PageSetup &page) {
    putRecord(stream, kPrintGridlines, {0x00, 0x00});
    Bytes options;
    putU16(options, kSheetOptions | (page.fitToWidth ? kFitToPage : 0));
    putRecord(stream, kWsBool, options);
    putText(stream, kHeader, page.header);
    putText(stream, kFooter, page.footer);
    putRecord(stream, kSetup, setup(page));
}

void putPrintTitles(Bytes &stream, int repeatedRows) {
    if (repeatedRows <= 0)
        return;
    Bytes supbook;
    putU16(supbook, 1); // sheets in this workbook
    putU16(supbook, kThisWorkbook);
    putRecord(stream, kSupBook, supbook);
    Bytes externsheet;
    putU16(externsheet, 1); // entries
    putU16(externsheet, 0); // SUPBOOK 0
    putU16(externsheet, 0); // first and last sheet
    putU16(externsheet, 0);
    putRecord(stream, kExternSheet, externsheet);
    putRecord(stream, kName, printTitlesName(repeatedRows));
}

} // namespace xls
