// Excel_SetProperty: whether the application is visible, a worksheet's
// name and how it shows and prints, and how a range's cells are shown.
#include "spreadsheet.h"

#include "rangeaddress.h"
#include "utf8.h"
#include "workbookmodel.h"

#include <cctype>
#include <string>
#include <string_view>

using namespace kesto::platform;

namespace {

using ApplicationPtr = std::shared_ptr<Application>;
using WorksheetPtr = std::shared_ptr<Worksheet>;

// Counted in UTF-16 units, not bytes: "é" takes two bytes of UTF-8 but one unit here.
constexpr std::size_t kMaxFormatText = 255; // units of a header, footer or number format

// Reports status 0 with an empty reason; every successful set returns this.
HRESULT done(ERRORINFO *info) {
    return reportStatus(info, 0, "");
}

HRESULT noSuchProperty(ERRORINFO *info, const char *kind) {
    return wrongArgument(info, std::string("the object has no such ") + kind + " property");
}

// Converts the UTF-8 text to UTF-16 to count its units against kMaxFormatText.
bool fitsFormatText(const char *text) {
    return xls::utf8ToUtf16(text).size() <= kMaxFormatText;
}

// Calls `change` on every cell of the range, making formatted empty cells
// where there are none, as formatting an empty range does in a spreadsheet.
template <class Change> void forEachCell(const CellRange &range, Change change) {
    // Both ends are included, and the lambda receives the cell's offset from the range's first
    // cell, which setFormula uses to shift the summed area.
    const CellArea &a = range.area;
    for (int row = a.firstRow; row <= a.lastRow; ++row)
        for (int column = a.firstColumn; column <= a.lastColumn; ++column)
            change(cellAt(*range.sheet, row, column), row - a.firstRow, column - a.firstColumn);
}

// "=SUM(K2:T2)", the function's name in any case, into the summed area.
bool parseSumFormula(std::string_view text, CellArea *area) {
    // At least seven characters, so the substr calls below stay inside the text.
    if (text.size() < 7 || text.front() != '=' || text.back() != ')')
        return false;
    std::string name(text.substr(1, 4));
    for (char &c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // For "=SUM(K2:T2)", 11 characters long, the address is the 5 characters from position 5,
    // "K2:T2"; a lowercase "=sum(" passes too.
    return name == "SUM(" && parseRangeAddress(text.substr(5, text.size() - 6), area);
}

HRESULT setFormula(ERRORINFO *info, const CellRange &range, const char *formula) {
    CellArea sum{};
    if (!parseSumFormula(formula, &sum))
        return wrongArgument(info, "a formula must be a sum such as =SUM(K2:T2)");
    const CellArea &a = range.area;
    // Each cell sums the area moved as far as the cell is from the first
    // one; all of it must stay on the sheet before anything is changed.
    if (sum.lastRow + (a.lastRow - a.firstRow) > 65535 ||
        sum.lastColumn + (a.lastColumn - a.firstColumn) > 255)
        return wrongArgument(info, "the sum would reach beyond the sheet");
    // Each cell loses its text and number and keeps its style; for the range A5:A7 and
    // =SUM(K2:T2), the third cell, two rows down, sums K4:T4.
    forEachCell(range, [&](xls::Cell &cell, int down, int across) {
        cell.isText = false;
        cell.text.clear();
        cell.number = 0;
        cell.sumOf = xls::Area{sum.firstRow + down, sum.lastRow + down, sum.firstColumn + across,
                               sum.lastColumn + across};
    });
    return done(info);
}

HRESULT setRangeText(ERRORINFO *info, const CellRange &range, ExcelProperty property,
                     const char *value) {
    if (property == Excel_RangeFormula)
        return setFormula(info, range, value);
    // An empty format is refused, as is one over 255 UTF-16 units; nothing is changed then.
    if (*value == '\0' || !fitsFormatText(value))
        return wrongArgument(info, "a number format holds 1 to 255 characters");
    forEachCell(range, [&](xls::Cell &cell, int, int) { cell.style.numberFormat = value; });
    return done(info);
}

// "$1:$n": the rows from the first to the n-th are printed on every page.
bool parseTitleRows(std::string_view text, int *rows) {
    // An empty text removes the title rows: repeatedRows becomes 0.
    if (text.empty()) {
        *rows = 0;
        return true;
    }
    // The prefix takes at most five digits after it, so "$1:$65536" is the longest text accepted
    // and `last` cannot overflow.
    if (text.substr(0, 4) != "$1:$" || text.size() > 9)
        return false;
    int last = 0;
    for (const char c : text.substr(4)) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
        last = last * 10 + (c - '0');
    }
    // Leading zeros are accepted ("$1:$007" gives 7), while "$1:$" with no digits leaves 0 and is
    // refused.
    if (last < 1 || last > 65536)
        return false;
    *rows = last;
    return true;
}

HRESULT setWorksheetText(ERRORINFO *info, Worksheet &sheet, ExcelProperty property,
                         const char *value) {
    // Title rows, header and footer are checked before being stored; parseTitleRows writes
    // repeatedRows only on success, so a refused value leaves the page setup as it was.
    switch (property) {
    case Excel_WorksheetName:
        // renameWorksheet decides whether the name is accepted; a false result is reported as a
        // wrong argument.
        if (!renameWorksheet(sheet, value))
            return wrongArgument(info, "a sheet name must not be empty nor hold : \\ / ? * [ ]");
        return done(info);
    case Excel_PagePrintTitleRows:
        if (!parseTitleRows(value, &sheet.page.repeatedRows))
            return wrongArgument(info, "the rows printed on every page are given as $1:$n");
        return done(info);
    case Excel_PageCenterHeader:
    case Excel_PageCenterFooter:
        if (!fitsFormatText(value))
            return wrongArgument(info, "a page header or footer holds at most 255 characters");
        (property == Excel_PageCenterHeader ? sheet.page.header : sheet.page.footer) = value;
        return done(info);
    default:
        return noSuchProperty(info, "text");
    }
}

} // namespace

