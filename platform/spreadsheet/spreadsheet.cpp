// Spreadsheet automation over the in-process workbook model: value holders,
// handles, sheets, ranges and cells. Setting properties is in
// properties.cpp, saving in workbooksave.cpp.
#include "spreadsheet.h"

#include "spreadsheet_seams_p.h"
#include "typedentry.h"
#include "workbookmodel.h"

#include <cstdlib>
#include <cstring>

using namespace kesto::platform;

namespace {

using ApplicationPtr = std::shared_ptr<Application>;
using WorkbookPtr = std::shared_ptr<Workbook>;
using WorksheetPtr = std::shared_ptr<Worksheet>;

// Counts successful Excel_NewApp calls only; applicationsCreatedCount reads it back.
int applicationsCreated = 0;

// Hands the caller a new handle for `object`.
HRESULT handOut(ERRORINFO *info, ModelObject object, CAObjHandle *out) {
    // addObject returns 0 when it cannot take the object, which is reported as KESTO_ERR_MEM; *out
    // is written only on success.
    const CAObjHandle handle = addObject(std::move(object));
    if (handle == 0)
        return reportStatus(info, KESTO_ERR_MEM, "no object handles are left");
    *out = handle;
    return reportStatus(info, 0, "");
}

// A 1-based index from a holder, when it is an integer from 1 to `count`.
bool indexFrom(const VARIANT &holder, int count, int *index) {
    // Only CAVT_INT is an index, so a text "2" is refused; for a count of 3, the integers 1 to 3
    // give indexes 0 to 2.
    if (holder.kind != CAVT_INT || holder.integer < 1 || holder.integer > count)
        return false;
    *index = holder.integer - 1;
    return true;
}

// The cell a holder puts at `row`, `column`, shown as `style`: an integer
// becomes a number, a text what a spreadsheet makes of it when typed;
// nothing else is a cell value.
bool cellFrom(const VARIANT &value, int row, int column, xls::Style style, xls::Cell *cell) {
    if (value.kind == CAVT_INT) {
        *cell = xls::numberCell(row, column, value.integer, std::move(style));
        return true;
    }
    if (value.kind != CAVT_CSTRING || value.text == nullptr)
        return false;
    // For every kind but Text, entry.number is the value the cell stores.
    const TypedEntry entry = typedEntry(value.text);
    if (entry.kind == TypedEntry::Text) {
        *cell = xls::textCell(row, column, value.text, std::move(style));
        return true;
    }
    // A date or time typed into an unformatted cell is shown as one.
    if (style.numberFormat == "General" && entry.kind != TypedEntry::Number)
        style.numberFormat = entry.kind == TypedEntry::Date ? "yyyy-mm-dd" : "hh:mm:ss";
    *cell = xls::numberCell(row, column, entry.number, std::move(style));
    return true;
}

} // namespace

// --- Value holders -----------------------------------------------------------

VARIANT CA_VariantInt(std::int32_t value) {
    return {CAVT_INT, value, nullptr};
}

VARIANT CA_DefaultValueVariant() {
    // Marks an argument as not given; several calls require it for their optional arguments.
    return {CAVT_MISSING, 0, nullptr};
}

HRESULT CA_VariantSetCString(VARIANT *holder, const char *text) {
    if (holder == nullptr || text == nullptr)
        return wrongArgument(nullptr, "no value holder or no text was given");
    // Copied before the old text is released: `text` may be that very text.
    const std::size_t size = std::strlen(text) + 1;
    auto *copy = static_cast<char *>(std::malloc(size));
    // On a memory failure the holder keeps its old value.
    if (copy == nullptr)
        return reportStatus(nullptr, KESTO_ERR_MEM, "no memory for the text");
    std::memcpy(copy, text, size);
    CA_VariantClear(holder);
    *holder = {CAVT_CSTRING, 0, copy};
    return 0;
}

