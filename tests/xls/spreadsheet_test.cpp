// Spreadsheet automation through its handles, as the export drives it, with
// every saved workbook read back by libfreexl.
#include "readback.h"
#include "spreadsheet.h"
#include "temp_folder.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Returns a holder with its own copy of value; the caller must clear it with CA_VariantClear.
VARIANT text(const char *value) {
    VARIANT holder{};
    CA_VariantSetCString(&holder, value);
    return holder;
}

// One application with a workbook, its first worksheet and the export's
// range, as Open_Excel and Record_Data obtain them.
struct Objects {
    // 0 means not held. release() skips a zero handle and sets each handle back to 0, so it may
    // run twice without harm.
    CAObjHandle app = 0, workbooks = 0, workbook = 0, sheets = 0, worksheet = 0, range = 0;

    // Sheets is taken from the application after the workbook is added, because it gives the
    // sheets of the last workbook added. A failing ASSERT ends only open(), leaving the later
    // handles 0. The range A1:X202 spans 202 rows and 24 columns.
    void open() {
        ASSERT_EQ(Excel_NewApp(nullptr, 1, 0, 0, &app), 0);
        ASSERT_EQ(Excel_GetProperty(app, nullptr, Excel_AppWorkbooks, &workbooks), 0);
        ASSERT_EQ(Excel_SetProperty(app, nullptr, Excel_AppVisible, true), 0);
        ASSERT_EQ(Excel_WorkbooksAdd(workbooks, nullptr, CA_DefaultValueVariant(), &workbook), 0);
        ASSERT_EQ(Excel_GetProperty(app, nullptr, Excel_AppSheets, &sheets), 0);
        ASSERT_EQ(Excel_SheetsItem(sheets, nullptr, CA_VariantInt(1), &worksheet), 0);
        VARIANT address = text("A1:X202");
        ASSERT_EQ(
            Excel_WorksheetRange(worksheet, nullptr, address, CA_DefaultValueVariant(), &range), 0);
        CA_VariantClear(&address);
    }
    // In ReleaseExcel's order, the range first.
    void release() {
        for (CAObjHandle *handle : {&range, &worksheet, &sheets, &workbook, &workbooks, &app}) {
            if (*handle != 0) {
                EXPECT_EQ(CA_DiscardObjHandle(*handle), 0);
            }
            *handle = 0;
        }
    }
};

// row and column count from 1 at the range's first cell, so on B3:D4 the cell 1,1 is B3.
HRESULT setCell(CAObjHandle range, int row, int column, VARIANT value) {
    return Excel_RangeSetItem(range, nullptr, CA_VariantInt(row), CA_VariantInt(column), value);
}

HRESULT setText(CAObjHandle range, int row, int column, const char *value) {
    VARIANT holder = text(value);
    const HRESULT status = setCell(range, row, column, holder);
    CA_VariantClear(&holder);
    return status;
}

HRESULT saveAs(CAObjHandle workbook, VARIANT name) {
    const VARIANT m = CA_DefaultValueVariant();
    // Only the file name is given and the other arguments are left missing;
    // SaveAsTakesAFileNameAndNoOtherArgument shows that a second argument is refused.
    return Excel_WorkbookSaveAs(workbook, nullptr, name, m, m, m, m, m, 1, m, m, m, m);
}

HRESULT saveAs(CAObjHandle workbook, const std::string &path) {
    VARIANT name = text(path.c_str());
    const HRESULT status = saveAs(workbook, name);
    CA_VariantClear(&name);
    return status;
}

HRESULT rename(CAObjHandle worksheet, const char *name) {
    return Excel_SetProperty(worksheet, nullptr, Excel_WorksheetName, name);
}

class Spreadsheet : public testing::Test {
protected:
    void SetUp() override {
        // Each test starts with hand-off off and no operator message, so any message checked later
        // comes from that test alone.
        SetSpreadsheetHandOffForTesting(false);
        ClearOperatorMessageForTesting();
        objects_.open();
    }
    void TearDown() override { objects_.release(); }

    // Saves `workbook` and reads the file back.
    FreexlBook saved(CAObjHandle workbook) {
        const std::string path = folder_.file("saved.xls");
        // Removes the previous save first, so a failed save cannot leave an older saved.xls to be
        // read back; every call uses this one path.
        fs::remove(path);
        EXPECT_EQ(saveAs(workbook, path), 0);
        return readWithFreexl(path);
    }

    TempFolder folder_;
    Objects objects_;
};

// --- Handles -----------------------------------------------------------------

