// What the writer refuses, and how it treats the file system: a failed write
// leaves nothing behind, and a file already in place is only ever replaced
// by a complete new one.
#include "readback.h"
#include "sample_sheets.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Concatenates `text` `times` times. Limits are counted in characters, not bytes: repeat("ж", 32)
// is 64 bytes but 32 characters. A four-byte character counts as two UTF-16 units, so 16 of them
// make 32 units and are refused, while 15 plus "a" make 31 units and are accepted.
std::string repeat(const std::string &text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// A sheet with only a name and no cells, so the name alone decides whether it is refused.
xls::Sheet named(const std::string &name) {
    return {name, {}};
}
// Puts the one cell on a sheet with a valid name, so only the cell can be the cause of a refusal.
xls::Sheet withCell(xls::Cell cell) {
    return {"Sheet1", {std::move(cell)}};
}

// The third member of the sheet is its list of column widths; here it holds only `width`, and the
// sheet has no cells.
xls::Sheet withWidth(xls::ColumnWidth width) {
    return {"Sheet1", {}, {width}};
}
// A sheet changed by `change`.
template <typename Change> xls::Sheet changed(Change change) {
    // Starts from a valid one-cell sheet, so whatever the writer refuses comes from `change`
    // alone.
    xls::Sheet sheet{"Sheet1", {xls::numberCell(0, 0, 1)}};
    change(sheet);
    return sheet;
}
// Each cell gets its own format string, "0 \"0\"", "0 \"1\"" and so on, so `count` cells give
// `count` distinct number formats: 200 pass and 201 are refused.
xls::Sheet withFormats(int count) {
    xls::Sheet sheet{"Sheet1", {}};
    for (int i = 0; i < count; ++i)
        sheet.cells.push_back(xls::numberCell(i, 0, i, {"0 \"" + std::to_string(i) + "\""}));
    return sheet;
}

// Sorted, because directory iteration order is unspecified and the tests compare the listings from
// before and after a write.
std::vector<std::string> folderContents(const std::string &folder) {
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// One sheet that must be refused; `reason` is matched as a substring of the error, not as the
// whole message.
struct Refusal {
    const char *label;
    xls::Sheet sheet;
    const char *reason; // must appear in the error
};

TEST(SheetProblem, RefusesWhatNoSpreadsheetProgramCouldOpen) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // Each case sits one step past a limit that AcceptsTheLimitsThemselves takes exactly. For
    // example, repeat("&P", 128) is a 256-character footer, while the accepted footer of 127
    // four-byte characters plus "a" is 255 UTF-16 units.
    const Refusal refusals[] = {
        {"empty name", named(""), "empty"},
        {"32 letters", named(repeat("a", 32)), "longer than 31"},
        {"32 Cyrillic letters", named(repeat("ж", 32)), "longer than 31"},
        {"16 characters beyond U+FFFF", named(repeat("\xF0\x9F\xAB\x98", 16)), "longer than 31"},
        {"colon", named("a:b"), "holds one of"},
        {"backslash", named("a\\b"), "holds one of"},
        {"slash", named("05/13"), "holds one of"},
        {"question mark", named("why?"), "holds one of"},
        {"star", named("a*"), "holds one of"},
        {"brackets", named("[x]"), "holds one of"},
        {"row past 65536", withCell(xls::numberCell(65536, 0, 1)), "outside"},
        {"column past IV", withCell(xls::numberCell(0, 256, 1)), "outside"},
        {"negative row", withCell(xls::textCell(-1, 0, "x")), "outside"},
        {"not a number", withCell(xls::numberCell(0, 0, nan)), "not finite"},
        {"infinity", withCell(xls::numberCell(0, 0, -infinity)), "not finite"},
        {"text of 32768", withCell(xls::textCell(0, 0, repeat("x", 32768))), "longer than 32767"},
        {"sum past the last row", withCell(xls::sumCell(0, 0, {0, 65536, 0, 0}, 0)), "outside"},
        {"sum before column A", withCell(xls::sumCell(0, 0, {0, 0, -1, 0}, 0)), "outside"},
        {"sum past column IV", withCell(xls::sumCell(0, 0, {0, 0, 0, 256}, 0)), "outside"},
        {"sum of reversed rows", withCell(xls::sumCell(0, 0, {3, 2, 0, 0}, 0)), "ends before"},
        {"sum of reversed columns", withCell(xls::sumCell(0, 0, {0, 0, 4, 1}, 0)), "ends before"},
        {"sum with a cached infinity", withCell(xls::sumCell(0, 0, {1, 1, 0, 0}, infinity)),
         "not finite"},
        {"text with a sum", withCell({0, 0, true, 0, "x", {}, xls::Area{1, 1, 0, 0}}),
         "both a text and a formula"},
        {"number format of 256", withCell(xls::numberCell(0, 0, 1, {repeat("0", 256)})),
         "number format"},
        {"201 number formats", withFormats(201), "more than 200 distinct number formats"},
        {"width of column 257", withWidth({0, 256, 300}), "outside"},
        {"width before column A", withWidth({-1, 0, 300}), "outside"},
        {"width of reversed columns", withWidth({5, 4, 300}), "end before"},
        {"negative width", withWidth({0, 0, -1}), "out of the range"},
        {"width of 65536", withWidth({0, 0, 65536}), "out of the range"},
        {"negative frozen rows", changed([](auto &s) { s.frozenRows = -1; }), "frozen row"},
        {"65536 frozen rows", changed([](auto &s) { s.frozenRows = 65536; }), "frozen row"},
        {"negative repeated rows", changed([](auto &s) { s.page.repeatedRows = -1; }),
         "repeated row"},
        {"65536 repeated rows", changed([](auto &s) { s.page.repeatedRows = 65536; }),
         "repeated row"},
        {"header of 256", changed([](auto &s) { s.page.header = repeat("ж", 256); }),
         "header is longer"},
        {"footer of 256", changed([](auto &s) { s.page.footer = repeat("&P", 128); }),
         "footer is longer"},
    };
    for (const Refusal &refusal : refusals) {
        SCOPED_TRACE(refusal.label);
        std::string error;
        // A refusal shows as an empty byte vector, with the reason written into `error`.
        EXPECT_TRUE(xls::buildWorkbook(refusal.sheet, &error).empty());
        EXPECT_NE(error.find(refusal.reason), std::string::npos) << error;
    }
}

// The limits themselves make files that the strictest reader opens.
TEST(SheetProblem, AcceptsTheLimitsThemselves) {
    // The counterparts of the refusals: row 65535 and column 255, 31 units of name, 32767
    // characters of text, 200 formats and width 65535.
    const xls::Sheet accepted[] = {
        named(repeat("a", 31)),
        named(repeat("ж", 31)),
        named(repeat("\xF0\x9F\xAB\x98", 15) + "a"),
        named("Röst (1) - it's #2!"),
        withCell(xls::numberCell(65535, 255, 1)),
        withCell(xls::textCell(0, 0, repeat("ж", 32767))),
        withCell(xls::sumCell(0, 0, {0, 65535, 0, 255}, 1e300)),
        withCell(xls::numberCell(0, 0, 1, {repeat("ж", 255)})),
        withCell(xls::textCell(0, 0, "", {"", true, true})),
        withFormats(200),
        withWidth({255, 255, 65535}),
        withWidth({0, 255, 0}),
        changed([](auto &s) { s.frozenRows = 65535; }),
        changed([](auto &s) { s.page.repeatedRows = 65535; }),
        changed([](auto &s) { s.page.header = repeat("ж", 255); }),
        changed([](auto &s) { s.page.footer = repeat("\xF0\x9F\xAB\x98", 127) + "a"; }),
    };
    TempFolder folder;
    for (const xls::Sheet &sheet : accepted) {
        SCOPED_TRACE(sheet.name);
        // An empty string from sheetProblem means the sheet passes every check, so the write below
        // must succeed.
        ASSERT_EQ(xls::sheetProblem(sheet), "");
        // The same file name is reused for every sheet; each iteration overwrites it before it is
        // read back.
        writeBytes(folder.file("limit.xls"), xls::buildWorkbook(sheet));
        // Each accepted file must open in xlrd without an error and without a single warning.
        const XlrdBook book = readWithXlrd(folder.file("limit.xls"));
        EXPECT_EQ(book.error, "");
        EXPECT_EQ(book.warnings, std::vector<std::string>{});
    }
}

TEST(BuildWorkbook, RefusesAWorkbookTooLargeForTheContainer) {
    xls::Sheet sheet{"Big", {}};
    // 1600 rows of 256 columns give 409600 number cells, each within the row and column limits;
    // only the total size of the workbook is too large.
    for (int row = 0; row < 1600; ++row)
        for (int column = 0; column < 256; ++column)
            sheet.cells.push_back(xls::numberCell(row, column, row));
    std::string error;
    EXPECT_TRUE(xls::buildWorkbook(sheet, &error).empty());
    EXPECT_NE(error.find("larger than"), std::string::npos) << error;
}

// Each test gets a fresh temporary folder, so leftover files from one test cannot appear in
// another's listing.
class WriteWorkbook : public testing::Test {
protected:
    TempFolder folder_;
};

TEST_F(WriteWorkbook, FailsWithTheSystemsReasonAndLeavesNothingBehind) {
    // A regular file used as a parent folder produces ENOTDIR, and an existing folder used as the
    // target produces EISDIR.
    std::ofstream(folder_.file("plain-file")) << "not a folder";
    fs::create_directory(folder_.file("a-folder"));
    const struct {
        std::string path;
        std::string reason;
    } failures[] = {
        {folder_.file("missing/book.xls"), std::strerror(ENOENT)},
        {folder_.file("plain-file/book.xls"), std::strerror(ENOTDIR)},
        {folder_.file("a-folder"), std::strerror(EISDIR)},
        {folder_.path() + "/", "names no file"},
    };
    // The listing from before the writes; after each failure it must be unchanged, so no partial
    // or temporary file may stay behind.
    const auto before = folderContents(folder_.path());
    for (const auto &failure : failures) {
        SCOPED_TRACE(failure.path);
        std::string error;
        EXPECT_FALSE(xls::writeWorkbook(failure.path, cuppingSheet(3), &error));
        EXPECT_NE(error.find(failure.reason), std::string::npos) << error;
        EXPECT_EQ(folderContents(folder_.path()), before);
        // The write onto the folder's own path must not put anything inside that folder either.
        EXPECT_TRUE(fs::is_empty(folder_.file("a-folder")));
    }
}

TEST_F(WriteWorkbook, FailsInAReadOnlyFolder) {
    // Root bypasses permission bits, so the write would succeed and the test would prove nothing.
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    // Removes write permission while keeping read and search, so the folder can still be listed,
    // but no file can be created in it.
    fs::permissions(folder_.path(), fs::perms::owner_read | fs::perms::owner_exec);
    std::string error;
    EXPECT_FALSE(xls::writeWorkbook(folder_.file("book.xls"), cuppingSheet(3), &error));
    EXPECT_NE(error.find(std::strerror(EACCES)), std::string::npos) << error;
    // Not even a temporary file may have been created.
    EXPECT_TRUE(fs::is_empty(folder_.path()));
}

// A reader that opened the old file before the save keeps reading the old
// bytes whole: the new file took its place instead of overwriting it.
TEST_F(WriteWorkbook, ReplacesAnExistingFileOnlyByACompleteNewOne) {
    const std::string path = folder_.file("book.xls");
    // 100000 bytes of 0xAB, larger than and different from any workbook, so a partial overwrite
    // would show in either file.
    const std::vector<std::uint8_t> old(100000, 0xAB);
    writeBytes(path, old);
    // Opened before the save, so this stream keeps the file that was in place then.
    std::ifstream oldReader(path, std::ios::binary);

    std::string error;
    ASSERT_TRUE(xls::writeWorkbook(path, cuppingSheet(3), &error)) << error;

    EXPECT_EQ(readBytes(path), xls::buildWorkbook(cuppingSheet(3)));
    // Reads through the stream opened before the save; if the writer had overwritten the file in
    // place, this would yield new or mixed bytes.
    const std::vector<std::uint8_t> stillOld{std::istreambuf_iterator<char>(oldReader),
                                             std::istreambuf_iterator<char>()};
    EXPECT_EQ(stillOld, old);
    // Only the final file remains, with no temporary copy beside it.
    EXPECT_EQ(folderContents(folder_.path()), std::vector<std::string>{"book.xls"});
}

TEST_F(WriteWorkbook, KeepsTheExistingFileWhenTheSheetIsRefused) {
    const std::string path = folder_.file("book.xls");
    const std::vector<std::uint8_t> old = xls::buildWorkbook(cuppingSheet(1));
    writeBytes(path, old);
    std::string error;
    // "bad/name" holds a slash, so the sheet is refused before anything touches the existing file.
    EXPECT_FALSE(xls::writeWorkbook(path, named("bad/name"), &error));
    EXPECT_EQ(readBytes(path), old);
    EXPECT_EQ(folderContents(folder_.path()), std::vector<std::string>{"book.xls"});
}

} // namespace
