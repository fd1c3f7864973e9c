// What the program remembers, in a configuration folder of the test's own.
#include "settings.h"
#include "status.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Each test gets its own folder as the configuration home, so settings written by one test never
// reach another or the user's real file.
class Settings : public testing::Test {
protected:
    // Pointing XDG_CONFIG_HOME at the test's folder before each test puts the settings file under
    // it, at kesto/kesto.conf; TearDown unsets it again.
    void SetUp() override { setenv("XDG_CONFIG_HOME", folder_.path().c_str(), 1); }
    void TearDown() override { unsetenv("XDG_CONFIG_HOME"); }
    TempFolder folder_;
};

TEST_F(Settings, WhatIsSetIsKeptInTheUsersFileAndReadBack) {
    int port = -1;
    char text[16] = "untouched";
    // Before anything is set, a missing key gives 0, leaves the number as it was and empties the
    // text.
    EXPECT_EQ(GetSettingInt("connection/lastPort", &port), 0);
    EXPECT_EQ(port, -1);
    EXPECT_EQ(GetSettingText("files/dataFolder", text), 0);
    EXPECT_STREQ(text, "");

    ASSERT_EQ(SetSettingInt("connection/lastPort", 7), 0);
    ASSERT_EQ(SetSettingText("files/dataFolder", "/data/ü"), 0);
    EXPECT_TRUE(std::filesystem::exists(folder_.file("kesto/kesto.conf")));
    // Once a key is set, reading it gives 1.
    EXPECT_EQ(GetSettingInt("connection/lastPort", &port), 1);
    EXPECT_EQ(port, 7);
    EXPECT_EQ(GetSettingText("files/dataFolder", text), 1);
    EXPECT_STREQ(text, "/data/ü");
    EXPECT_EQ(GetSettingInt("files/dataFolder", &port), 0) << "a text is no number";

    char small[4] = {};
    // The stored text is longer than the 4-byte buffer, so the call fails and leaves the buffer
    // empty.
    EXPECT_EQ(GetSettingText("files/dataFolder", small), KESTO_ERR_TOO_LONG);
    EXPECT_STREQ(small, "") << "a value too long is refused, not cut";
}

TEST_F(Settings, AFolderThatCannotBeWrittenIsAFailure) {
    std::filesystem::create_directories(folder_.file("kesto"));
    // A directory standing where the file should go makes the write fail with a negative code.
    std::filesystem::create_directory(folder_.file("kesto/kesto.conf")); // in the file's way
    EXPECT_LT(SetSettingInt("connection/lastPort", 7), 0);
}

} // namespace
