// The real program, started as an operator starts it.
#include "child_process.h"
#include "file_bytes.h"
#include "sim_process.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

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

bool waitFor(const std::function<bool()> &done, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

// True while the child has not ended; never reaps or kills it.
bool stillRunning(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == 0;
}

// The process id on the first line of the folder's lock file, "" without one.
std::string lockHolder(const TempFolder &folder) {
    const std::string contents = ReadWholeFile(folder.file("kesto.lock"));
    return contents.substr(0, contents.find('\n'));
}

// Kills a child still running when the test ends, however it ends.
class EndsWithTest {
public:
    explicit EndsWithTest(pid_t pid) : pid_(pid) {}
    ~EndsWithTest() {
        if (pid_ > 0 && stillRunning(pid_))
            WaitChild(pid_, 0);
    }
    EndsWithTest(const EndsWithTest &) = delete;
    EndsWithTest &operator=(const EndsWithTest &) = delete;

private:
    pid_t pid_;
};

bool lockHeldBy(const TempFolder &folder, pid_t pid) {
    return lockHolder(folder) == std::to_string(pid);
}

// What a program refused in `folder` says while `holder` runs there.
std::string refusal(const TempFolder &folder, pid_t holder) {
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    return "Kesto data folder in use: Another Kesto program (kesto, process " +
           std::to_string(holder) + " on host " + host + ") is already using the folder " +
           fs::canonical(folder.path()).string() +
           ". Close it first, or start this one in another folder.\n";
}

const std::pair<std::string, std::string> kOffscreen{"QT_QPA_PLATFORM", "offscreen"};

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

// Offscreen, as tests and scripts start it, no one could close a message: the
// refused program says why on standard error and ends at once.
TEST(OneProgramPerFolder, ASecondStartIsRefusedNamingTheFirstWhichGoesOn) {
    TempFolder folder;
    TempFolder outputs;
    const std::string program = installProgram(folder, true);
    const pid_t first = StartChild({program}, {folder.path(), {kOffscreen}, {}, true});
    const EndsWithTest endFirst(first);
    ASSERT_TRUE(waitFor([&] { return lockHeldBy(folder, first); }, 20000))
        << "the first program did not take its folder";

    const std::string said = outputs.file("second.txt");
    const pid_t second = StartChild({program}, {folder.path(), {kOffscreen}, {}, false, said});
    EXPECT_EQ(WaitChild(second, 20000), 1);
    EXPECT_NE(ReadWholeFile(said).find(refusal(folder, first)), std::string::npos)
        << ReadWholeFile(said);

    EXPECT_TRUE(stillRunning(first));
    EXPECT_TRUE(lockHeldBy(folder, first));
}

// A program ended by SIGKILL cannot remove its lock file; the next program
// in the folder sees that its holder is gone and takes the folder.
TEST(OneProgramPerFolder, ALockLeftByAKilledProgramDoesNotBlockTheNextStart) {
    TempFolder folder;
    const std::string program = installProgram(folder, true);
    const pid_t killed = StartChild({program}, {folder.path(), {kOffscreen}, {}, true});
    ASSERT_TRUE(waitFor([&] { return lockHeldBy(folder, killed); }, 20000));
    kill(killed, SIGKILL);
    ASSERT_EQ(WaitChild(killed, 5000), 128 + SIGKILL);
    ASSERT_TRUE(lockHeldBy(folder, killed)) << "the lock file is left behind";

    const pid_t next = StartChild({program}, {folder.path(), {kOffscreen}, {}, true});
    const EndsWithTest endNext(next);
    EXPECT_TRUE(waitFor([&] { return lockHeldBy(folder, next); }, 20000))
        << "holder now: " << lockHolder(folder);
    EXPECT_TRUE(stillRunning(next));
}

// A virtual X display for as long as the object lives. Xvfb picks a free
// display number itself and tells it through a pipe; the display is used
// only once a client could connect to it, and a server that did not get
// there is replaced by another. It never resets: by default an X server
// resets when its last client leaves, and a program connecting just then,
// while xdotool's searches come and go, would find no display.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const std::string &screen = "1280x1024x24") {
        for (int attempt = 0; attempt < 3 && name_.empty(); ++attempt) {
            start(screen);
            if (!name_.empty() && !waitFor([&] { return accepts(); }, 10000))
                stop();
        }
    }
    ~VirtualDisplay() { stop(); }
    const std::string &name() const { return name_; }

    // Runs xdotool on this display; returns what it printed.
    std::string xdotool(const std::string &arguments) const {
        return commandOutput("DISPLAY=" + name_ + " xdotool " + arguments + " 2>/dev/null");
    }
    // The first window whose title matches `title`, "" when none appeared in time.
    std::string findWindow(const std::string &title, int timeoutMs) const {
        std::string found;
        waitFor([&] { return !(found = xdotool("search --name '" + title + "'")).empty(); },
                timeoutMs);
        return found.substr(0, found.find('\n'));
    }
    // Types `keys` (xdotool key names) into `window`, given the focus first.
    void press(const std::string &window, const std::string &keys) const {
        xdotool("windowfocus --sync " + window + " key --clearmodifiers " + keys);
    }

