// The spreadsheet's seams (spreadsheet_seams_p.h) under test control: the
// desktop hand-off, a cell that refuses writes and a count of cell writes,
// with the model's counts.
//
// The counting gate goes in when this file is linked, before main: writes
// were counted before any test asked.
#include "spreadsheet_seams_p.h"
#include "testing.h"
#include "workbookmodel.h"

namespace seams = kesto::platform::seams;

namespace {

int noHandOff(const std::string &) {
    return 0;
}

bool fakeHandOffStarts = true;
std::string lastHandedWorkbook;

int fakeHandOff(const std::string &path) {
    lastHandedWorkbook = path;
    return fakeHandOffStarts ? 1 : KESTO_ERR_FAIL;
}

int failingRow = 0;
int failingColumn = 0;
int cellWrites = 0;
// The application count at the last write counted: writes count from the
// last application created.
int writesApplication = 0;

int writesSinceLastApplication() {
    if (writesApplication != kesto::platform::applicationsCreatedCount()) {
        writesApplication = kesto::platform::applicationsCreatedCount();
        cellWrites = 0;
    }
    return cellWrites;
}

bool countingCellWriteGate(const VARIANT &row, const VARIANT &column) {
    writesSinceLastApplication();
    ++cellWrites;
    const bool failing = failingRow != 0 && row.kind == CAVT_INT && column.kind == CAVT_INT &&
                         row.integer == failingRow && column.integer == failingColumn;
    return !failing;
}

[[maybe_unused]] const bool gateInstalled = [] {
    seams::cellWriteGate = countingCellWriteGate;
    return true;
}();

} // namespace

void SetSpreadsheetHandOffForTesting(bool enabled) {
    seams::desktopHandOff = enabled ? seams::handToDesktop : noHandOff;
}

void FakeSpreadsheetHandOffForTesting(bool started) {
    fakeHandOffStarts = started;
    lastHandedWorkbook.clear();
    seams::desktopHandOff = fakeHandOff;
}

std::string LastHandedWorkbookForTesting() {
    return lastHandedWorkbook;
}

int LiveSpreadsheetObjectsForTesting() {
    return kesto::platform::liveApplicationCount();
}

int LiveSpreadsheetHandlesForTesting() {
    return kesto::platform::liveHandleCount();
}

int SpreadsheetApplicationsCreatedForTesting() {
    return kesto::platform::applicationsCreatedCount();
}

void FailCellWriteForTesting(int row, int column) {
    failingRow = row;
    failingColumn = column;
}

int CellWritesForTesting() {
    return writesSinceLastApplication();
}
