// Where an export saves and how it names the worksheet, from the path of
// the file last read (a 260-character buffer that may hold bytes of an
// earlier path after its terminating zero).
#include "cuppingsheet.h"
#include "recordtext.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

struct Path {
    char bytes[kPathSize] = {};
    // `text` is written over what the buffer held before: `earlier` stands
    // for a longer path read before it.
    Path(const std::string &text, const std::string &earlier = "") {
        std::memcpy(bytes, earlier.data(), earlier.size());
        std::memcpy(bytes, text.c_str(), text.size() + 1);
    }
};

TEST(ExportNames, FromThePathOfTheFileLastRead) {
    struct Case {
        Path path;
        const char *saveBase; // the workbook is this and ".xls", none when ""
        const char *sheetName;
    };
    const Case cases[] = {
        {Path("D:\\Cupping_APP\\05-13-2021.txt"), "D:\\Cupping_APP\\05-13-2021", "05-13-2021"},
        {Path("/lab/Kesto_APP/old_APP/05-13-2021I.txt"), "/lab/Kesto_APP/old_APP/05-13-2021I",
         "05-13-2021I"},
        {Path("/lab/logs/05-13-2021.txt"), "/lab/logs/05-13-2021", "/lab/logs/05-13-2021"},
        // The ending in any case, as the file dialog matches it.
        {Path("12-06-2026.TXT"), "12-06-2026", "12-06-2026"},
        {Path("12-06-2026.Txt"), "12-06-2026", "12-06-2026"},
        {Path("/lab/logs/MEASURE.TXT"), "/lab/logs/MEASURE", "/lab/logs/MEASURE"},
        {Path("/Cupping_APP/12-06-2026.TXT"), "/Cupping_APP/12-06-2026", "12-06-2026"},
        // Day-log names padded with spaces to 17 characters.
        {Path("05-13-2021II.txt "), "05-13-2021II", "05-13-2021II"},
        {Path("12-06-2026I.txt  "), "12-06-2026I", "12-06-2026I"},
        {Path("12-06-2026.TXT   "), "12-06-2026", "12-06-2026"},
        // A folder named like a log file does not end the name.
        {Path("/a.txt/12-06-2026.txt"), "/a.txt/12-06-2026", "/a.txt/12-06-2026"},
        {Path("/data/old.txt.d/12-06-2026.txt"), "/data/old.txt.d/12-06-2026",
         "/data/old.txt.d/12-06-2026"},
        {Path("/x/Lab_APP/a.TXT/12-06-2026.txt"), "/x/Lab_APP/a.TXT/12-06-2026",
         "a.TXT/12-06-2026"},
        // No ".txt" ending of the file name's own: no names.
        {Path("/lab/logs/12-06-2026"), "", ""},
        {Path("/a.txt/notes.log"), "", ""},
        {Path("12-06-2026.txt.bak"), "", ""},
        {Path("/lab/.txt"), "", ""},
        {Path(".TXT"), "", ""},
        {Path(""), "", ""},
        // Bytes after the terminating zero, left by a longer path, do not count.
        {Path("/lab/new", "/lab/older-name.txt"), "", ""},
        {Path("/x_APP", "/x_APP/long-name.txt"), "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.bytes);
        const ExportNames names = ExportNamesFor(c.path.bytes);
        EXPECT_STREQ(names.saveBase, c.saveBase);
        EXPECT_STREQ(names.sheetName, c.sheetName);
        EXPECT_EQ(names.workbook, *c.saveBase == '\0' ? "" : std::string(c.saveBase) + ".xls");
    }
}

TEST(ExportNames, ScanStopsWhereFourCharactersStillFit) {
    Path atTheEnd(std::string(256, 'a'));
    std::memcpy(atTheEnd.bytes + 256, ".txt", 4);
    EXPECT_EQ(SplitReadFilePath(atTheEnd.bytes).end, 256);
    EXPECT_STREQ(ExportNamesFor(atTheEnd.bytes).workbook, "")
        << "a workbook name that cannot fit a path is not made";
}

TEST(CellTexts, AsTheSheetShowsThem) {
    char text[30];
    const struct {
        int tenths;
        const char *shown;
    } values[] = {
        {5, "0.5"},      {0, "0.0"},   {1000, "100.0"},   {1234, "123.4"},
        {9999, "999.9"}, {-5, "-0.5"}, {-1234, "-123.4"}, {-2147483647 - 1, "-214748364.8"}};
    for (const auto &v : values) {
        FormatValueCell(text, v.tenths);
        EXPECT_STREQ(text, v.shown);
    }
    FormatDateCell(text, 2026, 1, 2);
    EXPECT_STREQ(text, "2026/1/2");
    FormatTimeCell(text, 0, 0, 0);
    EXPECT_STREQ(text, "0:0:0");
    FormatTimeCell(text, 9, 5, 3);
    EXPECT_STREQ(text, "9:5:3");
    EXPECT_STREQ(FormCellText('W'), "Whole Bean");
    EXPECT_STREQ(FormCellText('G'), "Ground");
    EXPECT_STREQ(FormCellText('N'), "N/A");
    EXPECT_STREQ(FormCellText('\0'), "N/A");
}

} // namespace
