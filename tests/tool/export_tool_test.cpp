// kesto-export, started as a shell starts it, against the export button.
#include "exportframe.h"
#include "reader.h"

#include "panel.h"
#include "panel_ids.h"

#include "analyser_records.h"
#include "child_process.h"
#include "program_fixture.h"
#include "readback.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kTool = KESTO_EXPORT_EXE;

// One record as the analyser sends it, 64 bytes:
//   NO002 Date:2021/05/13 Time:07:06:41 Colour on:71.0 Ground        \r\n
std::string record(int number, const char *value, const char *form, const char *time) {
    char line[80];
    std::snprintf(line, sizeof line, "NO%03d Date:2021/05/13 Time:%s Colour on:%s %s", number, time,
                  value, form);
    std::string text = line;
    text.resize(62, ' ');
    return text + "\r\n";
}

// A log file as the program keeps it: five records announced, record 4 lost
// on the way (its row stays at zeros), every form once, then the closing line.
std::string logFile() {
    return "Data:005\r\n" + record(1, "65.3", "Whole Bean", "07:05:59") +
           record(2, "71.0", "Ground", "07:06:41") + record(3, "58.4", "No_form", "07:07:02") +
           record(5, "102.7", "Whole Bean", "07:09:30") + "08:00:00 05-13-2021\r\n";
}
constexpr int kAnnounced = 5;

void placeLog(const std::string &path) {
    fs::create_directories(fs::path(path).parent_path());
    WriteWholeFile(path, logFile());
}

using ToolRun = ChildRun;

// Runs `command` (the tool, maybe behind a user switch) with the given
// working folder.
ToolRun runCommand(const std::string &workingFolder, const std::vector<std::string> &command) {
    return RunChild(command, {workingFolder, {}, {}}, 60000);
}

ToolRun runTool(const std::string &workingFolder, const std::vector<std::string> &arguments) {
    std::vector<std::string> command = {kTool};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return runCommand(workingFolder, command);
}

// Every cell, one per line, so that a difference shows where it is.
std::string cellsText(const FreexlBook &book) {
    std::ostringstream text;
    text << "sheet " << book.sheetName << ", " << book.rows << "x" << book.columns << "\n";
    for (const auto &[place, cell] : book.cells) {
        text << place.first << "," << place.second << ": ";
        if (cell.isText)
            text << '"' << cell.text << "\"\n";
        else
            text << cell.number << "\n";
    }
    return text.str();
}

std::string withoutTxt(const std::string &path) {
    return path.substr(0, path.size() - 4);
}

using ExportTool = ProgramTest;

// The same log file, at the same place relative to two folders, exported by
// the tool in one and by the button (the fixture's current folder) in the
// other. The path's form decides the worksheet name, so each form is tried.
TEST_F(ExportTool, WritesTheWorkbookTheExportButtonWrites) {
    struct Case {
        std::string path;
        bool absolute;
        std::string sheetName;
    };
    const Case cases[] = {
        {"05-13-2021.txt", false, "05-13-2021"},
        {"Kesto_APP/05-14-2021II.txt", false, "05-14-2021II"}, // named after the part behind _APP
        {"logs/05-15-2021.txt", true, "Sheet1"}, // a name with '/' is refused, the default stays
        {"05-16-2021.TXT", false, "05-16-2021"}, // the ending in any case
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        TempFolder toolFolder;
        placeLog(toolFolder.file(c.path));
        placeLog(folder_.file(c.path));

        const std::string argument = c.absolute ? toolFolder.file(c.path) : c.path;
        const ToolRun run = runTool(toolFolder.path(), {argument});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, argument + ": 5 records -> " + withoutTxt(argument) + ".xls\n");

        char path[kPathSize] = {};
        const std::string buttonPath = c.absolute ? folder_.file(c.path) : c.path;
        std::strncpy(path, buttonPath.c_str(), sizeof path - 1);
        ReadFileAndPlot(path);
        SAVE_DATA(mainPanel, PANEL_SAVE_DATA, EVENT_COMMIT, nullptr, 0, 0);

        const FreexlBook button = readWithFreexl(folder_.file(withoutTxt(c.path) + ".xls"));
        const FreexlBook tool = readWithFreexl(toolFolder.file(withoutTxt(c.path) + ".xls"));
        ASSERT_EQ(button.error, "");
        ASSERT_EQ(tool.error, "");
        // Known answers, so that two empty sheets cannot pass as equal.
        EXPECT_EQ(button.sheetName, c.sheetName);
        EXPECT_EQ(button.rows, 1u + kAnnounced);
        EXPECT_EQ(button.cells.at({5, 3}).number, 102.7);
        EXPECT_EQ(cellsText(tool), cellsText(button));
        const XlrdBook strict = readWithXlrd(toolFolder.file(withoutTxt(c.path) + ".xls"));
        EXPECT_EQ(strict.error, "");
        EXPECT_TRUE(strict.warnings.empty());
        EXPECT_EQ(strict.rows, 1 + kAnnounced);
    }
}