private:
    void start(const std::string &screen) {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        pid_ = StartChild({"/usr/bin/Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                           screen, "-nolisten", "tcp", "-noreset"},
                          {"", {}, {}, true});
        close(fds[1]);
        char number[16] = {};
        const ssize_t got = read(fds[0], number, sizeof number - 1);
        close(fds[0]);
        if (got > 0)
            name_ = ":" + std::string(number, std::strlen(number) - (number[got - 1] == '\n'));
    }
    void stop() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            WaitChild(pid_, 5000);
        }
        pid_ = -1;
        name_.clear();
    }
    // Whether a client can connect to the display now.
    bool accepts() const {
        return commandOutput("DISPLAY=" + name_ + " xdotool getdisplaygeometry 2>/dev/null")
                   .find(' ') != std::string::npos;
    }

    pid_t pid_ = -1;
    std::string name_;
};

constexpr char kMainWindow[] = "Kesto Roast-Colour Analyser";

// A real window on a virtual X display, quit with the keyboard (Alt+Q) as an
// operator would: the quit button runs QUIT, the program exits with 0.
TEST(Program, ShowsItsWindowAndQuitsWithAltQ) {
    if (!haveTool("Xvfb") || !haveTool("xdotool"))
        GTEST_SKIP() << "needs Xvfb and xdotool";
    TempFolder folder;
    VirtualDisplay display;
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    const pid_t program =
        StartChild({installProgram(folder, true)},
                   {folder.path(), {{"DISPLAY", display.name()}, {"QT_QPA_PLATFORM", "xcb"}}, {}});
    const std::string window = display.findWindow(kMainWindow, 20000);
    if (window.empty())
        WaitChild(program, 0);
    ASSERT_FALSE(window.empty()) << "no window appeared";
    display.press(window, "alt+q");
    EXPECT_EQ(WaitChild(program, 20000), 0);
    int files = 0;
    for ([[maybe_unused]] const auto &entry : fs::directory_iterator(folder.path()))
        ++files;
    EXPECT_EQ(files, 2) << "no data was received, so no log file may appear, and the lock "
                           "file goes at exit";
}

// On a real X display the desktop sees the program's icon on its window and
// the window class it matches to the desktop entry kesto.desktop; Alt+A
// opens the About box over the window, and the program still quits with
// Alt+Q while the box is open, as the box does not block it.
TEST(Program, ItsWindowCarriesItsIconAndClassAndAltAOpensAbout) {
    if (!haveTool("Xvfb") || !haveTool("xdotool") || !haveTool("xprop"))
        GTEST_SKIP() << "needs Xvfb, xdotool and xprop";
    TempFolder folder;
    VirtualDisplay display;
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    const pid_t program =
        StartChild({installProgram(folder, true)},
                   {folder.path(), {{"DISPLAY", display.name()}, {"QT_QPA_PLATFORM", "xcb"}}, {}});
    const EndsWithTest endProgram(program);
    const std::string window = display.findWindow(kMainWindow, 20000);
    ASSERT_FALSE(window.empty()) << "no window appeared";
    // An icon's pixels are left out: its header says its size.
    const auto property = [&](const std::string &id, const std::string &name) {
        const std::string length = name == "_NET_WM_ICON" ? " -len 8 " : " ";
        return commandOutput("DISPLAY=" + display.name() + " xprop -id " + id + length + name +
                             " 2>&1");
    };
    EXPECT_NE(property(window, "_NET_WM_ICON").find("Icon (256 x 256)"), std::string::npos)
        << property(window, "_NET_WM_ICON");
    EXPECT_EQ(property(window, "WM_CLASS"), "WM_CLASS(STRING) = \"kesto\", \"kesto\"\n");

    display.press(window, "alt+a");
    const std::string about = display.findWindow("About Kesto companion", 20000);
    ASSERT_FALSE(about.empty()) << "no About box appeared";
    char transient[32];
    std::snprintf(transient, sizeof transient, "0x%lx", std::stoul(window));
    EXPECT_NE(property(about, "WM_TRANSIENT_FOR").find(transient), std::string::npos)
        << "the box belongs to the panel's window: " << property(about, "WM_TRANSIENT_FOR");

    display.press(window, "alt+q");
    EXPECT_EQ(WaitChild(program, 20000), 0);
}