// The property decides which kind of object the handle must be; an unknown property is refused
// without the handle being looked up.
HRESULT Excel_SetProperty(CAObjHandle object, ERRORINFO *errorInfo, ExcelProperty property,
                          bool value) {
    switch (property) {
    case Excel_AppVisible: {
        auto *application = findObjectOf<ApplicationPtr>(object);
        if (application == nullptr)
            return wrongHandle(errorInfo, "an application");
        (*application)->window->visible = value;
        return done(errorInfo);
    }
    case Excel_RangeFontBold:
    case Excel_RangeBoxed: {
        auto *range = findObjectOf<CellRange>(object);
        if (range == nullptr)
            return wrongHandle(errorInfo, "a range");
        // The style is set per cell, so forEachCell creates empty cells to carry it over the whole
        // range.
        forEachCell(*range, [&](xls::Cell &cell, int, int) {
            (property == Excel_RangeFontBold ? cell.style.bold : cell.style.boxed) = value;
        });
        return done(errorInfo);
    }
    case Excel_PageLandscape:
    case Excel_PageFitToWidth: {
        auto *worksheet = findObjectOf<WorksheetPtr>(object);
        if (worksheet == nullptr)
            return wrongHandle(errorInfo, "a worksheet");
        xls::PageSetup &page = (*worksheet)->page;
        (property == Excel_PageLandscape ? page.landscape : page.fitToWidth) = value;
        return done(errorInfo);
    }
    default:
        return noSuchProperty(errorInfo, "Boolean");
    }
}

HRESULT Excel_SetProperty(CAObjHandle object, ERRORINFO *errorInfo, ExcelProperty property,
                          int value) {
    if (property == Excel_RangeColumnWidth) {
        auto *range = findObjectOf<CellRange>(object);
        if (range == nullptr)
            return wrongHandle(errorInfo, "a range");
        if (value < 1 || value > 255)
            return wrongArgument(errorInfo, "a column is 1 to 255 characters wide");
        // Widths are stored in 256ths of a digit width, so 10 becomes 2560; every column of the
        // range is set, whatever its rows.
        for (int column = range->area.firstColumn; column <= range->area.lastColumn; ++column)
            range->sheet->columnWidths[column] = value * 256;
        return done(errorInfo);
    }
    if (property == Excel_WorksheetFrozenRows) {
        auto *worksheet = findObjectOf<WorksheetPtr>(object);
        if (worksheet == nullptr)
            return wrongHandle(errorInfo, "a worksheet");
        // Checked before storing, so an out-of-range count keeps the previous frozen rows.
        if (value < 0 || value > 65535)
            return wrongArgument(errorInfo, "the frozen rows are 0 to 65535");
        (*worksheet)->frozenRows = value;
        return done(errorInfo);
    }
    return noSuchProperty(errorInfo, "integer");
}

HRESULT Excel_SetProperty(CAObjHandle object, ERRORINFO *errorInfo, ExcelProperty property,
                          const char *value) {
    // The handle is looked up before the text is checked, so a bad handle with a null text is
    // reported as a wrong handle.
    if (property == Excel_RangeNumberFormat || property == Excel_RangeFormula) {
        auto *range = findObjectOf<CellRange>(object);
        if (range == nullptr)
            return wrongHandle(errorInfo, "a range");
        return value == nullptr ? wrongArgument(errorInfo, "no text was given")
                                : setRangeText(errorInfo, *range, property, value);
    }
    // Every other text property is taken as a worksheet one; setWorksheetText refuses those it
    // does not handle.
    auto *worksheet = findObjectOf<WorksheetPtr>(object);
    if (worksheet == nullptr)
        return wrongHandle(errorInfo, "a worksheet");
    return value == nullptr ? wrongArgument(errorInfo, "no text was given")
                            : setWorksheetText(errorInfo, **worksheet, property, value);
}