// A run appends every download to the same log file: after 400 downloads of
// 200 records (about 5 MB), the five-record download at the end is the one
// exported.
TEST(ExportToolLongLog, ExportsTheLastDownloadOnly) {
    std::string earlier = "Data:200\r\n";
    for (int n = 1; n <= 200; ++n)
        earlier += record(n, "50.0", "Ground", "06:00:00");
    std::string log;
    for (int d = 0; d < 400; ++d)
        log += earlier;
    log += logFile();
    TempFolder folder;
    WriteWholeFile(folder.file("05-13-2021.txt"), log);

    const ToolRun run = runTool(folder.path(), {"05-13-2021.txt"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "05-13-2021.txt: 5 records -> 05-13-2021.xls\n");
    const FreexlBook book = readWithFreexl(folder.file("05-13-2021.xls"));
    ASSERT_EQ(book.error, "");
    EXPECT_EQ(book.rows, 1u + kAnnounced);
    EXPECT_EQ(book.cells.at({1, 3}).number, 65.3);
    EXPECT_EQ(book.cells.at({5, 3}).number, 102.7);
}

// A line of `err` that names `name` and gives `reason`.
bool reported(const std::string &err, const std::string &name, const std::string &reason) {
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(name) != std::string::npos && line.find(reason) != std::string::npos)
            return true;
    }
    return false;
}

bool exported(const std::string &workbook) {
    const FreexlBook book = readWithFreexl(workbook);
    return book.error.empty() && book.rows == 1u + kAnnounced;
}

// Files that cannot be exported, between two that can: each is reported on
// its own line and the export goes on. The workbook that cannot be written
// has a folder in its place, which the save cannot replace whoever runs it.
TEST(ExportToolFailures, ReportsEachBadFileAndExportsTheOthers) {
    TempFolder folder;
    placeLog(folder.file("05-13-2021.txt"));
    placeLog(folder.file("05-14-2021.txt"));
    placeLog(folder.file("05-15-2021.txt"));
    fs::create_directory(folder.file("05-15-2021.xls"));
    fs::create_directory(folder.file("05-16-2021.txt"));
    placeLog(folder.file("notes.log"));
    const std::string tooLong = std::string(260, 'a') + ".txt";

    struct Failure {
        std::string argument;
        std::string name; // what the message must name
        std::string reason;
    };
    const Failure failures[] = {
        {"05-12-2021.txt", "05-12-2021.txt", "No such file or directory"},
        {"05-16-2021.txt", "05-16-2021.txt", "Is a directory"},
        {"05-15-2021.txt", "05-15-2021.xls", "Is a directory"},
        {"notes.log", "notes.log", "not a log file"},
        {tooLong, tooLong, "longer than 259 bytes"},
    };
    std::vector<std::string> arguments = {"05-13-2021.txt"};
    for (const Failure &failure : failures)
        arguments.push_back(failure.argument);
    arguments.push_back("05-14-2021.txt");

    const ToolRun run = runTool(folder.path(), arguments);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "05-13-2021.txt: 5 records -> 05-13-2021.xls\n"
                       "05-14-2021.txt: 5 records -> 05-14-2021.xls\n");
    for (const Failure &failure : failures)
        EXPECT_TRUE(reported(run.err, failure.name, failure.reason))
            << failure.argument << " not reported in:\n"
            << run.err;
    EXPECT_TRUE(exported(folder.file("05-13-2021.xls")));
    EXPECT_TRUE(exported(folder.file("05-14-2021.xls")));
    EXPECT_FALSE(fs::exists(folder.file(".xls")))
        << "notes.log must not become a nameless workbook";
}

