// Formatting, the clock and the file calls of the platform layer.
#include "clockfiles.h"
#include "format.h"
#include "testing.h"

#include "program_fixture.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Fmt fills a fixed char array and returns the number of characters it wrote. The first checks use
// a 30-byte buffer that holds every result. The last check shows a longer text being cut so that
// it still fits with its terminating zero.
TEST(Fmt, WritesTheOriginalFormatsAndNeverOverruns) {
    char text[30];
    // As the expectation shows, this form given only a number prints the number alone, with no '<'
    // and nothing for the %s.
    Fmt(text, "%s<%d", 202);
    EXPECT_STREQ(text, "202");
    Fmt(text, "%s", "Roasted Degree");
    EXPECT_STREQ(text, "Roasted Degree");
    Fmt(text, "%d/%d/%d", 2026, 1, 2);
    EXPECT_STREQ(text, "2026/1/2");
    // Spaces are kept as given: three and one join into four, with no trimming of the trailing
    // ones.
    Fmt(text, "%s%s", "   ", " ");
    EXPECT_STREQ(text, "    ");

    char small[8];
    // The buffer is filled with '#' first, so a missing terminating zero would show as stray '#'
    // in the STREQ below.
    std::memset(small, '#', sizeof small);
    // The source has 28 characters and the buffer has 8 bytes, so 7 characters are kept ("a text
    // ") plus the zero, and 7 is returned.
    EXPECT_EQ(Fmt(small, "%s", "a text far longer than eight"), 7);
    EXPECT_STREQ(small, "a text ");
}

// From the calls here, CopyString copies a count of bytes from a source offset into the target at
// a target offset. It ends the copy with a zero and returns how many bytes it copied. So writing
// "XY" at offset 2 of "abcdefghi" leaves "abXY", not "abXYefghi".
TEST(CopyString, CopiesAsTextAtAnOffsetWithinTheTarget) {
    char target[10] = "abcdefghi";
    EXPECT_EQ(CopyString(target, 2, "XYZ", 0, 2), 2);
    EXPECT_STREQ(target, "abXY");
    EXPECT_EQ(CopyString(target, 0,
                         "12\0"
                         "34",
                         0, 5),
              2)
        << "a zero byte ends the text";
    EXPECT_STREQ(target, "12");
    // The target holds ten bytes, so offset 6 leaves room for three characters and the terminating
    // zero: 3 of the 16 asked are copied.
    EXPECT_EQ(CopyString(target, 6, "long source text", 0, 16), 3) << "cut at the target's end";
    // Offset 10 equals the target's size, so there is no room even for the zero and an argument
    // error comes back.
    EXPECT_EQ(CopyString(target, 10, "x", 0, 1), KESTO_ERR_ARG)
        << "an offset past the end copies nothing";
}

// SetClockForTesting fixes the time that DateStr and TimeStr report. They give month-day-year and
// hours:minutes:seconds, each padded with zeros.
TEST(Clock, DateAndTimeTextsFollowTheClock) {
    SetClockForTesting(2026, 3, 9, 7, 5, 59);
    EXPECT_STREQ(DateStr(), "03-09-2026");
    EXPECT_STREQ(TimeStr(), "07:05:59");
    ClearClockForTesting();
    // Once the test clock is cleared the real time is shown, so only the fixed lengths of the two
    // texts can be checked.
    EXPECT_EQ(std::strlen(DateStr()), 10u);
    EXPECT_EQ(std::strlen(TimeStr()), 8u);
}

// The file is looked up with trailing spaces added to its name, which the calls below strip before
// opening.
TEST(Files, NamesLoseTheirTrailingSpacesAndSizesAreReported) {
    TempFolder folder;
    WriteWholeFile(folder.file("05-13-2021.txt"), "0123456789");
    long size = -1;
    const std::string padded = folder.file("05-13-2021.txt   ");
    // CVI_GetFileSize returns 0 and stores the size on success, and KESTO_ERR_NOT_FOUND for a
    // missing file.
    EXPECT_EQ(CVI_GetFileSize(padded.c_str(), &size), 0);
    EXPECT_EQ(size, 10);
    // GetFileInfo answers 1 for an existing regular file and 0 otherwise.
    EXPECT_EQ(GetFileInfo(padded.c_str(), &size), 1);
    EXPECT_EQ(CVI_GetFileSize(folder.file("missing.txt").c_str(), &size), KESTO_ERR_NOT_FOUND);
    EXPECT_EQ(GetFileInfo(folder.file("missing.txt").c_str(), &size), 0);
    // For a missing file GetFileInfo also resets the size it reports to 0.
    EXPECT_EQ(size, 0);
    EXPECT_EQ(GetFileInfo(folder.path().c_str(), &size), 0) << "a folder is not a file";

    char bytes[16] = {};
    // Four bytes from the start of the padded name's file are read; the trailing arguments stay at
    // the values shown here.
    EXPECT_EQ(FileToArray(padded.c_str(), bytes, 0, 4, 1, 0, 0, 0), 0);
    EXPECT_STREQ(bytes, "0123");
    // Asking 12 bytes of a 10-byte file fails with a negative result rather than a short read.
    EXPECT_LT(FileToArray(padded.c_str(), bytes, 0, 12, 1, 0, 0, 0), 0) << "fewer bytes than asked";
}

