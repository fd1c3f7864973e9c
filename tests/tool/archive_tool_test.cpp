// kesto-archive, started as a shell starts it, in a data folder of its own.
#include "analyser_records.h"
#include "child_process.h"
#include "file_bytes.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A download of `records` whole-bean readings of one day, one second apart.
std::string download(int records, const std::string &date) {
    // Room for three digits and the terminator; %03d pads the count, so 30 becomes "030" and 5
    // becomes "005".
    char count[8];
    std::snprintf(count, sizeof count, "%03d", records);
    std::string bytes = CountHeader(count);
    for (int number = 1; number <= records; ++number)
        bytes +=
            AnalyserRecord(number, "65.3", "Whole Bean", date,
                           "09:00:" + std::string(number < 10 ? "0" : "") + std::to_string(number));
    return bytes;
}

// Each test gets its own data folder, used as the tool's working directory, and its own empty
// configuration folder, so runs never share an archive.
class ArchiveTool : public testing::Test {
protected:
    ChildRun run(const std::vector<std::string> &arguments) const {
        std::vector<std::string> command = {KESTO_ARCHIVE_EXE};
        command.insert(command.end(), arguments.begin(), arguments.end());
        // XDG_CONFIG_HOME points at the empty configuration folder, so no setting from outside the
        // test can move the archive.
        return RunChild(command, {data_.path(), {{"XDG_CONFIG_HOME", config_.path()}}, {}}, 60000);
    }
    // Output of runs that get as far as the archive starts with this line, which names the file in
    // the data folder.
    std::string archiveLine() const {
        return "Archive: " + data_.file("kesto-archive.sqlite") + "\n";
    }

    TempFolder data_;
    TempFolder config_; // no setting: the archive is the file in the data folder
};

TEST_F(ArchiveTool, TellsForEachFileWhatWasNewAndWhatItHeld) {
    fs::create_directory(data_.file("old"));
    WriteWholeFile(data_.file("old/12-05-2026.txt"), download(30, "2026/12/05"));
    WriteWholeFile(data_.file("12-06-2026.txt"), download(50, "2026/12/06"));

    // Paths are reported as they were given, relative to the working folder, and in the order they
    // were named.
    ChildRun first = run({"old/12-05-2026.txt", "12-06-2026.txt"});
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, archiveLine() + "old/12-05-2026.txt: 30 new, 0 already held\n"
                                         "12-06-2026.txt: 50 new, 0 already held\n");
    EXPECT_EQ(first.err, "");

    // This run names the files in the other order and puts one after "--". Every record is already
    // held, so nothing is new.
    ChildRun again = run({"12-06-2026.txt", "--", "old/12-05-2026.txt"});
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out, archiveLine() + "12-06-2026.txt: 0 new, 50 already held\n"
                                         "old/12-05-2026.txt: 0 new, 30 already held\n");
}

TEST_F(ArchiveTool, AFileThatCannotBeReadFailsAlone) {
    WriteWholeFile(data_.file("12-06-2026.txt"), download(5, "2026/12/06"));
    // The unreadable file is reported on standard error and makes the status 1. The readable file
    // named after it is still archived.
    ChildRun result = run({"missing.txt", "12-06-2026.txt"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, archiveLine() + "12-06-2026.txt: 5 new, 0 already held\n");
    EXPECT_EQ(result.err, "kesto-archive: Cannot read missing.txt: No such file or directory; "
                          "nothing was added.\n");
}

// The damaged file is named and kept; --rebuild fills a new archive from the
// log files of the folder, oldest first.
TEST_F(ArchiveTool, ADamagedArchiveIsSetAsideAndRebuilt) {
    WriteWholeFile(data_.file("01-02-2027.txt"), download(7, "2027/01/02"));
    WriteWholeFile(data_.file("12-31-2026.txt"), download(3, "2026/12/31"));
    // Plain text where the archive should be makes opening it fail.
    WriteWholeFile(data_.file("kesto-archive.sqlite"), "not an archive");

    ChildRun damaged = run({"12-31-2026.txt"});
    EXPECT_EQ(damaged.status, 1);
    EXPECT_EQ(damaged.out, archiveLine());
    EXPECT_NE(damaged.err.find("kesto-archive.sqlite: damaged (not an SQLite database)"),
              std::string::npos)
        << damaged.err;
    // The set-aside name carries a suffix after ".damaged-", so it is found by prefix rather than
    // by exact name.
    std::vector<fs::path> aside;
    for (const auto &entry : fs::directory_iterator(data_.path()))
        if (entry.path().filename().string().starts_with("kesto-archive.sqlite.damaged-"))
            aside.push_back(entry.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadWholeFile(aside[0]), "not an archive");
    EXPECT_NE(damaged.err.find("set aside as " + aside[0].string()), std::string::npos)
        << damaged.err;

    // With no files named, --rebuild reads the folder's log files. 12-31-2026 comes out before
    // 01-02-2027, so the order follows the date, not the file name.
    ChildRun rebuilt = run({"--rebuild"});
    EXPECT_EQ(rebuilt.status, 0) << rebuilt.err;
    EXPECT_EQ(rebuilt.out, archiveLine() + "12-31-2026.txt: 3 new, 0 already held\n"
                                           "01-02-2027.txt: 7 new, 0 already held\n");
}

TEST_F(ArchiveTool, AWrongCommandLineIsRefusedAndTouchesNothing) {
    // Each case pairs a command line with the message the tool must give for it. The why text also
    // labels any failure through SCOPED_TRACE.
    const struct {
        std::vector<std::string> arguments;
        const char *why;
    } cases[] = {
        {{}, "no log file named"},
        {{"--bogus", "12-06-2026.txt"}, "unknown option --bogus"},
        {{"--rebuild", "12-06-2026.txt"},
         "--rebuild takes the log files of the current folder: name none"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        ChildRun result = run(c.arguments);
        // Status 2 marks a refused command line, as distinct from the 1 that a failed file gives.
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err,
                  std::string("kesto-archive: ") + c.why + "\nTry 'kesto-archive --help'.\n");
    }
    // This is checked after all the cases, so none of the refused runs may have left an archive or
    // any other file behind.
    EXPECT_TRUE(fs::is_empty(data_.path())) << "no archive was made";
}

} // namespace