// Cuppers fill the exported sheet in: a workbook already there is kept and
// reported unless --force is given, and the other files are exported.
TEST(ExportToolFailures, KeepsAnExistingWorkbookUnlessForced) {
    TempFolder folder;
    placeLog(folder.file("05-13-2021.txt"));
    placeLog(folder.file("05-14-2021.txt"));
    const std::string scored = "the cuppers' scores";
    WriteWholeFile(folder.file("05-13-2021.xls"), scored);

    const ToolRun kept = runTool(folder.path(), {"05-13-2021.txt", "05-14-2021.txt"});
    EXPECT_EQ(kept.status, 1);
    EXPECT_EQ(kept.out, "05-14-2021.txt: 5 records -> 05-14-2021.xls\n");
    EXPECT_EQ(kept.err, "kesto-export: 05-13-2021.txt: 05-13-2021.xls already exists and was "
                        "kept; give --force to replace it\n");
    EXPECT_EQ(ReadWholeFile(folder.file("05-13-2021.xls")), scored);
    EXPECT_TRUE(exported(folder.file("05-14-2021.xls")));

    const ToolRun forced = runTool(folder.path(), {"05-13-2021.txt", "--force", "05-14-2021.txt"});
    EXPECT_EQ(forced.status, 0) << forced.err;
    EXPECT_EQ(forced.out, "05-13-2021.txt: 5 records -> 05-13-2021.xls\n"
                          "05-14-2021.txt: 5 records -> 05-14-2021.xls\n");
    EXPECT_TRUE(exported(folder.file("05-13-2021.xls")));
}

// Permissions do not stop root, so as root the tool runs as nobody: the log
// folders then belong to someone else, as on a lab's shared drive.
std::vector<std::string> asUnprivilegedUser() {
    if (geteuid() != 0)
        return {};
    return {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
}

TEST(ExportToolFailures, AFolderItCannotWriteInFailsOnlyItsFiles) {
    std::vector<std::string> command = asUnprivilegedUser();
    if (!command.empty()) {
        std::vector<std::string> probe = command;
        probe.push_back("/bin/true");
        if (WaitChild(StartChild(probe, {}), 10000) != 0)
            GTEST_SKIP() << "running as root and cannot switch to an unprivileged user";
    }
    TempFolder folder;
    placeLog(folder.file("locked/05-13-2021.txt"));
    placeLog(folder.file("open/05-14-2021.txt"));
    chmod(folder.path().c_str(), 0755);
    chmod(folder.file("open").c_str(), 0777);
    chmod(folder.file("locked").c_str(), 0555);

    command.push_back(kTool);
    command.push_back("locked/05-13-2021.txt");
    command.push_back("open/05-14-2021.txt");
    const ToolRun run = runCommand(folder.path(), command);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_TRUE(reported(run.err, "locked/05-13-2021.xls", "Permission denied")) << run.err;
    EXPECT_TRUE(reported(run.err, "locked/05-13-2021.txt", "not written")) << run.err;
    EXPECT_EQ(run.out, "open/05-14-2021.txt: 5 records -> open/05-14-2021.xls\n");
    EXPECT_TRUE(exported(folder.file("open/05-14-2021.xls")));
}

TEST(ExportToolCommandLine, HelpAndWrongUse) {
    TempFolder folder;
    placeLog(folder.file("-dashed.txt"));
    placeLog(folder.file("05-13-2021.txt"));
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string out; // a part of standard output
        std::string err; // a part of standard error
    };
    const Case cases[] = {
        {{"--help"}, 0, "Usage: kesto-export [--force] [--download N|all] [--] LOGFILE...", ""},
        {{"--help"}, 0, "       kesto-export --list [--] LOGFILE...", ""},
        {{"05-13-2021.txt", "-h"}, 0, "Exit status", ""},
        {{}, 2, "", "no log file named"},
        {{"--bogus", "-dashed.txt"}, 2, "", "unknown option --bogus"},
        {{"--", "-dashed.txt"}, 0, "-dashed.txt: 5 records -> -dashed.xls", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        const ToolRun run = runTool(folder.path(), c.arguments);
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.out.find(c.out), std::string::npos) << run.out;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
        if (c.status == 2) {
            EXPECT_EQ(run.out, "");
        }
    }
    // Help and wrong use export nothing, not even the file named beside them.
    EXPECT_FALSE(fs::exists(folder.file("05-13-2021.xls")));
}