// Every operation, given a handle in place of its object.
struct Operation {
    const char *label;
    std::function<HRESULT(CAObjHandle, CAObjHandle *)> call;
    // rightKind picks the Objects field the operation is meant for; wrongKind picks a field
    // holding a handle of another kind.
    CAObjHandle Objects::*rightKind;
    CAObjHandle Objects::*wrongKind;
};

std::vector<Operation> operations(const std::string &savePath) {
    // Lambdas that yield a handle write it through out, and the others ignore it. SaveAs writes to
    // savePath, so a call that wrongly succeeded would leave a file behind.
    const VARIANT missing = CA_DefaultValueVariant();
    return {
        {"Workbooks",
         [](CAObjHandle h, CAObjHandle *out) {
             return Excel_GetProperty(h, nullptr, Excel_AppWorkbooks, out);
         },
         &Objects::app, &Objects::workbooks},
        {"Sheets",
         [](CAObjHandle h, CAObjHandle *out) {
             return Excel_GetProperty(h, nullptr, Excel_AppSheets, out);
         },
         &Objects::app, &Objects::workbook},
        {"Visible",
         [](CAObjHandle h, CAObjHandle *) {
             return Excel_SetProperty(h, nullptr, Excel_AppVisible, false);
         },
         &Objects::app, &Objects::worksheet},
        {"Name", [](CAObjHandle h, CAObjHandle *) { return rename(h, "Changed"); },
         &Objects::worksheet, &Objects::range},
        {"WorkbooksAdd",
         [missing](CAObjHandle h, CAObjHandle *out) {
             return Excel_WorkbooksAdd(h, nullptr, missing, out);
         },
         &Objects::workbooks, &Objects::app},
        {"SheetsItem",
         [](CAObjHandle h, CAObjHandle *out) {
             return Excel_SheetsItem(h, nullptr, CA_VariantInt(1), out);
         },
         &Objects::sheets, &Objects::workbooks},
        {"WorksheetActivate",
         [](CAObjHandle h, CAObjHandle *) { return Excel_WorksheetActivate(h, nullptr); },
         &Objects::worksheet, &Objects::sheets},
        {"Range",
         [missing](CAObjHandle h, CAObjHandle *out) {
             VARIANT address = text("A1");
             const HRESULT status = Excel_WorksheetRange(h, nullptr, address, missing, out);
             CA_VariantClear(&address);
             return status;
         },
         &Objects::worksheet, &Objects::range},
        {"RangeActivate",
         [](CAObjHandle h, CAObjHandle *) { return Excel_RangeActivate(h, nullptr, nullptr); },
         &Objects::range, &Objects::worksheet},
        {"RangeSetItem",
         [](CAObjHandle h, CAObjHandle *) { return setCell(h, 1, 1, CA_VariantInt(5)); },
         &Objects::range, &Objects::worksheet},
        {"SaveAs", [savePath](CAObjHandle h, CAObjHandle *) { return saveAs(h, savePath); },
         &Objects::workbook, &Objects::app},
    };
}

TEST_F(Spreadsheet, ZeroDiscardedAndWrongKindHandlesFailAndChangeNothing) {
    Objects gone;
    gone.open();
    // gone is released next, so numbers keeps handle values of every kind that no longer refer to
    // anything.
    const Objects numbers = gone; // the numbers outlive the handles
    gone.release();

    const std::string savePath = folder_.file("never.xls");
    for (const Operation &operation : operations(savePath)) {
        // Each operation gets 0, its right kind after discarding, and a live handle of a wrong
        // kind from objects_.
        for (const CAObjHandle handle :
             {CAObjHandle(0), numbers.*operation.rightKind, objects_.*operation.wrongKind}) {
            SCOPED_TRACE(std::string(operation.label) + " on handle " + std::to_string(handle));
            // The 12345 sentinel shows that a failing call leaves out untouched.
            CAObjHandle out = 12345;
            EXPECT_EQ(operation.call(handle, &out), KESTO_ERR_BAD_HANDLE);
            EXPECT_EQ(out, 12345u);
        }
    }
    EXPECT_FALSE(fs::exists(savePath));
    EXPECT_EQ(CA_DiscardObjHandle(0), KESTO_ERR_BAD_HANDLE);
    // A handle already discarded cannot be discarded again.
    EXPECT_EQ(CA_DiscardObjHandle(numbers.range), KESTO_ERR_BAD_HANDLE);
    // The wrong-kind calls on objects_ handles, such as Name on its range or RangeSetItem on its
    // worksheet, changed nothing: the workbook saves empty under its default name.
    const FreexlBook book = saved(objects_.workbook);
    EXPECT_EQ(book.sheetName, "Sheet1");
    EXPECT_TRUE(book.cells.empty());
}

