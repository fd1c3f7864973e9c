// The simulator's port link and command line.
#include "live_sim.h"
#include "scoped_env.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>

namespace fs = std::filesystem;

namespace {

bool linkExists(const std::string &path) {
    return fs::is_symlink(fs::symlink_status(path));
}

TEST(SimPort, ReplacesAStaleLinkAndRemovesItsOwnOnStop) {
    TempFolder dir;
    fs::create_symlink("/dev/pts/no-such-terminal", dir.file("COM7"));
    SimProcess sim = StartSim({"--port", "7"}, dir.path());
    ASSERT_GT(sim.pid, 0) << sim.error;
    EXPECT_EQ(sim.port, "COM7");
    EXPECT_EQ(fs::read_symlink(dir.file("COM7")), sim.slavePath);
    EXPECT_EQ(StopSim(sim), 0);
    EXPECT_FALSE(linkExists(dir.file("COM7")));
}

// The program opens and closes the port at will; only the hang-up fault may
// end the line.
TEST(SimPort, HostClosingThePortIsNoHangUp) {
    LiveSim sim({});
    ASSERT_TRUE(sim.ok()) << sim.process.error;
    ASSERT_EQ(sim.handshake(), "Connect\r\n");
    close(sim.fd);
    sim.fd = OpenRawPort(sim.process.linkPath);
    ASSERT_GE(sim.fd, 0);
    EXPECT_EQ(sim.handshake(), "Connect\r\n");
}

// A terminal left cooked would turn "\r" into "\n", hold input until a line
// end and echo the reply back to the simulator, which would take it for a
// command and start a stream; the simulator's own raw setting must spare a
// host that sets nothing. The second greeting needs no waiting: whatever the
// first reply set off comes before the second reply.
TEST(SimPort, LineIsRawForAHostThatSetsNothing) {
    TempFolder dir;
    SimProcess sim = StartSim({}, dir.path());
    ASSERT_GT(sim.pid, 0) << sim.error;
    int fd = OpenPortAsIs(sim.linkPath);
    ASSERT_GE(fd, 0);
    auto enough = [](const std::string &b) { return b.size() >= 9; };
    for (int greeting = 1; greeting <= 2; ++greeting) {
        WriteBytes(fd, "\nM-CON \n");
        EXPECT_EQ(ReadUntil(fd, enough, 3000).bytes, "Connect\r\n") << "greeting " << greeting;
    }
    close(fd);
    StopSim(sim);
}

// The program's rule (portsfolder.h), which the simulator shares; without a
// folder it refuses to start rather than link itself somewhere else.
TEST(SimPort, DefaultFolderIsThePrograms) {
    TempFolder home;
    struct Case {
        std::optional<std::string> home;
        std::optional<std::string> xdgDataHome;
        std::string folder; // "" for none
    } cases[] = {
        {home.path(), home.file("data"), home.file("data/kesto/ports")},
        {home.path(), std::nullopt, home.file(".local/share/kesto/ports")},
        {home.path(), "relative/data", home.file(".local/share/kesto/ports")},
        {std::nullopt, std::nullopt, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("HOME=" + c.home.value_or("(unset)") +
                     " XDG_DATA_HOME=" + c.xdgDataHome.value_or("(unset)"));
        ScopedEnv homeVar("HOME", c.home);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
        if (c.folder.empty()) {
            std::string output;
            EXPECT_EQ(RunSimToExit({"--port", "2"}, output), 1);
            EXPECT_EQ(output, "");
            continue;
        }
        SimProcess sim = StartSim({"--port", "2"}, "");
        ASSERT_GT(sim.pid, 0) << sim.error;
        EXPECT_EQ(fs::read_symlink(c.folder + "/COM2"), sim.slavePath);
        EXPECT_EQ(StopSim(sim), 0);
        EXPECT_FALSE(linkExists(c.folder + "/COM2"));
    }
}

TEST(SimPort, RefusesToReplaceAFileThatIsNoLink) {
    TempFolder dir;
    std::ofstream(dir.file("COM1")) << "keep me";
    std::string output;
    EXPECT_EQ(RunSimToExit({"--ports-dir", dir.path()}, output), 1);
    EXPECT_EQ(output, "");
    EXPECT_EQ(ReadWholeFile(dir.file("COM1")), "keep me");
}

TEST(SimCommandLine, BadOptionsExitWithTwoAndHelpWithZero) {
    TempFolder dir;
    struct Case {
        std::vector<std::string> args;
        int status;
    } cases[] = {
        {{"--help"}, 0},
        {{"--bogus"}, 2},
        {{"--count"}, 2},
        {{"--count", "1000"}, 2},
        {{"--count", "998", "--fault", "extra-marks:2"}, 2},
        {{"--port", "0"}, 2},
        {{"--port", "51"}, 2},
        {{"--baud", "-1"}, 2},
        {{"--chunk", "0"}, 2},
        {{"--chunk", "random:x"}, 2},
        {{"--forms", "W,X"}, 2},
        {{"--values", "65.35"}, 2},
        {{"--values", "1000.0"}, 2},
        {{"--start", "2026-02-30T10:00:00"}, 2},
        {{"--reply", "bad\\q"}, 2},
        {{"--reply-delay", "60001"}, 2},
        {{"--fault", "hangup-after"}, 2},
        {{"--fault", "missing-field:0"}, 2},
        {{"--silent=yes"}, 2},
        {{"stray"}, 2},
    };
    for (Case &c : cases) {
        SCOPED_TRACE(c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : ""));
        c.args.insert(c.args.end(), {"--ports-dir", dir.path()});
        std::string output;
        EXPECT_EQ(RunSimToExit(c.args, output), c.status);
        EXPECT_EQ(output.starts_with("usage:"), c.status == 0);
    }
}

} // namespace
