// A test fixture around the real panel and the program-wide state.
//
// Each test starts from the state at load: every program-wide variable reset,
// the real panel file loaded offscreen by the real loader, in a temporary
// current folder (log files and workbooks land there), with a configuration
// folder of its own.
#pragma once

#include "file_bytes.h"
#include "programstate.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <string>

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    int attribute(int control, int attribute) const;
    bool dimmed(int control) const;
    bool visible(int control) const;
    int intValue(int control) const;
    std::string text(int control) const;
    int press(int control) const;

    TempFolder folder_;
    TempFolder config_; // XDG_CONFIG_HOME: what the program remembers stays within the test
    std::string previousFolder_;
};
