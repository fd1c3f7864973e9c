// One set of result codes for the whole run-time layer, and the last error's
// reason after failures of different headers.
#include "clockfiles.h"
#include "serial.h"
#include "status.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <iterator>
#include <set>
#include <string>

namespace {

constexpr KestoResult kFailures[] = {
    KESTO_ERR_ARG,           KESTO_ERR_FAIL,        KESTO_ERR_MEM,
    KESTO_ERR_SUPP,          KESTO_ERR_NOT_FOUND,   KESTO_ERR_CANNOT_OPEN,
    KESTO_ERR_TIMEOUT,       KESTO_ERR_BAD_PORT,    KESTO_ERR_NOT_OPEN,
    KESTO_ERR_BAD_HANDLE,    KESTO_ERR_BAD_CONTROL, KESTO_ERR_WRONG_KIND,
    KESTO_ERR_TOO_LONG,      KESTO_ERR_NO_DISPLAY,  KESTO_ERR_BAD_PANEL_FILE,
    KESTO_ERR_SAVE_FAILED,   KESTO_ERR_IN_USE,      KESTO_ERR_NO_DEVICE,
    KESTO_ERR_NOT_PERMITTED, KESTO_ERR_DAMAGED,     KESTO_ERR_TOO_NEW,
};

TEST(Results, EveryFailureIsNegativeDistinctAndHasItsOwnText) {
    const std::string unknown = KestoResultText(1);
    std::set<int> values;
    std::set<std::string> texts{KestoResultText(KESTO_OK)};
    for (const KestoResult code : kFailures) {
        SCOPED_TRACE(code);
        EXPECT_LT(code, 0);
        EXPECT_TRUE(values.insert(code).second) << "two codes share a value";
        const std::string text = KestoResultText(code);
        EXPECT_NE(text, unknown);
        EXPECT_TRUE(texts.insert(text).second) << "two codes share the text " << text;
    }
    // Every number the texts know is in the list above, so none was left out.
    int known = 0;
    for (int value = -1000; value < 0; ++value)
        known += KestoResultText(value) != unknown ? 1 : 0;
    EXPECT_EQ(known, static_cast<int>(std::size(kFailures)));
}

// The reason is the last failing call's, whichever header it is in.
TEST(Results, TheLastErrorTextNamesTheLastFailure) {
    EXPECT_EQ(ComWrt(7, "x", 1), KESTO_ERR_NOT_OPEN);
    EXPECT_STREQ(GetLastErrorText(), "COM7 is not open");
    EXPECT_EQ(OpenComConfig(51, "", 19200, 0, 8, 1, 512, 512), KESTO_ERR_BAD_PORT);
    EXPECT_NE(std::string(GetLastErrorText()).find("COM51"), std::string::npos)
        << GetLastErrorText();

    TempFolder folder;
    const std::string missing = folder.file("05-13-2021.txt");
    std::string bytes;
    EXPECT_EQ(FileBytesFrom(missing.c_str(), 0, bytes), KESTO_ERR_CANNOT_OPEN);
    EXPECT_EQ(GetLastErrorText(), missing + ": " + std::strerror(ENOENT))
        << "the file's name and the system's own message";

    EXPECT_EQ(SetComTime(7, 1.0), KESTO_ERR_NOT_OPEN);
    EXPECT_STREQ(GetLastErrorText(), "COM7 is not open") << "a later failure replaces it";
}

} // namespace
