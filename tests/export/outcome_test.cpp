// What the status line says after an export, and the folder it leads to.
#include "programstate.h"
#include "reader.h"

#include "program_fixture.h"

#include "panel.h"
#include "panel_ids.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr char kLog[] = "Data:001\r\n"
                        "NO001 Date:2026/12/06 Time:09:05:03 Colour on: 65.3 Ground        \r\n";

class ExportOutcome : public ProgramTest {
protected:
    // Writes a one-record log at `name`, reads it and presses Export.
    void exportLog(const std::string &name) {
        if (fs::path(name).has_parent_path())
            fs::create_directories(fs::path(name).parent_path());
        WriteWholeFile(name, kLog);
        char path[kPathSize] = {};
        std::strcpy(path, name.c_str());
        ReadFileAndPlot(path);
        ASSERT_EQ(Read_file_downloads.size(), 1u);
        ASSERT_EQ(Read_file_downloads[0].records, 1);
        SetCtrlAttribute(mainPanel, PANEL_SAVE_DATA, ATTR_DIMMED, 0);
        ASSERT_EQ(press(PANEL_SAVE_DATA), 0);
    }
};

// The hand-off to the spreadsheet program is the desktop's; when it starts
// none, the operator learns it instead of waiting for a window.
TEST_F(ExportOutcome, TheStatusLineNamesTheWholePathAndWhetherASpreadsheetOpenedIt) {
    const struct {
        bool started;
        const char *after;
    } cases[] = {{true, "."}, {false, "; no spreadsheet program could be started to open it."}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.started);
        FakeSpreadsheetHandOffForTesting(c.started);
        const std::string workbook = fs::current_path() / (c.started ? "a.xls" : "b.xls");
        exportLog(c.started ? "a.txt" : "b.txt"); // relative, as after a download
        EXPECT_EQ(LastHandedWorkbookForTesting(), workbook);
        EXPECT_EQ(text(PANEL_MESSAGE), "The cupping sheet was saved as " + workbook + c.after);
    }
}

TEST_F(ExportOutcome, OpenFolderShowsTheFolderOfTheWorkbookJustSaved) {
    EXPECT_LT(press(PANEL_OPEN_FOLDER), 0) << "dimmed until a workbook is saved";
    const std::string lab = folder_.file("lab/2026");
    exportLog(lab + "/12-06-2026.txt");
    ASSERT_FALSE(dimmed(PANEL_OPEN_FOLDER));
    ASSERT_EQ(press(PANEL_OPEN_FOLDER), 0);
    EXPECT_EQ(LastOpenedFolderForTesting(), lab);

    SetFolderOpenAnswerForTesting(false);
    ASSERT_EQ(press(PANEL_OPEN_FOLDER), 0);
    EXPECT_EQ(LastOpenedFolderForTesting(), lab);
    EXPECT_EQ(text(PANEL_MESSAGE),
              "No file manager could be started to show the folder " + lab + ".");
}

// A log file that cannot be written is about received bytes: its message
// stays in view over the export's.
TEST_F(ExportOutcome, ALogWriteProblemStaysInTheStatusLine) {
    const std::string problem = "Cannot write the log file 12-06-2026.txt (No space left on "
                                "device). 80 bytes are kept and will be written as soon as "
                                "possible.";
    SetCtrlVal(mainPanel, PANEL_MESSAGE, problem.c_str());
    Log_problem_shown = 1;
    exportLog("c.txt");
    EXPECT_TRUE(fs::exists("c.xls"));
    EXPECT_EQ(text(PANEL_MESSAGE), problem);
}

} // namespace
