// One set of result codes for the whole run-time layer.
#include "status.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

namespace {

constexpr KestoResult kFailures[] = {
    KESTO_ERR_ARG,         KESTO_ERR_FAIL,        KESTO_ERR_MEM,
    KESTO_ERR_SUPP,        KESTO_ERR_NOT_FOUND,   KESTO_ERR_CANNOT_OPEN,
    KESTO_ERR_TIMEOUT,     KESTO_ERR_BAD_PORT,    KESTO_ERR_NOT_OPEN,
    KESTO_ERR_BAD_HANDLE,  KESTO_ERR_BAD_CONTROL, KESTO_ERR_WRONG_KIND,
    KESTO_ERR_TOO_LONG,    KESTO_ERR_NO_DISPLAY,  KESTO_ERR_BAD_PANEL_FILE,
    KESTO_ERR_SAVE_FAILED, KESTO_ERR_IN_USE,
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

} // namespace
