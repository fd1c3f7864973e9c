// The command lines of kesto and its tools as a shell
// runs them: --version and --help answer on the terminal, with no display,
// and the manual pages tell the options that --help tells.
#include "child_process.h"
#include "file_bytes.h"
#include "temp_folder.h"

#include "kesto_version.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Outcome = ChildRun;

// Runs `command` in `folder` with no display of any kind: a program that
// tried to open a window there could not, and would end with 255.
Outcome runWithoutDisplay(const TempFolder &folder, const std::vector<std::string> &command) {
    return RunChild(command, {folder.path(), {}, {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}},
                    20000);
}

std::vector<std::string> folderContents(const TempFolder &folder) {
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder.path()))
        names.push_back(entry.path().filename().string());
    return names;
}

// The program copied into a folder of its own with its panel file, so that
// only the command line stands between it and a window.
std::string installProgram(const TempFolder &folder) {
    fs::copy_file(KESTO_EXE, folder.file("kesto"));
    fs::copy_file(fs::path(KESTO_EXE).parent_path() / "Kesto_APP.uir",
                  folder.file("Kesto_APP.uir"));
    return folder.file("kesto");
}

TEST(KestoCommandLine, VersionAndHelpAnswerWithoutADisplay) {
    TempFolder folder;
    const std::string program = installProgram(folder);
    for (const std::string option : {"--version", "-V"}) {
        SCOPED_TRACE(option);
        const Outcome run = runWithoutDisplay(folder, {program, option});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, "kesto " KESTO_VERSION "\n");
        EXPECT_EQ(run.err, "");
    }
    for (const std::string option : {"--help", "-h"}) {
        SCOPED_TRACE(option);
        const Outcome run = runWithoutDisplay(folder, {program, option});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(run.out.starts_with("Usage: kesto [--help | --version]\n")) << run.out;
        for (const char *part : {"-h, --help", "-V, --version", "Exit status", "kesto.lock",
                                 "~/.local/share/kesto/ports/"})
            EXPECT_NE(run.out.find(part), std::string::npos) << part << " in\n" << run.out;
        EXPECT_EQ(run.err, "");
    }
    // Answering took no folder: no lock file, no log file.
    std::vector<std::string> names = folderContents(folder);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Kesto_APP.uir", "kesto"}));
}

// The same program with no option does try to open a window, and cannot:
// the answers above did not come from a program that ends anyway.
TEST(KestoCommandLine, WithoutAnOptionItNeedsADisplay) {
    TempFolder folder;
    const Outcome run = runWithoutDisplay(folder, {installProgram(folder)});
    EXPECT_EQ(run.status, 255) << run.out << run.err;
    EXPECT_EQ(run.out, "");
}

TEST(KestoCommandLine, AnythingElseIsAWrongCommandLine) {
    TempFolder folder;
    const std::string program = installProgram(folder);
    struct Case {
        std::vector<std::string> arguments;
        std::string said; // the first line on standard error
    };
    const Case cases[] = {
        {{"--bogus"}, "kesto: unknown option '--bogus'\n"},
        {{"-x", "--help"}, "kesto: unknown option '-x'\n"},
        {{"--version=2"}, "kesto: unknown option '--version=2'\n"},
        {{"12-06-2026.txt"}, "kesto: unexpected argument '12-06-2026.txt'\n"},
        // Qt's own options are not taken either: the program has none to pass on.
        {{"-platform", "offscreen"}, "kesto: unknown option '-platform'\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.front());
        std::vector<std::string> command = {program};
        command.insert(command.end(), c.arguments.begin(), c.arguments.end());
        const Outcome run = runWithoutDisplay(folder, command);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.said + "Usage: kesto [--help | --version]\nTry 'kesto --help'.\n");
    }
}

// One version for all, the project's.
TEST(ToolsCommandLine, EachToolTellsTheProjectVersion) {
    TempFolder folder;
    const struct {
        std::string program;
        std::string name;
    } tools[] = {{KESTO_EXPORT_EXE, "kesto-export"},
                 {KESTO_ARCHIVE_EXE, "kesto-archive"},
                 {KESTO_SIM_EXE, "kesto-analyser-sim"}};
    for (const auto &tool : tools) {
        SCOPED_TRACE(tool.name);
        const Outcome run = runWithoutDisplay(folder, {tool.program, "--version"});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, tool.name + " " KESTO_VERSION "\n");
        EXPECT_EQ(run.err, "");
        const Outcome help = runWithoutDisplay(folder, {tool.program, "--help"});
        EXPECT_NE(help.out.find("--version"), std::string::npos) << help.out;
    }
    // kesto-export's short form, as its --help tells; it exports nothing.
    const Outcome shortForm = runWithoutDisplay(folder, {KESTO_EXPORT_EXE, "-V", "05-13-2021.txt"});
    EXPECT_EQ(shortForm.status, 0);
    EXPECT_EQ(shortForm.out, "kesto-export " KESTO_VERSION "\n");
    EXPECT_TRUE(folderContents(folder).empty());
}

// The long options a text names: "--name" words, "--" alone left out.
std::set<std::string> longOptions(const std::string &text) {
    std::set<std::string> options;
    const std::regex option(R"(--([a-z][a-z-]*))");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), option);
         it != std::sregex_iterator(); ++it)
        options.insert((*it)[1]);
    return options;
}

// A manual page written by hand drifts from the program unless something
// compares them: each page names exactly the long options its --help names
// (troff writes the dashes as "\-\-").
TEST(ManualPages, NameTheOptionsEachProgramHasToday) {
    TempFolder folder;
    const struct {
        std::string program;
        std::string page;
    } programs[] = {{KESTO_EXE, "kesto.1"},
                    {KESTO_EXPORT_EXE, "kesto-export.1"},
                    {KESTO_ARCHIVE_EXE, "kesto-archive.1"},
                    {KESTO_SIM_EXE, "kesto-analyser-sim.1"}};
    for (const auto &p : programs) {
        SCOPED_TRACE(p.page);
        const Outcome help = runWithoutDisplay(folder, {p.program, "--help"});
        ASSERT_EQ(help.status, 0);
        std::string page = ReadWholeFile(std::string(KESTO_MAN_DIR) + "/" + p.page);
        ASSERT_FALSE(page.empty());
        page = std::regex_replace(page, std::regex(R"(\\-)"), "-");
        const std::set<std::string> inHelp = longOptions(help.out);
        EXPECT_FALSE(inHelp.empty());
        EXPECT_EQ(longOptions(page), inHelp);
        EXPECT_NE(page.find("\"" + p.page.substr(0, p.page.size() - 2) + "\" 1"), std::string::npos)
            << "the page's .TH names the program in section 1";
    }
}

} // namespace
