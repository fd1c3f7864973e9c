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
    Excel_AppWorkbooks = 0x23C,
    Excel_AppSheets = 0x1E5,
    Excel_AppVisible = 0x22E,
    Excel_WorksheetName = 0x6E
};

// Creates an application object. `server` must be null or "" (this computer).
HRESULT Excel_NewApp(const char *server, int supportMultithreading, std::int32_t locale,
                     int reserved, CAObjHandle *application);

// Object-valued properties: Workbooks and Sheets of an application.
HRESULT Excel_GetProperty(CAObjHandle object, ERRORINFO *errorInfo, ExcelProperty property,
                          CAObjHandle *value);
// Visible of an application.
HRESULT Excel_SetProperty(CAObjHandle object, ERRORINFO *errorInfo, ExcelProperty property,
                          bool value);
// Name of a worksheet: cut to 29 characters; a name that is then empty or
// holds one of : \ / ? * [ ] is refused and the sheet keeps its name.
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
// first cell, inside the range) to an integer or a text; an empty text
// leaves the cell empty, as in any spreadsheet program.
HRESULT Excel_RangeSetItem(CAObjHandle range, ERRORINFO *errorInfo, VARIANT row, VARIANT column,
                           VARIANT value);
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
