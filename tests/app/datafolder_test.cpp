// Data folder…: where log files and workbooks go, through the real panel.
#include "logfile.h"
#include "program_fixture.h"
#include "programstate.h"

#include "clockfiles.h"
#include "panel.h"
#include "panel_ids.h"
#include "settings.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

class DataFolder : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // As main does at start.
        char holder[300] = {};
        ASSERT_EQ(LockDataFolder(".", holder, sizeof holder), 0) << holder;
        start_ = fs::current_path().string();
    }

    std::string remembered() const {
        char folder[kPathSize] = {};
        return GetSettingText("files/dataFolder", folder) == 1 ? folder : "";
    }

    // Presses Data folder… and answers the dialog with `folder`.
    void choose(const std::string &folder) {
        SetFolderSelectAnswerForTesting(folder, 1);
        ASSERT_EQ(press(PANEL_DATA_FOLDER_SET), 0);
    }

    // Nothing moved: the folder, its lock, the panel and the setting.
    void expectUnchanged() {
        EXPECT_EQ(fs::current_path().string(), start_);
        EXPECT_TRUE(fs::exists(start_ + "/kesto.lock"));
        EXPECT_EQ(remembered(), "");
        EXPECT_EQ(text(PANEL_DATA_FOLDER), "");
    }

    std::string start_;
};

// The log file in use is finished where it is, with its closing line; the
// next data starts a file of its own in the new folder.
TEST_F(DataFolder, ANewNestedFolderIsMadeLockedAndKeptAndTakesTheNextLog) {
    SetClockForTesting(2026, 12, 6, 9, 30, 0);
    ChooseFirstLogFile("12-06-2026");
    ASSERT_TRUE(AppendToLogFile("Data:000\r\n", 10));
    const std::string moved = folder_.file("lab/line 2/data");

    choose(moved);
    EXPECT_EQ(fs::current_path().string(), moved);
    EXPECT_EQ(text(PANEL_DATA_FOLDER), moved);
    EXPECT_EQ(text(PANEL_MESSAGE), "New log files and workbooks go to " + moved + ".");
    EXPECT_EQ(remembered(), moved);
    EXPECT_TRUE(fs::exists(moved + "/kesto.lock"));
    EXPECT_FALSE(fs::exists(start_ + "/kesto.lock")) << "the old folder is let go";
    char holder[300] = {};
    EXPECT_EQ(LockDataFolder(start_.c_str(), holder, sizeof holder), 0) << holder;
    EXPECT_EQ(ReadWholeFile(start_ + "/12-06-2026.txt"), "Data:000\r\n  09:30:00  12-06-2026\n");

    ChooseFirstLogFile("12-06-2026");
    ASSERT_TRUE(AppendToLogFile("Data:001\r\n", 10));
    EXPECT_EQ(ReadWholeFile(moved + "/12-06-2026.txt"), "Data:001\r\n");
    EXPECT_EQ(ReadWholeFile(start_ + "/12-06-2026.txt"), "Data:000\r\n  09:30:00  12-06-2026\n");
}

// A path under a regular file can be made by no one, root included.
TEST_F(DataFolder, AFolderThatCannotBeMadeOrIsInUseIsRefusedAndNothingChanges) {
    WriteWholeFile(folder_.file("plain"), "not a folder");
    const std::string taken = folder_.file("taken");
    fs::create_directories(taken);
    char holder[300] = {};
    ASSERT_EQ(LockDataFolder(taken.c_str(), holder, sizeof holder), 0);
    const struct {
        std::string folder;
        std::string begins, ends;
    } cases[] = {
        {folder_.file("plain/data"),
         "The data folder was not changed: " + folder_.file("plain/data") + " cannot be made (",
         "Not a directory)."},
        {taken, "The data folder was not changed: another Kesto program (",
         " is using " + taken + "."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.folder);
        choose(c.folder);
        const std::string said = text(PANEL_MESSAGE);
        EXPECT_TRUE(said.starts_with(c.begins) && said.ends_with(c.ends)) << said;
        expectUnchanged();
    }
    EXPECT_FALSE(fs::exists(folder_.file("plain/data")));
}

TEST_F(DataFolder, IsNotChangedWhileADownloadArrives) {
    Connected_flag = 1;
    std::memcpy(read_Size_data, "Data:005\r\n", 10);
    size_CNT = 10;
    Receive_Line = 2;
    choose(folder_.file("elsewhere"));
    EXPECT_EQ(text(PANEL_MESSAGE), "The data folder was not changed: a download is arriving. "
                                   "Choose it again once all its records are in.");
    EXPECT_FALSE(fs::exists(folder_.file("elsewhere")));
    expectUnchanged();
}

// Read file… starts where the operator last found a file, in this run and
// the next (the setting outlives the run).
TEST_F(DataFolder, ReadFileStartsInTheFolderOfTheFileLastChosen) {
    const std::string older = folder_.file("archive/2025");
    fs::create_directories(older);
    WriteWholeFile(older + "/01-02-2025.txt", "Data:000\r\n");
    SetFileSelectAnswerForTesting(older + "/01-02-2025.txt", 1);
    ASSERT_EQ(press(PANEL_READ_FILE), 0);
    EXPECT_EQ(LastFileSelectDirectoryForTesting(), "") << "nothing remembered yet";
    char kept[kPathSize] = {};
    EXPECT_EQ(GetSettingText("files/readFolder", kept), 1);
    EXPECT_EQ(std::string(kept), older);
    ASSERT_EQ(press(PANEL_READ_FILE), 0);
    EXPECT_EQ(LastFileSelectDirectoryForTesting(), older);
}

} // namespace
