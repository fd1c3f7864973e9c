/*
 * Checks how log files are named, appended to and held back when writes fail, by running the
 * program several times in a temporary working folder. Each run resets program state, picks the
 * day's first free name with ChooseFirstLogFile and appends once, so only the files on disk carry
 * over between runs. MoveLogFileToNewDate ends the old file with a closing line and switches to
 * the new date's file. FileSizeLimit scopes act as a full disk, and the expected contents show
 * that failed bytes wait in order until a later append succeeds.
 */
#include "logfile.h"
#include "logwriter_p.h"

#include "file_size_limit.h"
#include "program_fixture.h"
#include "programstate.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// Each test works inside its own TempFolder: SetUp notes the current folder before entering it,
// and TearDown returns there, so log names can stay relative.
class LogFile : public ::testing::Test {
protected:
    void SetUp() override {
        char here[4096];
        ASSERT_NE(getcwd(here, sizeof here), nullptr);
        previous_ = here;
        ASSERT_EQ(chdir(folder_.path().c_str()), 0);
        ResetProgramState();
    }
    void TearDown() override { ASSERT_EQ(chdir(previous_.c_str()), 0); }

    // One run of the program: its first data, then its exit.
    std::string run(const char *date, const std::string &bytes) {
        // Resetting first makes each call act as a fresh program start.
        ResetProgramState();
        ChooseFirstLogFile(date);
        EXPECT_TRUE(AppendToLogFile(bytes.data(), static_cast<int>(bytes.size())));
        return Log_file_path;
    }

    TempFolder folder_;
    std::string previous_;
};

// The path is padded with spaces to 17 characters, the length of the longest name:
// "05-13-2021.txt" is 14 characters plus three spaces.
TEST_F(LogFile, RunsOfADateTakeTheNextFreeName) {
    EXPECT_EQ(run("05-13-2021", "first"), "05-13-2021.txt   ");
    EXPECT_EQ(run("05-13-2021", "second"), "05-13-2021I.txt  ");
    EXPECT_EQ(run("05-13-2021", "third"), "05-13-2021II.txt ");
    EXPECT_EQ(run("05-13-2021", "fourth"), "05-13-2021III.txt");
    EXPECT_EQ(New_file, 0);
    EXPECT_EQ(std::string(TodayStr), "05-13-2021");
    EXPECT_EQ(ReadWholeFile("05-13-2021.txt"), "first");
    EXPECT_EQ(ReadWholeFile("05-13-2021II.txt"), "third");
}

// Names already on disk are skipped, and once all four exist the last one is appended to rather
// than replaced.
TEST_F(LogFile, NoExistingFileIsEverTruncated) {
    WriteWholeFile("05-13-2021.txt", "old 14");
    WriteWholeFile("05-13-2021I.txt", "old 15");
    EXPECT_EQ(run("05-13-2021", "new"), "05-13-2021II.txt ") << "14 and 15 exist: 16";
    WriteWholeFile("05-13-2021III.txt", "old 17");
    EXPECT_EQ(run("05-13-2021", "+more"), "05-13-2021III.txt") << "all four taken";
    EXPECT_EQ(ReadWholeFile("05-13-2021III.txt"), "old 17+more");
    EXPECT_EQ(ReadWholeFile("05-13-2021.txt"), "old 14");
    EXPECT_EQ(ReadWholeFile("05-13-2021I.txt"), "old 15");
}

TEST_F(LogFile, DateChangeClosesTheOldFileAndAppendsToAnExistingNewOne) {
    WriteWholeFile("05-14-2021.txt", "kept");
    run("05-13-2021", "before midnight");
    MoveLogFileToNewDate("00:00:07", "05-14-2021");
    ASSERT_TRUE(AppendToLogFile("after", 5));
    // The closing line is two spaces, the time, two spaces, the new date and a newline.
    EXPECT_EQ(ReadWholeFile("05-13-2021.txt"), "before midnight  00:00:07  05-14-2021\n");
    EXPECT_EQ(ReadWholeFile("05-14-2021.txt"), "keptafter");
    EXPECT_EQ(std::string(Log_file_path), "05-14-2021.txt   ");
    EXPECT_EQ(std::string(TodayStr), "05-14-2021");
}

TEST_F(LogFile, FullDiskKeepsEveryByteUntilItCanWrite) {
    run("05-13-2021", "one,");
    {
        // With files capped at 6 bytes, "one," (4) plus "two," (4) would pass the cap, so both
        // appends fail and the 4 + 6 = 10 bytes wait.
        FileSizeLimit full(6);
        EXPECT_FALSE(AppendToLogFile("two,", 4));
        EXPECT_FALSE(AppendToLogFile("three,", 6));
        EXPECT_NE(std::string(LogFileProblem()).find("05-13-2021.txt"), std::string::npos)
            << LogFileProblem();
        EXPECT_EQ(LogFileBytesWaiting(), 10);
        EXPECT_EQ(ReadWholeFile("05-13-2021.txt"), "one,") << "a partial write is taken back";
    }
    EXPECT_TRUE(AppendToLogFile("four", 4));
    EXPECT_EQ(ReadWholeFile("05-13-2021.txt"), "one,two,three,four");
    EXPECT_STREQ(LogFileProblem(), "");
}

TEST_F(LogFile, ClosingLineWaitsBehindKeptBytes) {
    run("05-13-2021", "one,");
    {
        FileSizeLimit full(4);
        EXPECT_FALSE(AppendToLogFile("two", 3));
        // The closing line queues behind the waiting "two", so it lands after it once the cap
        // lifts.
        MoveLogFileToNewDate("00:00:01", "05-14-2021");
        EXPECT_FALSE(AppendToLogFile("next day", 8));
    }
    EXPECT_TRUE(AppendToLogFile("!", 1));
    EXPECT_EQ(ReadWholeFile("05-13-2021.txt"), "one,two  00:00:01  05-14-2021\n");
    EXPECT_EQ(ReadWholeFile("05-14-2021.txt"), "next day!");
}

TEST_F(LogFile, AFileThatCannotBeWrittenHoldsUpOnlyItself) {
    run("05-13-2021", "a");
    std::filesystem::remove("05-13-2021.txt");
    std::filesystem::create_directory("05-13-2021.txt"); // in the way of every write
    EXPECT_FALSE(AppendToLogFile("b", 1));
    MoveLogFileToNewDate("00:00:01", "05-14-2021");
    // The append reports failure while any bytes still wait, even though the new date's file was
    // written.
    EXPECT_FALSE(AppendToLogFile("c", 1)) << "the old file's bytes still wait";
    EXPECT_EQ(ReadWholeFile("05-14-2021.txt"), "c") << "the new date's file goes ahead";
    std::filesystem::remove("05-13-2021.txt");
    EXPECT_TRUE(AppendToLogFile("d", 1));
    EXPECT_EQ(ReadWholeFile("05-13-2021.txt"), "b  00:00:01  05-14-2021\n");
    EXPECT_EQ(ReadWholeFile("05-14-2021.txt"), "cd");
}

} // namespace