// An operator whose desktop speaks Spanish gets the Spanish panel: the
// program finds its translation in translations/ beside it and picks it by
// the locale. The keys follow the translation (Alt+A "Acerca de", Alt+S
// "Salir"), and Qt's own texts come in Spanish too.
TEST(Program, SpeaksTheLanguageOfTheSystemsLocale) {
    if (!haveTool("Xvfb") || !haveTool("xdotool"))
        GTEST_SKIP() << "needs Xvfb and xdotool";
    TempFolder folder;
    const std::string program = installProgram(folder, true);
    fs::copy(fs::path(kProgram).parent_path() / "translations", folder.file("translations"));
    VirtualDisplay display;
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    const pid_t child = StartChild({program}, {folder.path(),
                                               {{"DISPLAY", display.name()},
                                                {"QT_QPA_PLATFORM", "xcb"},
                                                {"LC_ALL", "es_ES.UTF-8"},
                                                {"LANGUAGE", "es"}},
                                               {}});
    const EndsWithTest endProgram(child);
    const std::string window = display.findWindow("Kesto: analizador del color de tueste", 20000);
    ASSERT_FALSE(window.empty()) << "no Spanish window appeared";
    display.press(window, "alt+a");
    EXPECT_FALSE(display.findWindow("Acerca de Kesto companion", 20000).empty());
    display.press(window, "alt+s");
    EXPECT_EQ(WaitChild(child, 20000), 0);
}

// Two programs started in one folder, on a real display. The first downloads
// a measurement; the second, started meanwhile, shows who holds the folder
// and waits until the operator closes the message, then ends. The first's log
// file holds exactly what its analyser sent, closed when it quits.
TEST(OneProgramPerFolder, TheSecondProgramSaysSoAndEndsWhileTheFirstKeepsItsLog) {
    if (!haveTool("Xvfb") || !haveTool("xdotool"))
        GTEST_SKIP() << "needs Xvfb and xdotool";
    TempFolder folder;
    TempFolder home;
    VirtualDisplay display;
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    const std::string sent = home.file("sent.bin");
    SimProcess analyser =
        StartSim({"--port", "2", "--count", "60", "--sent", sent, "--exit-after-stream"},
                 home.path() + "/kesto/ports");
    ASSERT_GT(analyser.pid, 0) << analyser.error;
    const std::string program = installProgram(folder, true);
    const ChildOptions onDisplay{folder.path(),
                                 {{"DISPLAY", display.name()},
                                  {"QT_QPA_PLATFORM", "xcb"},
                                  {"XDG_DATA_HOME", home.path()},
                                  {"XDG_CONFIG_HOME", home.path()}},
                                 {}};

    const pid_t first = StartChild({program}, onDisplay);
    const EndsWithTest endFirst(first);
    const std::string window = display.findWindow(kMainWindow, 20000);
    ASSERT_FALSE(window.empty()) << "no window appeared";
    // The command first, then Connect automatically (COM2 is the first port
    // it tries); Send stays dimmed until the analyser answered, so it is
    // pressed until the log file appears.
    display.press(window, "alt+m");
    display.xdotool("type --delay 20 MEASURE");
    display.press(window, "alt+c");
    std::string log;
    const auto findLog = [&] {
        for (const auto &entry : fs::directory_iterator(folder.path()))
            if (entry.path().extension() == ".txt")
                log = entry.path().string();
        return !log.empty();
    };
    EXPECT_TRUE(waitFor(
        [&] {
            display.press(window, "alt+s");
            return waitFor(findLog, 500);
        },
        30000))
        << "no measurement started";

    ChildOptions second = onDisplay;
    second.outputFile = home.file("second.txt");
    const pid_t refused = StartChild({program}, second);
    const EndsWithTest endRefused(refused);
    const std::string message = display.findWindow("Kesto data folder in use", 20000);
    EXPECT_FALSE(message.empty()) << "no message appeared";
    EXPECT_NE(ReadWholeFile(second.outputFile).find(refusal(folder, first)), std::string::npos)
        << ReadWholeFile(second.outputFile);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(stillRunning(refused)) << "it must wait until the message is closed";
    if (!message.empty())
        display.press(message, "Return");
    EXPECT_EQ(WaitChild(refused, 10000), 1);

    ASSERT_TRUE(stillRunning(first));
    EXPECT_TRUE(lockHeldBy(folder, first));
    EXPECT_EQ(WaitSimExit(analyser, 30000), 0) << "the program did not read the whole stream";
    EXPECT_TRUE(
        waitFor([&] { return !log.empty() && ReadWholeFile(log) == ReadWholeFile(sent); }, 10000))
        << "the log file holds exactly the bytes the analyser sent";
    display.press(window, "alt+q");
    EXPECT_EQ(WaitChild(first, 20000), 0);

    const std::string stream = ReadWholeFile(sent);
    const std::string written = ReadWholeFile(log);
    ASSERT_FALSE(stream.empty());
    ASSERT_EQ(written.substr(0, stream.size()), stream);
    const std::string closing = written.substr(stream.size());
    const std::string date = fs::path(log).stem().string();
    EXPECT_EQ(closing.size(), 23u) << closing;
    EXPECT_TRUE(closing.starts_with("  ") && closing.ends_with("  " + date + "\n")) << closing;
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder.path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    // The download went to the archive too; its write-ahead log is folded in
    // and gone once the program has quit.
    EXPECT_EQ(names, (std::vector<std::string>{date + ".txt", "Kesto_APP.uir", "kesto",
                                               "kesto-archive.sqlite"}));
    StopSim(analyser);
}