TEST_F(Spreadsheet, AFailureFillsTheErrorRecord) {
    ERRORINFO info{};
    // Passing an ERRORINFO gets the same code back in it, together with a description that is not
    // empty.
    EXPECT_EQ(Excel_RangeActivate(0, &info, nullptr), KESTO_ERR_BAD_HANDLE);
    EXPECT_EQ(info.code, KESTO_ERR_BAD_HANDLE);
    EXPECT_STRNE(info.description, "");
}

TEST_F(Spreadsheet, HandlesAreNeverReused) {
    CAObjHandle first = 0, second = 0;
    // Getting the same sheet again after discarding gives a new number, and the old number stays
    // dead.
    ASSERT_EQ(Excel_SheetsItem(objects_.sheets, nullptr, CA_VariantInt(1), &first), 0);
    ASSERT_EQ(CA_DiscardObjHandle(first), 0);
    ASSERT_EQ(Excel_SheetsItem(objects_.sheets, nullptr, CA_VariantInt(1), &second), 0);
    EXPECT_NE(second, first);
    EXPECT_EQ(Excel_WorksheetActivate(first, nullptr), KESTO_ERR_BAD_HANDLE);
    EXPECT_EQ(CA_DiscardObjHandle(second), 0);
}

TEST_F(Spreadsheet, AWorkbookOutlivesItsApplicationsHandles) {
    // Discarding the workbooks and app handles lowers the live object count by one, while the
    // workbook and range still work and save.
    const int applications = LiveSpreadsheetObjectsForTesting();
    ASSERT_EQ(CA_DiscardObjHandle(objects_.workbooks), 0);
    ASSERT_EQ(CA_DiscardObjHandle(objects_.app), 0);
    const CAObjHandle app = objects_.app;
    // Zeroed so that TearDown's release() does not discard them a second time.
    objects_.workbooks = objects_.app = 0;

    EXPECT_EQ(LiveSpreadsheetObjectsForTesting(), applications - 1);
    EXPECT_EQ(Excel_SetProperty(app, nullptr, Excel_AppVisible, true), KESTO_ERR_BAD_HANDLE);
    EXPECT_EQ(setText(objects_.range, 1, 1, "still here"), 0);
    const FreexlBook book = saved(objects_.workbook);
    ASSERT_EQ(book.cells.size(), 1u);
    EXPECT_EQ(book.cells.at({0, 0}).text, "still here");
}

TEST_F(Spreadsheet, ReleasingEveryHandleLeavesNoObjectBehind) {
    const int handles = LiveSpreadsheetHandlesForTesting();
    const int applications = LiveSpreadsheetObjectsForTesting();
    Objects export2;
    export2.open();
    // open() adds six handles (app, workbooks, workbook, sheets, worksheet, range), but the object
    // count rises by only one.
    EXPECT_EQ(LiveSpreadsheetHandlesForTesting(), handles + 6);
    EXPECT_EQ(LiveSpreadsheetObjectsForTesting(), applications + 1);
    export2.release();
    EXPECT_EQ(LiveSpreadsheetHandlesForTesting(), handles);
    EXPECT_EQ(LiveSpreadsheetObjectsForTesting(), applications);
}

// --- Workbooks and sheets ----------------------------------------------------

TEST_F(Spreadsheet, SheetsAreThoseOfTheLastWorkbookAdded) {
    CAObjHandle app = 0, sheets = 0;
    // An application with no workbook yet has no sheets to give. An empty server name is accepted,
    // unlike "otherhost" in RefusesArgumentsOfTheWrongKind.
    ASSERT_EQ(Excel_NewApp("", 1, 0, 0, &app), 0);
    EXPECT_EQ(Excel_GetProperty(app, nullptr, Excel_AppSheets, &sheets), KESTO_ERR_ARG);
    CA_DiscardObjHandle(app);

    CAObjHandle second = 0, secondSheets = 0, secondSheet = 0;
    ASSERT_EQ(Excel_WorkbooksAdd(objects_.workbooks, nullptr, CA_DefaultValueVariant(), &second),
              0);
    // Once the second workbook is added, the application's Sheets are that workbook's, so renaming
    // its sheet leaves the first workbook's Sheet1 alone.
    ASSERT_EQ(Excel_GetProperty(objects_.app, nullptr, Excel_AppSheets, &secondSheets), 0);
    ASSERT_EQ(Excel_SheetsItem(secondSheets, nullptr, CA_VariantInt(1), &secondSheet), 0);
    ASSERT_EQ(rename(secondSheet, "Second"), 0);
    EXPECT_EQ(saved(second).sheetName, "Second");
    EXPECT_EQ(saved(objects_.workbook).sheetName, "Sheet1");
    // Discarded without checking, since TearDown releases only objects_.
    for (const CAObjHandle handle : {secondSheet, secondSheets, second})
        CA_DiscardObjHandle(handle);
}

