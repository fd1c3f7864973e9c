// The real program, started as an operator starts it.
#include "child_process.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const std::string kProgram = KESTO_EXE;

// The program copied into a folder of its own, with or without its panel.
std::string installProgram(const TempFolder &folder, bool withPanel) {
    const std::string program = folder.file("kesto");
    fs::copy_file(kProgram, program);
    if (withPanel)
        fs::copy_file(fs::path(kProgram).parent_path() / "Kesto_APP.uir",
                      folder.file("Kesto_APP.uir"));
    return program;
}

std::string commandOutput(const std::string &command) {
    std::string output;
    if (FILE *pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe) != nullptr)
            output += buffer;
        pclose(pipe);
    }
    return output;
}

bool haveTool(const char *tool) {
    return !commandOutput(std::string("command -v ") + tool).empty();
}

TEST(Program, WithoutItsPanelFileExitsWithMinusOne) {
    TempFolder folder;
    const pid_t pid = StartChild({installProgram(folder, false)},
                                 {folder.path(), {{"QT_QPA_PLATFORM", "offscreen"}}, {}});
    EXPECT_EQ(WaitChild(pid, 20000), 255);
}

TEST(Program, WithoutADisplayExitsWithMinusOneAndDoesNotCrash) {
    TempFolder folder;
    const pid_t pid =
        StartChild({installProgram(folder, true)},
                   {folder.path(), {}, {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}});
    EXPECT_EQ(WaitChild(pid, 20000), 255);
}

// A virtual X display for as long as the object lives. Xvfb picks a free
// display number itself and tells it through a pipe.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        pid_ = StartChild({"/usr/bin/Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                           "1280x1024x24", "-nolisten", "tcp"},
                          {"", {}, {}, true});
        close(fds[1]);
        char number[16] = {};
        const ssize_t got = read(fds[0], number, sizeof number - 1);
        close(fds[0]);
        if (got > 0)
            name_ = ":" + std::string(number, std::strlen(number) - (number[got - 1] == '\n'));
    }
    ~VirtualDisplay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            WaitChild(pid_, 5000);
        }
    }
    const std::string &name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_;
};

// A real window on a virtual X display, quit with the keyboard (Alt+Q) as an
// operator would: the quit button runs QUIT, the program exits with 0.
TEST(Program, ShowsItsWindowAndQuitsWithAltQ) {
    if (!haveTool("Xvfb") || !haveTool("xdotool"))
        GTEST_SKIP() << "needs Xvfb and xdotool";
    TempFolder folder;
    VirtualDisplay display;
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    const std::string xdotool = "DISPLAY=" + display.name() + " xdotool ";
    const pid_t program =
        StartChild({installProgram(folder, true)},
                   {folder.path(), {{"DISPLAY", display.name()}, {"QT_QPA_PLATFORM", "xcb"}}, {}});
    std::string window;
    for (int i = 0; i < 200 && window.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        window = commandOutput(xdotool + "search --name 'Kesto Roast-Colour Analyser' 2>/dev/null");
    }
    if (window.empty())
        WaitChild(program, 0);
    ASSERT_FALSE(window.empty()) << "no window appeared";
    commandOutput(xdotool + "windowfocus --sync " + window.substr(0, window.find('\n')) +
                  " key --clearmodifiers alt+q 2>/dev/null");
    EXPECT_EQ(WaitChild(program, 20000), 0);
    int files = 0;
    for ([[maybe_unused]] const auto &entry : fs::directory_iterator(folder.path()))
        ++files;
    EXPECT_EQ(files, 2) << "no data was received, so no log file may appear";
}

} // namespace
