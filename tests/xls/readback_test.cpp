// Workbooks read back cell by cell by two readers that share no code with
// the writer: libfreexl in process, xlrd (the strictest) through Python.
#include "readback.h"
#include "sample_sheets.h"
#include "temp_folder.h"

#include <freexl.h>
#include <gtest/gtest.h>

namespace {

struct Case {
    const char *label;
    xls::Sheet written;
    xls::Sheet expected; // what a reader must find
    // libfreexl misreads a text cut by more than one CONTINUE record (it reads
    // the second record's header as characters); xlrd and Gnumeric do not.
    bool freexlReadsIt = true;
};

void PrintTo(const Case &c, std::ostream *out) {
    *out << c.label;
}

// Cells given out of order, twice at one place, or as empty texts: rows
// come out in order, the later cell wins and an empty text is no cell.
Case overwrittenCells() {
    xls::Sheet written{
        "Order",
        {xls::textCell(2, 1, "late row"), xls::numberCell(0, 0, 1), xls::textCell(0, 0, "replaced"),
         xls::numberCell(0, 2, 3), xls::numberCell(1, 1, 4), xls::textCell(0, 2, "last"),
         xls::textCell(3, 0, ""), xls::textCell(2, 2, "erased"), xls::textCell(2, 2, "")}};
    xls::Sheet expected{"Order",
                        {xls::textCell(0, 0, "replaced"), xls::textCell(0, 2, "last"),
                         xls::numberCell(1, 1, 4), xls::textCell(2, 1, "late row")}};
    return {"Overwritten", written, expected};
}

std::vector<Case> cases() {
    const xls::Sheet empty{"Empty", {}};
    return {{"NoCells", empty, empty},
            {"HeaderOnly", cuppingSheet(0), cuppingSheet(0)},
            {"TwoHundredRecords", cuppingSheet(200), cuppingSheet(200)},
            {"Unicode", unicodeSheet(), unicodeSheet()},
            {"ManyTexts", manyTextsSheet(4000), manyTextsSheet(4000)},
            {"TextOfManyRecords", manyTextsSheet(30000), manyTextsSheet(30000), false},
            overwrittenCells()};
}

class Readback : public testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        path_ = folder_.file("book.xls");
        std::string error;
        ASSERT_TRUE(xls::writeWorkbook(path_, GetParam().written, &error)) << error;
    }
    TempFolder folder_;
    std::string path_;
};

TEST_P(Readback, FreexlFindsEveryCell) {
    if (!GetParam().freexlReadsIt)
        GTEST_SKIP() << "beyond what libfreexl reads";
    const FreexlBook book = readWithFreexl(path_);
    ASSERT_EQ(book.error, "");
    EXPECT_EQ(book.biffVersion, unsigned(FREEXL_BIFF_VER_8));
    EXPECT_EQ(book.sheetCount, 1u);
    const xls::Sheet &expected = GetParam().expected;
    EXPECT_EQ(book.sheetName, expected.name);
    ASSERT_EQ(book.cells.size(), expected.cells.size()) << "cells found that were never written";
    for (const xls::Cell &want : expected.cells) {
        SCOPED_TRACE("cell " + std::to_string(want.row) + "," + std::to_string(want.column));
        const auto found = book.cells.find({want.row, want.column});
        ASSERT_NE(found, book.cells.end());
        EXPECT_EQ(found->second.isText, want.isText);
        EXPECT_EQ(found->second.text, want.text);
        EXPECT_EQ(found->second.number, want.number);
    }
}

TEST_P(Readback, XlrdFindsEveryCellWithoutWarnings) {
    EXPECT_EQ(checkCellsWithXlrd(path_, GetParam().expected), "");
}

INSTANTIATE_TEST_SUITE_P(Sheets, Readback, testing::ValuesIn(cases()),
                         [](const auto &param) { return std::string(param.param.label); });

} // namespace
