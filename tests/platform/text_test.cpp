// Putting values into a translated text: a translation may reorder the
// values, and one with a placeholder too many or too few shows a wrong
// text but never reads past its values.
#include "text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct FillCase {
    const char *text;
    std::string expected;
};

TEST(FillText, PutsEachValueWhereItsNumberStands) {
    const FillCase cases[] = {
        {"Connected to %1", "Connected to COM7"},
        {"%2 de %1", "/dev/pts/3 de COM7"},       // reordered
        {"%1 and %1", "COM7 and COM7"},           // used twice
        {"%3 has no value", "%3 has no value"},   // a placeholder too many
        {"no values at all", "no values at all"}, // too few is fine
        {"100% of %1", "100% of COM7"},           // a % that is no placeholder
        {"%0 and %", "%0 and %"},
        {"ends in %", "ends in %"},
        {"", ""},
    };
    for (const FillCase &c : cases)
        EXPECT_EQ(FillText(c.text, {"COM7", "/dev/pts/3"}), c.expected) << c.text;
}

TEST(FillText, AValueHoldingAPlaceholderIsPutInAsItStands) {
    EXPECT_EQ(FillText("%1 then %2", {"%2", "b"}), "%2 then b");
}

TEST(Fill, WritesNumbersInDigitsBesideTexts) {
    const std::string path = "/data/12-06-2026.txt";
    EXPECT_EQ(Fill("No records in download %1 of %2 of %3", 2, 3L, path),
              "No records in download 2 of 3 of /data/12-06-2026.txt");
    EXPECT_EQ(Fill("%1 of %2", -1, "x"), "-1 of x");
}

// With no translation installed a text is shown as written.
TEST(Tr, WithoutATranslationGivesTheTextAsWritten) {
    EXPECT_STREQ(Tr("KestoView", "Whole Bean"), "Whole Bean");
    EXPECT_STREQ(Tr(nullptr, "as is"), "as is");
    EXPECT_STREQ(Tr("KestoView", nullptr), "");
}

} // namespace
