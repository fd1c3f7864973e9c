// Range addresses as Worksheet.Range takes them.
#include "rangeaddress.h"

#include <gtest/gtest.h>

namespace {

using kesto::platform::CellArea;
using kesto::platform::parseRangeAddress;

// Areas are zero-based and corners may come in either order: "D2:B9" gives rows 1 to 8 and columns
// 1 to 3, and "AA10" is column 26, the one after Z at 25.
TEST(RangeAddress, ParsesCellsAndBlocksWithinASheet) {
    const struct {
        const char *text;
        CellArea area;
    } cases[] = {
        {"A1:X202", {0, 0, 201, 23}},          {"B3", {2, 1, 2, 1}},    {"b3:c4", {2, 1, 3, 2}},
        {"X202:A1", {0, 0, 201, 23}},          {"D2:B9", {1, 1, 8, 3}}, {"AA10", {9, 26, 9, 26}},
        {"IV65536", {65535, 255, 65535, 255}},
    };
    for (const auto &c : cases) {
        // Starts at -1 so that any field the parser leaves unset fails its comparison.
        CellArea area{-1, -1, -1, -1};
        ASSERT_TRUE(parseRangeAddress(c.text, &area)) << c.text;
        EXPECT_EQ(area.firstRow, c.area.firstRow) << c.text;
        EXPECT_EQ(area.firstColumn, c.area.firstColumn) << c.text;
        EXPECT_EQ(area.lastRow, c.area.lastRow) << c.text;
        EXPECT_EQ(area.lastColumn, c.area.lastColumn) << c.text;
    }
}

TEST(RangeAddress, RefusesMalformedAddressesAndCellsBeyondTheSheet) {
    // IW is the column after IV (255), and 65537 the row after 65536. Leading zeros, "$" signs,
    // spaces and lists are refused as well.
    for (const char *text : {"", "A", "1", "A0", "A01", "1A", "A1:", ":A1", "A1:B2:C3", "A1 ",
                             " A1", "$A$1", "A-1", "IW1", "A65537", "A99999999999", "A1,B2"}) {
        CellArea area{};
        EXPECT_FALSE(parseRangeAddress(text, &area)) << '"' << text << '"';
    }
}

} // namespace
