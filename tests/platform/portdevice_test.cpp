// The port-number mapping, in a temporary home: never the real user's folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "portdevice.h"
#include "scoped_env.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

class PortDeviceTest : public testing::Test {
protected:
    void SetUp() override { fs::create_directories(ports_); }

    void link(const std::string &name, const std::string &target) {
        fs::create_symlink(target, ports_ / name);
    }

    TempFolder temp_;
    const fs::path root_{temp_.path()};
    const fs::path ports_{root_ / "data" / "kesto" / "ports"};
};

TEST_F(PortDeviceTest, MapsNumbersAndNamesToDevices) {
    ScopedEnv homeEnv("HOME", (root_ / "home").string());
    ScopedEnv dataEnv("XDG_DATA_HOME", (root_ / "data").string());
    link("COM3", "/dev/null");
    link("COM45", "/dev/pts/9");
    link("COM6", "/nowhere/at/all"); // dangling: still the user's choice
    std::ofstream(ports_ / "COM7") << "not a link";
    const std::string folder = ports_.string();

    struct Case {
        int port;
        const char *name;
        std::string device;
    } cases[] = {
        // the default table, at both ends of every range
        {1, "", "/dev/ttyS0"},
        {4, "", "/dev/ttyS3"},
        {5, "", "/dev/ttyUSB0"},
        {20, "COM20", "/dev/ttyUSB15"},
        {21, "", "/dev/ttyACM0"},
        {36, "COM36", "/dev/ttyACM15"},
        {37, "", ""},
        {50, "COM50", ""},
        {2, nullptr, "/dev/ttyS1"},
        // links win over the table, for "" and "COM<n>" alike
        {3, "", folder + "/COM3"},
        {3, "COM3", folder + "/COM3"},
        {45, "", folder + "/COM45"},
        {6, "", folder + "/COM6"},
        {7, "", "/dev/ttyUSB2"}, // a plain file is no link
        // the number in the name wins over the port
        {9, "COM3", folder + "/COM3"},
        {9, "COM1", "/dev/ttyS0"},
        // absolute paths are the device itself
        {9, "/dev/ttyUSB7", "/dev/ttyUSB7"},
        // out of range or not a name we know
        {0, "", ""},
        {51, "", ""},
        {-1, "", ""},
        {3, "COM0", ""},
        {3, "COM51", ""},
        {3, "COM03", ""},
        {3, "COM", ""},
        {3, "COM3 ", ""},
        {3, "com3", ""},
        {3, "ttyS2", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ComPortDevicePath(c.port, c.name), c.device)
            << "port " << c.port << " name \"" << (c.name ? c.name : "(null)") << "\"";
    }
}

// The operator is told the device itself, not the link in the ports folder.
TEST_F(PortDeviceTest, TheDeviceShownIsTheEndOfTheLinks) {
    ScopedEnv dataEnv("XDG_DATA_HOME", (root_ / "data").string());
    fs::create_directories(root_ / "dev");
    std::ofstream(root_ / "dev" / "ttyUSB3") << "";
    fs::create_symlink("ttyUSB3", root_ / "dev" / "analyser"); // relative, as udev makes them
    link("COM3", (root_ / "dev" / "analyser").string());
    link("COM6", "/nowhere/at/all");
    link("COM8", "COM9");
    link("COM9", "COM8");
    const struct {
        int port;
        std::string device;
    } cases[] = {
        {3, (root_ / "dev" / "ttyUSB3").string()},
        {6, "/nowhere/at/all"},
        {5, "/dev/ttyUSB0"},
        {40, ""},
        {51, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ComPortDevice(c.port), c.device) << "COM" << c.port;
    EXPECT_FALSE(ComPortDevice(8).empty()) << "a loop of links ends";
}

} // namespace
