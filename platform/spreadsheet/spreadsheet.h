// Spreadsheet automation: an application, its workbooks, their worksheets,
// ranges and cells, driven through 32-bit object handles.
//
// The objects live in this process (no spreadsheet program is needed to build
// a workbook). Handle 0 means "no object"; every call on 0 or on a discarded
// handle fails with a negative code of status.h and changes nothing; the
// reason is then in GetLastErrorText(). SaveAs writes an Excel 97-2003
// workbook (.xls). When the application was made visible, the saved workbook
// is then handed to the desktop's spreadsheet program, and a save that fails
// is shown to the operator as a message naming the file and the reason.
#pragma once

#include "status.h"

#include <cstdint>

using CAObjHandle = std::uint32_t;
using HRESULT = std::int32_t;

// Error information an operation may fill (the code and GetLastErrorText());
// nothing in the program reads it.
struct ERRORINFO {
    HRESULT code;
    char description[256];
};

// A value holder ("variant"): empty, an integer, a text, a Boolean or the
// missing-argument mark. A zero-filled holder is empty. Texts are owned by
// the holder and released by CA_VariantClear.
enum VariantKind : std::int32_t {
    CAVT_EMPTY = 0,
    CAVT_INT = 1,
    CAVT_CSTRING = 2,
    CAVT_BOOL = 3,
    CAVT_MISSING = 4
};
struct VARIANT {
    VariantKind kind;
    std::int32_t integer;
    char *text;
};
static_assert(sizeof(VARIANT) == 16, "a value holder is 16 bytes");

VARIANT CA_VariantInt(std::int32_t value);
VARIANT CA_DefaultValueVariant();
HRESULT CA_VariantSetCString(VARIANT *holder, const char *text);
HRESULT CA_VariantClear(VARIANT *holder);
HRESULT CA_DiscardObjHandle(CAObjHandle handle);

// Properties reachable through Excel_GetProperty and Excel_SetProperty.
enum ExcelProperty : std::int32_t {
    Excel_AppWorkbooks = 0x23C, // application: object
    Excel_AppSheets = 0x1E5,    // application: object
    Excel_AppVisible = 0x22E,   // application: Boolean
    Excel_WorksheetName = 0x6E, // worksheet: text

    // How a range's cells are shown. They apply to the cells of the range as
    // they are now and stay with them when values are written later.
    Excel_RangeNumberFormat = 0xC1, // text: "0.0", "yyyy-mm-dd", "hh:mm:ss", "0.00;-0.00;"
    Excel_RangeColumnWidth = 0xF2,  // integer: the range's columns, in digit widths (1 to 255)
    Excel_RangeFontBold = 0x60,     // Boolean
    Excel_RangeBoxed = 0x1B5,       // Boolean: a thin border around every cell
    // Text: "=SUM(K2:T2)", the one formula a sheet takes. Its references are
    // relative, so across a range each cell sums its own row (and column).
    Excel_RangeFormula = 0x105,

    // How a worksheet shows and prints.
    Excel_WorksheetFrozenRows = 0x2001, // integer: rows kept in view at the top
    Excel_PageLandscape = 0x2002,       // Boolean
    Excel_PageFitToWidth = 0x2003,      // Boolean: one page wide, as many tall as needed
    Excel_PagePrintTitleRows = 0x2004,  // text: "$1:$1" prints row 1 on every page
    Excel_PageCenterHeader = 0x2005,    // text, with &A sheet name, &P page, &N pages
    Excel_PageCenterFooter = 0x2006     // text, as the header
};

// Creates an application object. `server` must be null or "" (this computer).
HRESULT Excel_NewApp(const char *server, int supportMultithreading, std::int32_t locale,
                     int reserved, CAObjHandle *application);

// Object-valued properties: Workbooks and Sheets of an application.
HRESULT Excel_GetProperty(CAObjHandle object, ERRORINFO *errorInfo, ExcelProperty property,
                          CAObjHandle *value);