TEST_F(Spreadsheet, RefusesArgumentsOfTheWrongKind) {
    CAObjHandle out = 12345;
    VARIANT name = text("x.xls");
    // A named host is refused, and WorkbooksAdd refuses a text where the export passes a missing
    // value.
    EXPECT_EQ(Excel_NewApp("otherhost", 1, 0, 0, &out), KESTO_ERR_ARG);
    EXPECT_EQ(Excel_WorkbooksAdd(objects_.workbooks, nullptr, name, &out), KESTO_ERR_ARG);
    // Only sheet 1 exists, so 0, 2, a text and a missing index are all refused.
    for (const VARIANT index : {CA_VariantInt(0), CA_VariantInt(2), name, CA_DefaultValueVariant()})
        EXPECT_EQ(Excel_SheetsItem(objects_.sheets, nullptr, index, &out), KESTO_ERR_ARG);
    // A worksheet property asked of the application is refused as an argument error, and so is a
    // null sheet name.
    EXPECT_EQ(Excel_GetProperty(objects_.app, nullptr, Excel_WorksheetName, &out), KESTO_ERR_ARG);
    EXPECT_EQ(Excel_SetProperty(objects_.app, nullptr, Excel_WorksheetName, true), KESTO_ERR_ARG);
    EXPECT_EQ(Excel_SetProperty(objects_.worksheet, nullptr, Excel_WorksheetName, nullptr),
              KESTO_ERR_ARG);
    // None of the refused calls wrote to out.
    EXPECT_EQ(out, 12345u);
    CA_VariantClear(&name);
}