// A day's log of three downloads of 3, 7 and 5 records, taken at 9, 10 and
// 11 o'clock; record n of the download at hour h has the colour h.n.
std::string dayRecord(int number, int hour) {
    char value[16];
    char time[32];
    std::snprintf(value, sizeof value, "%d.%d", hour, number);
    std::snprintf(time, sizeof time, "%02d:00:%02d", hour, number);
    return AnalyserRecord(number, value, "Ground", "2026/12/06", time);
}

std::string dayDownload(int records, int hour) {
    std::string bytes = CountHeader("00" + std::to_string(records));
    for (int n = 1; n <= records; ++n)
        bytes += dayRecord(n, hour);
    return bytes;
}

const std::string kDayLog =
    dayDownload(3, 9) + dayDownload(7, 10) + dayDownload(5, 11) + "  17:42:10  12-06-2026\n";
const struct {
    int records;
    int hour;
} kDayDownloads[] = {{3, 9}, {7, 10}, {5, 11}};

// The colour of a sheet's row; -1 when the row has none.
double colourOf(const FreexlBook &book, int row) {
    const auto cell = book.cells.find({row, 3});
    return cell == book.cells.end() || cell->second.isText ? -1 : cell->second.number;
}

// "" when `workbook` holds download `d` of the day log, row for row.
std::string holdsDayDownload(const std::string &workbook, int d) {
    const FreexlBook book = readWithFreexl(workbook);
    if (!book.error.empty())
        return workbook + ": " + book.error;
    const auto &download = kDayDownloads[d - 1];
    if (book.rows != 1u + static_cast<unsigned>(download.records))
        return workbook + ": " + std::to_string(book.rows) + " rows";
    for (int n = 1; n <= download.records; ++n) {
        const double expected = download.hour + n / 10.0;
        if (std::abs(colourOf(book, n) - expected) > 1e-6)
            return workbook + ": row " + std::to_string(n) + " holds " +
                   std::to_string(colourOf(book, n));
    }
    return "";
}