HRESULT CA_VariantClear(VARIANT *holder) {
    if (holder == nullptr)
        return wrongArgument(nullptr, "no value holder was given");
    // A text is released with free, matching the malloc in CA_VariantSetCString; the holder then
    // becomes empty, so a second clear frees nothing.
    if (holder->kind == CAVT_CSTRING)
        std::free(holder->text);
    *holder = {CAVT_EMPTY, 0, nullptr};
    return 0;
}

HRESULT CA_DiscardObjHandle(CAObjHandle handle) {
    return discardObject(handle) ? 0 : wrongHandle(nullptr, "an object");
}

// --- Application -------------------------------------------------------------

HRESULT Excel_NewApp(const char *server, int, std::int32_t, int, CAObjHandle *application) {
    // A null server and an empty one both mean this computer; the other three arguments are not
    // read.
    if (application == nullptr || (server != nullptr && *server != '\0'))
        return wrongArgument(nullptr, "applications are made on this computer only");
    // Every call makes a new Application with its own workbooks.
    const HRESULT status = handOut(nullptr, std::make_shared<Application>(), application);
    if (status == 0)
        ++applicationsCreated;
    return status;
}

HRESULT Excel_GetProperty(CAObjHandle object, ERRORINFO *errorInfo, ExcelProperty property,
                          CAObjHandle *value) {
    auto *application = findObjectOf<ApplicationPtr>(object);
    if (application == nullptr)
        return wrongHandle(errorInfo, "an application");
    if (value == nullptr)
        return wrongArgument(errorInfo, "no place for the value was given");
    const ApplicationPtr &app = *application;
    // The collection holds the application, so the workbooks added through it are the ones a later
    // Sheets lookup sees.
    if (property == Excel_AppWorkbooks)
        return handOut(errorInfo, WorkbookCollection{app}, value);
    if (property != Excel_AppSheets)
        return wrongArgument(errorInfo, "the application has no such object property");
    if (app->workbooks.empty())
        return wrongArgument(errorInfo, "the application has no workbook");
    // Sheets are those of the workbook added last.
    return handOut(errorInfo, SheetCollection{app->workbooks.back()}, value);
}

// --- Workbooks and sheets ----------------------------------------------------

HRESULT Excel_WorkbooksAdd(CAObjHandle workbooks, ERRORINFO *errorInfo, VARIANT templateName,
                           CAObjHandle *workbook) {
    auto *collection = findObjectOf<WorkbookCollection>(workbooks);
    if (collection == nullptr)
        return wrongHandle(errorInfo, "a workbook collection");
    // Checked before anything is made, so a refused call adds no workbook.
    if (templateName.kind != CAVT_MISSING || workbook == nullptr)
        return wrongArgument(errorInfo, "workbooks are added without a template");
    Application &app = *collection->application;
    // The new workbook shares the application's window and starts with one empty worksheet.
    auto book = std::make_shared<Workbook>(Workbook{app.window, {std::make_shared<Worksheet>()}});
    const HRESULT status = handOut(errorInfo, book, workbook);
    // The workbook joins the application only once it has a handle, so a failed hand-out leaves
    // the list as it was.
    if (status == 0)
        app.workbooks.push_back(std::move(book));
    return status;
}

HRESULT Excel_SheetsItem(CAObjHandle sheets, ERRORINFO *errorInfo, VARIANT index,
                         CAObjHandle *worksheet) {
    auto *collection = findObjectOf<SheetCollection>(sheets);
    if (collection == nullptr)
        return wrongHandle(errorInfo, "a sheet collection");
    const auto &items = collection->workbook->sheets;
    int item = 0;
    if (!indexFrom(index, static_cast<int>(items.size()), &item) || worksheet == nullptr)
        return wrongArgument(errorInfo, "the sheet index is not an integer from 1 to the count");
    // The handle gets the worksheet the workbook holds, so changes made through it show in that
    // workbook.
    return handOut(errorInfo, items[item], worksheet);
}