// Sets a property of the kind the overload takes (see ExcelProperty) on the
// object that has it; any other pairing, and a value out of range, fails
// and changes nothing. A worksheet's name is cut to 29 characters; a name
// that is then empty or holds one of : \ / ? * [ ] is refused and the sheet
// keeps its name.
HRESULT Excel_SetProperty(CAObjHandle object, ERRORINFO *errorInfo, ExcelProperty property,
                          bool value);
HRESULT Excel_SetProperty(CAObjHandle object, ERRORINFO *errorInfo, ExcelProperty property,
                          int value);
HRESULT Excel_SetProperty(CAObjHandle object, ERRORINFO *errorInfo, ExcelProperty property,
                          const char *value);

// Adds a workbook with one empty worksheet; `templateName` must be missing.
HRESULT Excel_WorkbooksAdd(CAObjHandle workbooks, ERRORINFO *errorInfo, VARIANT templateName,
                           CAObjHandle *workbook);
// Item `index` (an integer from 1) of a sheet collection.
HRESULT Excel_SheetsItem(CAObjHandle sheets, ERRORINFO *errorInfo, VARIANT index,
                         CAObjHandle *worksheet);
HRESULT Excel_WorksheetActivate(CAObjHandle worksheet, ERRORINFO *errorInfo);
// The range named by `cell1` (an address such as "A1:X202"); `cell2` must be missing.
HRESULT Excel_WorksheetRange(CAObjHandle worksheet, ERRORINFO *errorInfo, VARIANT cell1,
                             VARIANT cell2, CAObjHandle *range);
HRESULT Excel_RangeActivate(CAObjHandle range, ERRORINFO *errorInfo, VARIANT *returnValue);
// Sets the cell at `row`, `column` (integers from 1, relative to the range's
// first cell, inside the range) to an integer or a text, keeping how the
// cell is shown. A text is taken as a spreadsheet takes what is typed into
// it: "55.8" is stored as a number, "2026/12/6" as a date and "9:5:3" as a
// time (shown as yyyy-mm-dd and hh:mm:ss unless the cell has a format of its
// own); anything else, such as "2026/0/6" or "25:0:0", stays text. An empty
// text leaves the cell empty.
HRESULT Excel_RangeSetItem(CAObjHandle range, ERRORINFO *errorInfo, VARIANT row, VARIANT column,
                           VARIANT value);
// Whether a spreadsheet takes year/month/day typed into a cell as a date
// (a calendar date from 1900-03-01 to 9999-12-31), and hour:minute:second
// as a clock time (0:0:0 to 23:59:59); it keeps anything else as text.
bool Excel_IsDate(int year, int month, int day);
bool Excel_IsTime(int hour, int minute, int second);

// Saves the workbook under `fileName` (a text); a name without a folder lands
// in the current folder. Every argument but the name and the access mode
// must be missing; the access mode has no effect. A file already there is
// replaced only by a complete new one; when the file cannot be written the
// status is KESTO_ERR_SAVE_FAILED and the operator is told the file and the
// reason.
HRESULT Excel_WorkbookSaveAs(CAObjHandle workbook, ERRORINFO *errorInfo, VARIANT fileName,
                             VARIANT fileFormat, VARIANT password, VARIANT writeResPassword,
                             VARIANT readOnlyRecommended, VARIANT createBackup,
                             std::int32_t accessMode, VARIANT conflictResolution, VARIANT addToMru,
                             VARIANT textCodepage, VARIANT textVisualLayout);

// What the last Excel_WorkbookSaveAs did with the saved workbook: 1 when a
// visible application handed it to the desktop and a spreadsheet program
// was started for it, 0 when it was not handed (the application is not
// visible, no desktop, or the save failed), KESTO_ERR_FAIL when the desktop
// could start no program for it.
int GetLastDesktopHandOff();