TEST(ExportToolDownloads, ListsTheDownloadsOfEachFile) {
    TempFolder folder;
    WriteWholeFile(folder.file("12-06-2026.txt"), kDayLog);
    // A stray header with no records, then a download cut short.
    WriteWholeFile(folder.file("12-07-2026.txt"),
                   CountHeader("200") + CountHeader("200") + dayRecord(1, 8) + dayRecord(2, 8));
    WriteWholeFile(folder.file("12-08-2026.txt"), "\r\n");

    const ToolRun run = runTool(folder.path(), {"--list", "12-06-2026.txt", "12-07-2026.txt",
                                                "12-05-2026.txt", "12-08-2026.txt"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "12-06-2026.txt: 3 downloads\n"
                       "  1: 3 announced, 3 records, 2026-12-06 09:00:01 to 2026-12-06 09:00:03\n"
                       "  2: 7 announced, 7 records, 2026-12-06 10:00:01 to 2026-12-06 10:00:07\n"
                       "  3: 5 announced, 5 records, 2026-12-06 11:00:01 to 2026-12-06 11:00:05\n"
                       "12-07-2026.txt: 2 downloads\n"
                       "  1: 200 announced, 0 records\n"
                       "  2: 200 announced, 2 records, 2026-12-06 08:00:01 to 2026-12-06 08:00:02\n"
                       "12-08-2026.txt: no downloads\n");
    EXPECT_TRUE(reported(run.err, "12-05-2026.txt", "No such file or directory")) << run.err;
    EXPECT_FALSE(fs::exists(folder.file("12-06-2026.xls"))) << "--list exports nothing";
}

TEST(ExportToolDownloads, ExportsTheChosenDownloadUnderItsOwnName) {
    struct Case {
        std::string download;
        std::string out;
        std::vector<std::pair<std::string, int>> workbooks; // name, download it holds
    };
    const Case cases[] = {
        {"2",
         "12-06-2026.txt download 2: 7 records -> 12-06-2026 download 2.xls\n",
         {{"12-06-2026 download 2.xls", 2}}},
        {"3", "12-06-2026.txt download 3: 5 records -> 12-06-2026.xls\n", {{"12-06-2026.xls", 3}}},
        {"all",
         "12-06-2026.txt download 1: 3 records -> 12-06-2026 download 1.xls\n"
         "12-06-2026.txt download 2: 7 records -> 12-06-2026 download 2.xls\n"
         "12-06-2026.txt download 3: 5 records -> 12-06-2026.xls\n",
         {{"12-06-2026 download 1.xls", 1},
          {"12-06-2026 download 2.xls", 2},
          {"12-06-2026.xls", 3}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("--download " + c.download);
        TempFolder folder;
        WriteWholeFile(folder.file("12-06-2026.txt"), kDayLog);
        const ToolRun run = runTool(folder.path(), {"--download", c.download, "12-06-2026.txt"});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, c.out);
        for (const auto &[workbook, download] : c.workbooks)
            EXPECT_EQ(holdsDayDownload(folder.file(workbook), download), "");
        std::size_t written = 0;
        for (const auto &entry : fs::directory_iterator(folder.path()))
            written += entry.path().extension() == ".xls";
        EXPECT_EQ(written, c.workbooks.size()) << "no other workbook";
    }
}

TEST(ExportToolDownloads, KeepsAnExistingWorkbookOfADownloadUnlessForced) {
    TempFolder folder;
    WriteWholeFile(folder.file("12-06-2026.txt"), kDayLog);
    const std::string scored = "the cuppers' scores";
    WriteWholeFile(folder.file("12-06-2026 download 2.xls"), scored);

    const ToolRun kept = runTool(folder.path(), {"--download", "all", "12-06-2026.txt"});
    EXPECT_EQ(kept.status, 1);
    EXPECT_TRUE(reported(kept.err, "12-06-2026 download 2.xls", "already exists and was kept"))
        << kept.err;
    EXPECT_EQ(ReadWholeFile(folder.file("12-06-2026 download 2.xls")), scored);
    EXPECT_EQ(holdsDayDownload(folder.file("12-06-2026 download 1.xls"), 1), "");
    EXPECT_EQ(holdsDayDownload(folder.file("12-06-2026.xls"), 3), "");

    const ToolRun forced = runTool(folder.path(), {"--force", "--download=2", "12-06-2026.txt"});
    EXPECT_EQ(forced.status, 0) << forced.err;
    EXPECT_EQ(holdsDayDownload(folder.file("12-06-2026 download 2.xls"), 2), "");
}

TEST(ExportToolDownloads, ADownloadTheFileDoesNotHoldOrNoNumberIsAnError) {
    TempFolder folder;
    WriteWholeFile(folder.file("12-06-2026.txt"), kDayLog);
    WriteWholeFile(folder.file("12-07-2026.txt"), "\r\n");
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string err; // a part of standard error
    };
    const Case cases[] = {
        {{"--download", "0", "12-06-2026.txt"}, 2, "numbered from 1"},
        {{"--download", "two", "12-06-2026.txt"}, 2, "not \"two\""},
        {{"--download", "-1", "12-06-2026.txt"}, 2, "not \"-1\""},
        {{"--download=", "12-06-2026.txt"}, 2, "not \"\""},
        {{"12-06-2026.txt", "--download"}, 2, "--download needs"},
        {{"--list", "--download", "2", "12-06-2026.txt"}, 2, "--list exports nothing"},
        {{"--download", "4", "12-06-2026.txt"},
         1,
         "12-06-2026.txt: holds 3 downloads, so no "
         "download 4"},
        {{"--download", "all", "12-07-2026.txt"}, 1, "12-07-2026.txt: holds no download"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        const ToolRun run = runTool(folder.path(), c.arguments);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    }
    for (const auto &entry : fs::directory_iterator(folder.path()))
        EXPECT_NE(entry.path().extension(), ".xls") << entry.path();
}

} // namespace
