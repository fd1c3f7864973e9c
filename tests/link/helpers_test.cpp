/*
 * Tests the helpers that read numbers, build log file names and handle ten-character dates.
 * C2DecConverter reads four characters as a number. StringMerge writes a date and extension into a
 * 17-character name padded with spaces. KeepString and StrCompair copy and compare exactly ten
 * characters.
 */
#include "helpers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// A fixed four-character array with no terminator, so a case can put '\0' or bytes above 0x7f in
// any place.
struct DigitCase {
    const char digits[4];
    int expected;
};

TEST(C2DecConverter, ReadsFourCharactersNonDigitsAsZero) {
    // Each non-digit counts as a zero in its place: '\0','1','5','\r' gives 0*1000 + 1*100 + 5*10
    // + 0 = 150. '-' is no sign, so "-123" reads 123.
    const DigitCase cases[] = {
        {{'1', '2', '3', '4'}, 1234},     {{'\0', '1', '5', '\r'}, 150},
        {{'-', '1', '2', '3'}, 123},      {{' ', ' ', ' ', ' '}, 0},
        {{'9', '9', '9', '9'}, 9999},     {{'.', '0', '7', '/'}, 70},
        {{'\x80', '\xff', '5', ':'}, 50},
    };
    for (const DigitCase &c : cases)
        EXPECT_EQ(C2DecConverter(c.digits[0], c.digits[1], c.digits[2], c.digits[3]), c.expected)
            << std::string(c.digits, 4);
}

TEST(StringMerge, BuildsPaddedNamesAndLeavesPosition17) {
    struct Case {
        int length;
        const char *expected; // 17 characters
    };
    const Case cases[] = {
        {14, "05-13-2021.txt   "},
        {15, "05-13-2021I.txt  "},
        {16, "05-13-2021II.txt "},
        {17, "05-13-2021III.txt"},
    };
    for (const Case &c : cases) {
        char target[20];
        // The '#' fill shows which bytes StringMerge writes: the first 17 only.
        std::memset(target, '#', sizeof target);
        StringMerge(target, "05-13-2021", ".txt", c.length);
        EXPECT_EQ(std::string(target, 17), c.expected) << c.length;
        EXPECT_EQ(target[17], '#') << "position 17 must stay as it was";
    }
}

TEST(StringMerge, ShortNameOverLongOneLeavesNoTrace) {
    char target[260] = {};
    StringMerge(target, "05-13-2021", ".txt", 17);
    // The 14-character name must overwrite the "III" left by the longer one. The zero fill
    // supplies the terminator at position 17 that EXPECT_STREQ needs.
    StringMerge(target, "12-31-2026", ".txt", 14);
    EXPECT_STREQ(target, "12-31-2026.txt   ");
}

TEST(KeepStringAndStrCompair, WorkOnExactlyTenCharacters) {
    // The 'x' at position 11 shows KeepString writes nothing past the ten-character date and its
    // terminator.
    char today[12] = {};
    today[10] = '\0';
    today[11] = 'x';
    KeepString(today, "05-13-2021 and more");
    EXPECT_STREQ(today, "05-13-2021");
    EXPECT_EQ(today[11], 'x');

    // StrCompair gives 1 when the first ten characters match and 0 otherwise. Bytes after the
    // tenth are ignored.
    EXPECT_EQ(StrCompair("05-13-2021", "05-13-2021"), 1);
    EXPECT_EQ(StrCompair("05-13-2021xyz", "05-13-2021abc"), 1);
    EXPECT_EQ(StrCompair("05-13-2021", "05-14-2021"), 0);
    EXPECT_EQ(StrCompair("x5-13-2021", "05-13-2021"), 0);
    const char withZero1[10] = {'0', '5', '\0', 'a', 'b', 'c', 'd', 'e', 'f', 'g'};
    const char withZero2[10] = {'0', '5', '\0', 'a', 'b', 'c', 'd', 'e', 'f', 'h'};
    EXPECT_EQ(StrCompair(withZero1, withZero2), 0) << "a zero byte does not end the comparison";
}

} // namespace
