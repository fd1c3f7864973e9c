// Where an export saves and how it names the worksheet, from the path of
// the file last read (a 260-character buffer, bytes after its end included).
#include "cuppingsheet.h"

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
        const char *saveBase;
        const char *sheetName;
    };
    const Case cases[] = {
        {Path("D:\\Cupping_APP\\05-13-2021.txt"), "D:\\Cupping_APP\\05-13-2021", "05-13-2021"},
        {Path("/lab/Kesto_APP/old_APP/05-13-2021I.txt"), "/lab/Kesto_APP/old_APP/05-13-2021I",
         "05-13-2021I"},
        {Path("/lab/logs/05-13-2021.txt"), "/lab/logs/05-13-2021", "/lab/logs/05-13-2021"},
        {Path("05-13-2021II.txt "), "05-13-2021II", "05-13-2021II"},
        {Path("/lab/logs/MEASURE.TXT"), "", ""},
        {Path("/lab/new", "/lab/older-name.txt"), "/lab/new", "/lab/new"},
        {Path("/x_APP", "/x_APP/long-name.txt"), "/x_APP", "long-name"},
    };
    for (const Case &c : cases) {
        const ExportNames names = ExportNamesFor(c.path.bytes);
        EXPECT_STREQ(names.saveBase, c.saveBase) << c.path.bytes;
        EXPECT_STREQ(names.sheetName, c.sheetName) << c.path.bytes;
    }
}

TEST(ExportNames, ScanStopsWhereFourCharactersStillFit) {
    Path atTheEnd(std::string(256, 'a'));
    std::memcpy(atTheEnd.bytes + 256, ".txt", 4);
    EXPECT_EQ(SplitReadFilePath(atTheEnd.bytes).end, 256);
}

TEST(CellTexts, AsTheSheetShowsThem) {
    char text[30];
    const struct {
        int tenths;
        const char *shown;
    } values[] = {{5, "0.5"}, {0, "0.0"}, {1000, "100.0"}, {1234, "123.4"}, {9999, "999.9"}};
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