TEST_F(Spreadsheet, SheetNamesAreCutTo29CharactersAndBadOnesRefused) {
    // ж takes two bytes in UTF-8, so 40 of them are 80 bytes and the 29 characters kept are 58
    // bytes.
    const std::string cyrillic40 = [] {
        std::string s;
        for (int i = 0; i < 40; ++i)
            s += "ж";
        return s;
    }();
    const struct {
        std::string requested;
        HRESULT status;
        std::string stored;
    } cases[] = {
        {"05-13-2021", 0, "05-13-2021"},
        {std::string(40, 'r'), 0, std::string(29, 'r')},
        {cyrillic40, 0, cyrillic40.substr(0, 29 * 2)},
        {"", KESTO_ERR_ARG, "Sheet1"},
        {"a:b", KESTO_ERR_ARG, "Sheet1"},
        {"C\\data", KESTO_ERR_ARG, "Sheet1"},
        {"05/13", KESTO_ERR_ARG, "Sheet1"},
        {"why?", KESTO_ERR_ARG, "Sheet1"},
        {"a*", KESTO_ERR_ARG, "Sheet1"},
        {"[x", KESTO_ERR_ARG, "Sheet1"},
        {"x]", KESTO_ERR_ARG, "Sheet1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.requested);
        CAObjHandle workbook = 0, sheets = 0, worksheet = 0;
        ASSERT_EQ(
            Excel_WorkbooksAdd(objects_.workbooks, nullptr, CA_DefaultValueVariant(), &workbook),
            0);
        ASSERT_EQ(Excel_GetProperty(objects_.app, nullptr, Excel_AppSheets, &sheets), 0);
        ASSERT_EQ(Excel_SheetsItem(sheets, nullptr, CA_VariantInt(1), &worksheet), 0);
        EXPECT_EQ(rename(worksheet, c.requested.c_str()), c.status);
        EXPECT_EQ(saved(workbook).sheetName, c.stored);
        for (const CAObjHandle handle : {worksheet, sheets, workbook})
            CA_DiscardObjHandle(handle);
    }
}

// --- Ranges and cells --------------------------------------------------------

TEST_F(Spreadsheet, RangeTakesOnlyAnAddressText) {
    CAObjHandle out = 12345;
    const VARIANT missing = CA_DefaultValueVariant();
    VARIANT bad = text("A0:B2"), good = text("B3");
    // A0 has no row 0; a second argument is refused even when it is a valid address; an integer in
    // place of the address is refused.
    EXPECT_EQ(Excel_WorksheetRange(objects_.worksheet, nullptr, bad, missing, &out), KESTO_ERR_ARG);
    EXPECT_EQ(Excel_WorksheetRange(objects_.worksheet, nullptr, good, good, &out), KESTO_ERR_ARG);
    EXPECT_EQ(Excel_WorksheetRange(objects_.worksheet, nullptr, CA_VariantInt(1), missing, &out),
              KESTO_ERR_ARG);
    EXPECT_EQ(out, 12345u);
    CA_VariantClear(&bad);
    CA_VariantClear(&good);
}

TEST_F(Spreadsheet, CellsAreCountedFromTheRangesFirstCellAndStayInside) {
    CAObjHandle range = 0;
    VARIANT address = text("B3:D4");
    ASSERT_EQ(Excel_WorksheetRange(objects_.worksheet, nullptr, address, CA_DefaultValueVariant(),
                                   &range),
              0);
    CA_VariantClear(&address);

    // On B3:D4, cell 1,1 is B3, read back at 0-based 2,1, and 2,3 is D4, read back at 3,3. The
    // text written second replaces the 7.
    EXPECT_EQ(setCell(range, 1, 1, CA_VariantInt(7)), 0);
    EXPECT_EQ(setText(range, 1, 1, "B3, written twice"), 0);
    EXPECT_EQ(setCell(range, 2, 3, CA_VariantInt(-42)), 0);
    EXPECT_EQ(setCell(range, 2, 1, CA_VariantInt(8)), 0);
    EXPECT_EQ(setText(range, 2, 1, ""), 0); // empties B4 again
    // These fall outside: row 0 or column 0, row 3 of a two-row range, column 4 of a three-column
    // range, and a negative row.
    const std::pair<int, int> outside[] = {{0, 1}, {3, 1}, {1, 0}, {1, 4}, {-1, 1}};
    for (const auto &[row, column] : outside)
        EXPECT_EQ(setCell(range, row, column, CA_VariantInt(1)), KESTO_ERR_ARG)
            << row << "," << column;
    // A text kind with a null pointer is refused, just like a missing, empty or Boolean value.
    VARIANT nullText{CAVT_CSTRING, 0, nullptr};
    for (const VARIANT value :
         {CA_DefaultValueVariant(), VARIANT{}, VARIANT{CAVT_BOOL, 1, nullptr}, nullText})
        EXPECT_EQ(setCell(range, 1, 2, value), KESTO_ERR_ARG);
    // The row index must be an integer, not a text holding one.
    VARIANT textRow = text("1");
    EXPECT_EQ(Excel_RangeSetItem(range, nullptr, textRow, CA_VariantInt(1), CA_VariantInt(1)),
              KESTO_ERR_ARG);
    CA_VariantClear(&textRow);
    // The export's range reaches X202 and no further.
    EXPECT_EQ(setCell(objects_.range, 202, 24, CA_VariantInt(9)), 0);
    // Row 203 and column 25 are each one past the end; X202 reads back at 0-based 201,23.
    EXPECT_EQ(setCell(objects_.range, 203, 24, CA_VariantInt(9)), KESTO_ERR_ARG);
    EXPECT_EQ(setCell(objects_.range, 202, 25, CA_VariantInt(9)), KESTO_ERR_ARG);
    CA_DiscardObjHandle(range);

    const FreexlBook book = saved(objects_.workbook);
    // Three cells remain: B3's text, D4's -42 and X202's 9; B4 was emptied again.
    ASSERT_EQ(book.cells.size(), 3u);
    EXPECT_EQ(book.cells.at({2, 1}).text, "B3, written twice");
    EXPECT_EQ(book.cells.at({3, 3}).number, -42);
    EXPECT_EQ(book.cells.at({201, 23}).number, 9);
}

// The seams the export's tests rely on: a cell that fails on demand, and
// counts of cell writes and of applications.
TEST_F(Spreadsheet, ACellSetToFailFailsAloneAndEveryWriteIsCounted) {
    const int created = SpreadsheetApplicationsCreatedForTesting();
    Objects second;
    second.open();
    EXPECT_EQ(SpreadsheetApplicationsCreatedForTesting(), created + 1);
    EXPECT_EQ(CellWritesForTesting(), 0);

    // Only the write to row 1, column 2 (B1) fails; the writes on either side of it succeed.
    FailCellWriteForTesting(1, 2);
    EXPECT_EQ(setText(second.range, 1, 1, "kept"), 0);
    EXPECT_EQ(setText(second.range, 1, 2, "refused"), KESTO_ERR_ARG);
    EXPECT_EQ(setText(second.range, 2, 1, "row 2"), 0);
    FailCellWriteForTesting(0, 0);
    EXPECT_EQ(setCell(0, 1, 1, CA_VariantInt(1)), KESTO_ERR_BAD_HANDLE); // not a write
    // The refused write counts as one of the three; the call on handle 0 does not count.
    EXPECT_EQ(CellWritesForTesting(), 3);
    EXPECT_EQ(setText(second.range, 1, 3, "after"), 0);

    const FreexlBook book = saved(second.workbook);
    EXPECT_EQ(book.cells.size(), 3u);
    // The saved file has A1, A2 and C1, but no cell at B1 (0-based 0,1).
    EXPECT_EQ(book.cells.count({0, 1}), 0u);
    second.release();
}

// --- Value holders -----------------------------------------------------------

TEST(ValueHolders, TextsAreCopiedReplacedAndReleased) {
    char source[] = "first";
    VARIANT holder{};
    ASSERT_EQ(CA_VariantSetCString(&holder, source), 0);
    // Changing the source afterwards shows that the holder kept a copy.
    source[0] = 'X';
    EXPECT_EQ(holder.kind, CAVT_CSTRING);
    EXPECT_STREQ(holder.text, "first");
    ASSERT_EQ(CA_VariantSetCString(&holder, "second"), 0);    // the first text is freed
    // Setting a holder from its own text must copy before the old text is freed; the text stays
    // "second".
    ASSERT_EQ(CA_VariantSetCString(&holder, holder.text), 0); // its own text as the source
    EXPECT_STREQ(holder.text, "second");
    EXPECT_EQ(CA_VariantClear(&holder), 0);
    EXPECT_EQ(holder.kind, CAVT_EMPTY);
    EXPECT_EQ(holder.text, nullptr);
    // Clearing a holder that is already empty still succeeds.
    EXPECT_EQ(CA_VariantClear(&holder), 0);

    VARIANT number = CA_VariantInt(17);
    EXPECT_EQ(number.kind, CAVT_INT);
    EXPECT_EQ(number.integer, 17);
    EXPECT_EQ(CA_VariantSetCString(&number, "now text"), 0); // an integer holds no text to free
    CA_VariantClear(&number);
    EXPECT_EQ(CA_DefaultValueVariant().kind, CAVT_MISSING);
    EXPECT_EQ(CA_VariantSetCString(nullptr, "x"), KESTO_ERR_ARG);
    EXPECT_EQ(CA_VariantSetCString(&holder, nullptr), KESTO_ERR_ARG);
    EXPECT_EQ(CA_VariantClear(nullptr), KESTO_ERR_ARG);
}

// --- Saving ------------------------------------------------------------------

TEST_F(Spreadsheet, SaveFailureIsRefusedAndToldToTheOperator) {
    // A save into a missing folder fails, with ENOENT's text in the operator message.
    std::vector<std::pair<std::string, std::string>> failures = {
        {folder_.file("missing/book.xls"), std::strerror(ENOENT)},
    };
    if (geteuid() != 0) { // root writes into read-only folders
        fs::create_directory(folder_.file("read-only"));
        // Read and search permission only, so creating a file inside fails with EACCES.
        fs::permissions(folder_.file("read-only"), fs::perms::owner_read | fs::perms::owner_exec);
        failures.push_back({folder_.file("read-only/book.xls"), std::strerror(EACCES)});
    }
    for (const auto &[path, reason] : failures) {
        SCOPED_TRACE(path);
        ClearOperatorMessageForTesting();
        // Each failure returns KESTO_ERR_SAVE_FAILED, leaves no file, and names both the path and
        // the system's reason.
        EXPECT_EQ(saveAs(objects_.workbook, path), KESTO_ERR_SAVE_FAILED);
        EXPECT_FALSE(fs::exists(path));
        const std::string message = LastOperatorMessageForTesting();
        EXPECT_NE(message.find(path), std::string::npos) << message;
        EXPECT_NE(message.find(reason), std::string::npos) << message;
    }
}

TEST_F(Spreadsheet, SaveAsTakesAFileNameAndNoOtherArgument) {
    const std::string path = folder_.file("book.xls");
    VARIANT name = text(path.c_str()), empty = text("");
    const VARIANT m = CA_DefaultValueVariant();
    // A number as the name, an empty name, and any second argument (here 56) are all refused.
    // These argument errors create no file and give no operator message.
    EXPECT_EQ(saveAs(objects_.workbook, CA_VariantInt(1)), KESTO_ERR_ARG);
    EXPECT_EQ(saveAs(objects_.workbook, empty), KESTO_ERR_ARG);
    EXPECT_EQ(Excel_WorkbookSaveAs(objects_.workbook, nullptr, name, CA_VariantInt(56), m, m, m, m,
                                   1, m, m, m, m),
              KESTO_ERR_ARG);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(LastOperatorMessageForTesting(), "");
    CA_VariantClear(&name);
    CA_VariantClear(&empty);
}

TEST_F(Spreadsheet, ARelativeNameLandsInTheCurrentFolder) {
    const fs::path before = fs::current_path();
    // The relative name resolves against the current folder at save time; the old folder is
    // restored before the file is read back.
    fs::current_path(folder_.path());
    EXPECT_EQ(setText(objects_.range, 1, 1, "here"), 0);
    EXPECT_EQ(saveAs(objects_.workbook, std::string("05-13-2021.xls")), 0);
    fs::current_path(before);
    EXPECT_EQ(readWithFreexl(folder_.file("05-13-2021.xls")).cells.at({0, 0}).text, "here");
}

TEST_F(Spreadsheet, SavingOverAFileReplacesItWhole) {
    const std::string path = folder_.file("book.xls");
    // 100000 bytes of 0xAB. A smaller, readable file afterwards shows the old file was replaced
    // rather than written over in place.
    writeBytes(path, std::vector<std::uint8_t>(100000, 0xAB));
    ASSERT_EQ(setText(objects_.range, 1, 1, "new"), 0);
    ASSERT_EQ(saveAs(objects_.workbook, path), 0);
    const FreexlBook book = readWithFreexl(path);
    ASSERT_EQ(book.error, "");
    EXPECT_EQ(book.cells.at({0, 0}).text, "new");
    EXPECT_LT(fs::file_size(path), 100000u);
}

} // namespace

