// UTF-8 to UTF-16 as the workbook stores text, malformed input included.
#include "utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8ToUtf16, DecodesEveryLengthAndReplacesMalformedBytes) {
    const struct {
        const char *utf8;
        std::u16string utf16;
    } cases[] = {
        {"Aü€", u"Aü€"},
        {"\xF0\x9F\xAB\x98", u"\U0001FAD8"}, // becomes a surrogate pair
        {"a\xFF"
         "b",
         u"a\uFFFDb"},
        {"\xC3", u"\uFFFD"},                               // cut short at the end
        {"\xC3(", u"\uFFFD("},                             // cut short by another character
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                     // overlong "/"
        {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},           // overlong, three bytes
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},           // a surrogate's own code
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"}, // beyond U+10FFFF
    };
    for (const auto &c : cases)
        EXPECT_EQ(xls::utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
}

TEST(Utf8Prefix, CountsUtf16UnitsAndNeverSplitsACharacter) {
    const struct {
        const char *text;
        std::size_t units;
        const char *prefix;
    } cases[] = {
        {"Проба", 3, "Про"},
        {"abc", 10, "abc"},
        {"ab\xF0\x9F\xAB\x98", 3, "ab"}, // the last character needs two units
        {"ab\xF0\x9F\xAB\x98", 4, "ab\xF0\x9F\xAB\x98"},
        {"", 5, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(xls::utf8Prefix(c.text, c.units), c.prefix) << c.text;
}

} // namespace