HRESULT Excel_WorksheetActivate(CAObjHandle worksheet, ERRORINFO *errorInfo) {
    // Only the handle is checked; nothing in the model changes.
    if (findObjectOf<WorksheetPtr>(worksheet) == nullptr)
        return wrongHandle(errorInfo, "a worksheet");
    return reportStatus(errorInfo, 0, "");
}

// --- Ranges and cells --------------------------------------------------------

HRESULT Excel_WorksheetRange(CAObjHandle worksheet, ERRORINFO *errorInfo, VARIANT cell1,
                             VARIANT cell2, CAObjHandle *range) {
    auto *sheet = findObjectOf<WorksheetPtr>(worksheet);
    if (sheet == nullptr)
        return wrongHandle(errorInfo, "a worksheet");
    CellArea area{};
    // Only one text address is taken; a second corner passed as cell2 is refused, as is a null
    // place for the handle.
    if (cell1.kind != CAVT_CSTRING || cell1.text == nullptr || cell2.kind != CAVT_MISSING ||
        !parseRangeAddress(cell1.text, &area) || range == nullptr)
        return wrongArgument(errorInfo, "the range is not an address such as A1:X202");
    return handOut(errorInfo, CellRange{*sheet, area}, range);
}

HRESULT Excel_RangeActivate(CAObjHandle range, ERRORINFO *errorInfo, VARIANT *returnValue) {
    if (findObjectOf<CellRange>(range) == nullptr)
        return wrongHandle(errorInfo, "a range");
    // A result holder is overwritten, never released: it is the caller's to clear.
    if (returnValue != nullptr)
        *returnValue = {CAVT_BOOL, 1, nullptr};
    return reportStatus(errorInfo, 0, "");
}

HRESULT Excel_RangeSetItem(CAObjHandle range, ERRORINFO *errorInfo, VARIANT row, VARIANT column,
                           VARIANT value) {
    auto *target = findObjectOf<CellRange>(range);
    if (target == nullptr)
        return wrongHandle(errorInfo, "a range");
    // The gate is asked before the indexes are checked; the default gate, everyCellWritable, lets
    // every cell through.
    if (!seams::cellWriteGate(row, column))
        return wrongArgument(errorInfo, "the cell cannot be written");
    const CellArea &area = target->area;
    int rowOffset = 0, columnOffset = 0;
    // Row and column count from 1 within the range: for B3:D5, row 1 and column 1 give 0-based
    // sheet row 2 and column 1, which is the cell B3; row 4 is refused.
    if (!indexFrom(row, area.lastRow - area.firstRow + 1, &rowOffset) ||
        !indexFrom(column, area.lastColumn - area.firstColumn + 1, &columnOffset))
        return wrongArgument(errorInfo, "the cell lies outside the range");
    const int sheetRow = area.firstRow + rowOffset;
    const int sheetColumn = area.firstColumn + columnOffset;
    const auto existing = target->sheet->cells.find({sheetRow, sheetColumn});
    // The existing cell's style is carried into the new cell, so a number format, bold or border
    // set on the range survives a new value.
    xls::Style style =
        existing == target->sheet->cells.end() ? xls::Style{} : existing->second.style;
    xls::Cell cell{};
    // The old cell is replaced only once the value is accepted; a refused value leaves it as it
    // was.
    if (!cellFrom(value, sheetRow, sheetColumn, std::move(style), &cell))
        return wrongArgument(errorInfo, "a cell takes an integer or a text");
    // Creates the cell's entry when the sheet had none there.
    target->sheet->cells[{sheetRow, sheetColumn}] = std::move(cell);
    return reportStatus(errorInfo, 0, "");
}

namespace kesto::platform {

int applicationsCreatedCount() {
    return applicationsCreated;
}

namespace seams {

// The default gate, taking every row and column holder.
bool everyCellWritable(const VARIANT &, const VARIANT &) {
    return true;
}

// A plain function pointer, initialized at compile time, that Excel_RangeSetItem consults on each
// write; another gate can be assigned to it.
constinit CellWriteGate cellWriteGate = everyCellWritable;

} // namespace seams
} // namespace kesto::platform