// --- How cells are shown -------------------------------------------------------

namespace {

// Returns 0, with a failed expectation, when the address is refused.
CAObjHandle rangeAt(CAObjHandle worksheet, const char *address) {
    CAObjHandle range = 0;
    VARIANT holder = text(address);
    EXPECT_EQ(Excel_WorksheetRange(worksheet, nullptr, holder, CA_DefaultValueVariant(), &range),
              0);
    CA_VariantClear(&holder);
    return range;
}

} // namespace

// Formats given to a range before its values are typed stay with the cells;
// texts become what a spreadsheet makes of them; each sum adds its own row.
TEST_F(Spreadsheet, FormatsStayWithTheCellsAndSumsAddTheirOwnRow) {
    // The formats go on B2:C3 and the sum on D2:D3 before any value is typed. Through the export's
    // range, 2,2 is B2 (0-based 1,1) and 3,2 is B3 (2,1).
    const CAObjHandle scores = rangeAt(objects_.worksheet, "B2:C3");
    const CAObjHandle totals = rangeAt(objects_.worksheet, "D2:D3");
    EXPECT_EQ(Excel_SetProperty(scores, nullptr, Excel_RangeNumberFormat, "0.0"), 0);
    EXPECT_EQ(Excel_SetProperty(scores, nullptr, Excel_RangeBoxed, true), 0);
    // One formula set on two rows: D2 adds B2:C2, and D3 adds its own row, B3:C3.
    EXPECT_EQ(Excel_SetProperty(totals, nullptr, Excel_RangeFormula, "=sum(B2:C2)"), 0);
    EXPECT_EQ(Excel_SetProperty(totals, nullptr, Excel_RangeColumnWidth, 12), 0);
    EXPECT_EQ(setText(objects_.range, 2, 2, "7.5"), 0);
    EXPECT_EQ(setText(objects_.range, 2, 3, "8.25"), 0);
    EXPECT_EQ(setText(objects_.range, 3, 2, "not scored"), 0);
    EXPECT_EQ(setText(objects_.range, 1, 1, "2026/12/6"), 0); // no format of its own
    EXPECT_EQ(setText(objects_.range, 1, 2, "9:5:3"), 0);
    CA_DiscardObjHandle(scores);
    CA_DiscardObjHandle(totals);

    const std::string path = folder_.file("formats.xls");
    ASSERT_EQ(saveAs(objects_.workbook, path), 0);
    const XlrdBook book = readWithXlrd(path);
    ASSERT_EQ(book.error, "");
    EXPECT_TRUE(book.warnings.empty());
    const ReadCell &scored = book.cells.at({1, 1});
    EXPECT_EQ(scored.kind, ReadKind::Number);
    EXPECT_EQ(scored.number, 7.5);
    EXPECT_EQ(scored.numberFormat, "0.0");
    EXPECT_TRUE(scored.boxed);
    EXPECT_EQ(book.cells.at({2, 1}).kind, ReadKind::Text);
    EXPECT_EQ(book.cells.at({2, 2}).kind, ReadKind::Blank) << "a formatted empty cell stays";
    // D2 holds 7.5 + 8.25 = 15.75; D3 holds 0, since B3 holds the text "not scored" and C3 holds
    // nothing.
    EXPECT_EQ(book.cells.at({1, 3}).number, 15.75) << "row 2's sum, as written";
    EXPECT_EQ(book.cells.at({2, 3}).number, 0) << "row 3's sum: a text counts as nothing";
    // A width of 12 characters is stored as 12 * 256 = 3072.
    EXPECT_EQ(book.widths.at(3), 12 * 256);
    // The texts without a format of their own become a date and a time, with these formats.
    EXPECT_EQ(book.cells.at({0, 0}).kind, ReadKind::Date);
    EXPECT_EQ(book.cells.at({0, 0}).numberFormat, "yyyy-mm-dd");
    EXPECT_EQ(book.cells.at({0, 1}).numberFormat, "hh:mm:ss");
}

