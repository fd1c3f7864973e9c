// Internal to the platform layer: the in-process spreadsheet objects that
// the automation handles stand for.
//
//   application ─ workbooks ─ workbook ─ sheets ─ worksheet ─ range
//
// Objects are shared: a handle keeps its object alive, and a workbook keeps
// working after its application's handle is discarded. Handles are numbered
// from 1 and never reused within the process, so a stale handle can never
// reach a newer object. Everything here runs on the user-interface thread.
#pragma once

#include "rangeaddress.h"
#include "spreadsheet.h"
#include "xlswriter.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace kesto::platform {

// What the application's window shows; shared with its workbooks so that a
// workbook saved after the application's handle is gone still knows it.
struct AppWindow {
    bool visible = false;
};

struct Worksheet {
    std::string name = "Sheet1";
    // By row, then column. A cell that is only formatted holds an empty text.
    std::map<std::pair<int, int>, xls::Cell> cells;
    std::map<int, int> columnWidths; // by column, in 1/256 of the digit zero's width
    int frozenRows = 0;
    xls::PageSetup page;
};

struct Workbook {
    std::shared_ptr<AppWindow> window;
    std::vector<std::shared_ptr<Worksheet>> sheets;
};

struct Application {
    Application();
    ~Application();
    Application(const Application &) = delete;
    Application &operator=(const Application &) = delete;

    std::shared_ptr<AppWindow> window = std::make_shared<AppWindow>();
    std::vector<std::shared_ptr<Workbook>> workbooks; // the last one is active
};

struct WorkbookCollection {
    std::shared_ptr<Application> application;
};

struct SheetCollection {
    std::shared_ptr<Workbook> workbook;
};

struct CellRange {
    std::shared_ptr<Worksheet> sheet;
    CellArea area;
};

using ModelObject =
    std::variant<std::shared_ptr<Application>, WorkbookCollection, std::shared_ptr<Workbook>,
                 SheetCollection, std::shared_ptr<Worksheet>, CellRange>;

// A new handle for `object`; 0 when the 32-bit numbers are used up.
CAObjHandle addObject(ModelObject object);
// The object behind `handle`, or null for 0 and for discarded handles. The
// pointer stays valid until that handle is discarded.
ModelObject *findObject(CAObjHandle handle);
// The object behind `handle` if it is a T, else null.
template <class T> T *findObjectOf(CAObjHandle handle) {
    ModelObject *object = findObject(handle);
    return object == nullptr ? nullptr : std::get_if<T>(object);
}
// Forgets `handle`; false when it names nothing.
bool discardObject(CAObjHandle handle);

int liveHandleCount();
int liveApplicationCount();
// Applications that Excel_NewApp handed out since the process started.
int applicationsCreatedCount();

// Fills the caller's error record, when one was given, keeps a failure's
// description for GetLastErrorText() and returns `status`.
HRESULT reportStatus(ERRORINFO *info, HRESULT status, const std::string &description);
// The failures every operation reports: a handle that does not name an
// object of `kind` ("a range"), and an argument it does not take.
HRESULT wrongHandle(ERRORINFO *info, const char *kind);
HRESULT wrongArgument(ERRORINFO *info, const std::string &what);

// Renames the sheet to `name` cut to 29 characters (the export's cell text
// holds no more); a name that is then empty or that a spreadsheet program
// refuses is itself refused and the sheet keeps its name.
bool renameWorksheet(Worksheet &sheet, const std::string &name);

// The cell at `row`, `column`, made an empty one when there is none yet.
xls::Cell &cellAt(Worksheet &sheet, int row, int column);

// The sheet as the .xls writer takes it, each sum given its value now.
xls::Sheet toXlsSheet(const Worksheet &sheet);

} // namespace kesto::platform