// FileBytesFrom returns the count of bytes it loaded from the offset on, or a negative code. It
// replaces the whole output string either way. For example, offset 7 of "0123456789" gives 3 and
// "789". An offset at or past the end gives 0 and an empty text.
TEST(Files, BytesFromAnOffsetAreWhatTheFileHoldsThere) {
    TempFolder folder;
    WriteWholeFile(folder.file("05-13-2021.txt"), "0123456789");
    const std::string padded = folder.file("05-13-2021.txt  ");
    const struct {
        std::string name;
        long offset;
        long status;
        const char *bytes;
    } cases[] = {
        {padded, 0, 10, "0123456789"},
        {padded, 7, 3, "789"},
        {padded, 10, 0, ""},
        {padded, 11, 0, ""},
        {padded, -1, KESTO_ERR_ARG, ""},
        {folder.file("missing.txt"), 0, KESTO_ERR_CANNOT_OPEN, ""},
        {folder.path(), 0, KESTO_ERR_FAIL, ""}, // a folder is not a file
    };
    for (const auto &c : cases) {
        // The buffer starts full of other text so each case proves that nothing from an earlier
        // load is left in it, even when the call fails.
        std::string bytes = "left from an earlier load";
        const long status = FileBytesFrom(c.name.c_str(), c.offset, bytes);
        SCOPED_TRACE(c.name + " from " + std::to_string(c.offset));
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(bytes, c.bytes);
    }
}

TEST(Files, BytesFromAnOffsetAreSizedToWhatIsThere) {
    // The load before leaves a longer text in the buffer; none of it stays.
    TempFolder folder;
    // A 300000-byte file whose last ten bytes are digits lets reads near the end be checked by
    // their content.
    std::string big(300000, 'x');
    big.replace(299990, 10, "0123456789");
    WriteWholeFile(folder.file("big.txt"), big);
    std::string bytes;
    EXPECT_EQ(FileBytesFrom(folder.file("big.txt").c_str(), 0, bytes), 300000);
    EXPECT_EQ(bytes, big);
    // From offset 299995 only five bytes remain, "56789". The string shrinks to them from the
    // 300000 bytes it held.
    EXPECT_EQ(FileBytesFrom(folder.file("big.txt").c_str(), 299995, bytes), 5);
    EXPECT_EQ(bytes, "56789");
    // A limit reads no further, and no more than the file holds.
    EXPECT_EQ(FileBytesFrom(folder.file("big.txt").c_str(), 299990, bytes, 4), 4);
    // The optional fourth argument caps the read: 4 bytes from 299990 are "0123", and a cap of 0
    // yields an empty text.
    EXPECT_EQ(bytes, "0123");
    EXPECT_EQ(FileBytesFrom(folder.file("big.txt").c_str(), 299990, bytes, 0), 0);
    EXPECT_EQ(bytes, "");
    // A cap of 100000 is more than the five bytes left, so the read stops at the file's end.
    EXPECT_EQ(FileBytesFrom(folder.file("big.txt").c_str(), 299995, bytes, 100000), 5);
    EXPECT_EQ(bytes, "56789");

    // /proc gives its files a size of 0, yet they have content: a read that
    // stopped at the size taken would come back empty.
    long size = -1;
    // The rest needs a /proc file that reports a size of 0; without one the test is skipped rather
    // than failed.
    if (GetFileInfo("/proc/self/status", &size) != 1 || size != 0)
        GTEST_SKIP() << "no /proc here";
    ASSERT_GT(FileBytesFrom("/proc/self/status", 0, bytes), 0);
    // rfind with position 0 only matches at the start, so this checks that the text begins with
    // "Name:".
    EXPECT_EQ(bytes.rfind("Name:", 0), 0u);
}

} // namespace