// Each property belongs to one kind of object and takes only sound values;
// a refusal changes nothing.
TEST_F(Spreadsheet, PropertiesTakeTheirOwnObjectAndSoundValuesOnly) {
    const CAObjHandle range = rangeAt(objects_.worksheet, "A1:B2");
    const CAObjHandle worksheet = objects_.worksheet;
    // Properties set on another kind of object fail with KESTO_ERR_BAD_HANDLE; out-of-range or
    // wrongly typed values fail with KESTO_ERR_ARG. Each status is taken as the initializer runs
    // and checked afterwards.
    const struct {
        const char *label;
        HRESULT status;
        HRESULT expected;
    } calls[] = {
        {"bold on a worksheet", Excel_SetProperty(worksheet, nullptr, Excel_RangeFontBold, true),
         KESTO_ERR_BAD_HANDLE},
        {"landscape on a range", Excel_SetProperty(range, nullptr, Excel_PageLandscape, true),
         KESTO_ERR_BAD_HANDLE},
        {"frozen rows on a range", Excel_SetProperty(range, nullptr, Excel_WorksheetFrozenRows, 1),
         KESTO_ERR_BAD_HANDLE},
        {"a footer on a range", Excel_SetProperty(range, nullptr, Excel_PageCenterFooter, "&P"),
         KESTO_ERR_BAD_HANDLE},
        {"width 0", Excel_SetProperty(range, nullptr, Excel_RangeColumnWidth, 0), KESTO_ERR_ARG},
        {"width 256", Excel_SetProperty(range, nullptr, Excel_RangeColumnWidth, 256),
         KESTO_ERR_ARG},
        {"frozen -1", Excel_SetProperty(worksheet, nullptr, Excel_WorksheetFrozenRows, -1),
         KESTO_ERR_ARG},
        {"another formula", Excel_SetProperty(range, nullptr, Excel_RangeFormula, "=AVERAGE(C1)"),
         KESTO_ERR_ARG},
        {"a sum past the sheet",
         Excel_SetProperty(range, nullptr, Excel_RangeFormula, "=SUM(IV65536)"), KESTO_ERR_ARG},
        {"no format", Excel_SetProperty(range, nullptr, Excel_RangeNumberFormat, ""),
         KESTO_ERR_ARG},
        {"title rows from row 2",
         Excel_SetProperty(worksheet, nullptr, Excel_PagePrintTitleRows, "$2:$3"), KESTO_ERR_ARG},
        {"a long footer",
         Excel_SetProperty(worksheet, nullptr, Excel_PageCenterFooter,
                           std::string(256, 'x').c_str()),
         KESTO_ERR_ARG},
        {"a Boolean width", Excel_SetProperty(range, nullptr, Excel_RangeColumnWidth, true),
         KESTO_ERR_ARG},
    };
    for (const auto &call : calls)
        EXPECT_EQ(call.status, call.expected) << call.label;
    CA_DiscardObjHandle(range);

    const std::string path = folder_.file("refused.xls");
    ASSERT_EQ(saveAs(objects_.workbook, path), 0);
    const XlrdBook book = readWithXlrd(path);
    ASSERT_EQ(book.error, "");
    // Nothing refused reached the file: it has no cells, widths, frozen rows or names, so the
    // refused title rows left no name either.
    EXPECT_TRUE(book.cells.empty()) << "nothing was formatted";
    EXPECT_TRUE(book.widths.empty());
    EXPECT_EQ(book.frozenRows, 0);
    EXPECT_TRUE(book.names.empty());
}