// The numbers of `name`=value lines of xdotool's --shell output.
int shellValue(const std::string &output, const std::string &name) {
    const std::size_t at = output.find(name + "=");
    return at == std::string::npos ? -1 : std::stoi(output.substr(at + name.size() + 1));
}

// A run leaves its data folder and its window's place in the settings; the
// next start takes them up: the folder made again when it went missing, the
// window cut to a small screen at a scale factor of 1.5 (1366x768 pixels,
// 911x512 in the desktop's units) and moved into view from far off-screen.
TEST(Program, StartsInTheRememberedFolderWithItsWindowWithinTheScreen) {
    if (!haveTool("Xvfb") || !haveTool("xdotool"))
        GTEST_SKIP() << "needs Xvfb and xdotool";
    TempFolder started;
    TempFolder config;
    const std::string remembered = config.file("lab/data");
    fs::create_directories(config.file("kesto"));
    WriteWholeFile(config.file("kesto/kesto.conf"), "[files]\ndataFolder=" + remembered +
                                                        "\n[window]\nleft=5000\ntop=4000\n"
                                                        "width=1000\nheight=680\n");
    VirtualDisplay display("1366x768x24");
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    const std::string program = installProgram(started, true);
    const ChildOptions options{started.path(),
                               {{"DISPLAY", display.name()},
                                {"QT_QPA_PLATFORM", "xcb"},
                                {"QT_SCALE_FACTOR", "1.5"},
                                {"XDG_CONFIG_HOME", config.path()}},
                               {}};
    std::string places[2];
    for (std::string &place : places) {
        const pid_t pid = StartChild({program}, options);
        const EndsWithTest end(pid);
        const std::string window = display.findWindow(kMainWindow, 20000);
        ASSERT_FALSE(window.empty()) << "no window appeared";
        EXPECT_EQ(ReadWholeFile(remembered + "/kesto.lock").substr(0, std::to_string(pid).size()),
                  std::to_string(pid));
        EXPECT_FALSE(fs::exists(started.file("kesto.lock")));
        place = display.xdotool("getwindowgeometry --shell " + window);
        place.erase(0, place.find('\n') + 1); // the window's id differs from run to run
        display.press(window, "alt+q");
        EXPECT_EQ(WaitChild(pid, 20000), 0);
        fs::remove_all(config.file("lab")); // the second start makes it again
    }
    // Logical units round up at 1.5: the window may end one pixel past the edge.
    const int x = shellValue(places[0], "X"), y = shellValue(places[0], "Y");
    EXPECT_TRUE(x >= 0 && y >= 0) << places[0];
    EXPECT_LE(x + shellValue(places[0], "WIDTH"), 1366 + 1) << places[0];
    EXPECT_LE(y + shellValue(places[0], "HEIGHT"), 768 + 1) << places[0];
    EXPECT_EQ(places[1], places[0]) << "the second start restores the first one's place";
}

} // namespace
