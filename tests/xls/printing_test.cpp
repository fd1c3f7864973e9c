// How the sheet prints. Gnumeric prints it to PDF, read with poppler's
// tools: the orientation, fitting to the page width, and the page header and
// footer with their codes filled in. Gnumeric keeps the rows repeated on
// every page as the name Print_Titles but does not apply it when printing
// (nor for a file it wrote itself), so xlrd checks that name.
#include "readback.h"
#include "sample_sheets.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace {

bool holds(const std::string &text, const std::string &part) {
    return text.find(part) != std::string::npos;
}

// A page showing the first columns of records.
bool holdsRecords(const std::string &page) {
    return holds(page, "GROUND") || holds(page, "WHOLE BEAN");
}

std::string written(const TempFolder &folder, const xls::Sheet &sheet) {
    const std::string path = folder.file("book.xls");
    std::string error;
    EXPECT_TRUE(xls::writeWorkbook(path, sheet, &error)) << error;
    return path;
}

class Printing : public testing::Test {
protected:
    void SetUp() override {
        if (!isInstalled("ssconvert") || !isInstalled("pdfinfo") || !isInstalled("pdftotext"))
            GTEST_SKIP() << "needs Gnumeric's ssconvert and poppler-utils' pdfinfo and pdftotext";
    }
    PrintedBook print(const xls::Sheet &sheet) {
        return printWithGnumeric(written(folder_, sheet));
    }
    TempFolder folder_;
};

// Gnumeric prints the sheet name as its own default header; a header of
// ours says more.
const char *const kHeader = "Cupping &A";

TEST_F(Printing, EveryPageIsLandscapeOnePageWideWithHeaderAndFooter) {
    xls::Sheet sheet = styledCuppingSheet(200);
    sheet.page.header = kHeader;
    const PrintedBook book = print(sheet);
    ASSERT_EQ(book.error, "");
    EXPECT_EQ(book.warnings, "");
    EXPECT_TRUE(book.landscape);
    ASSERT_GE(book.pages.size(), 2u) << "200 records fill more than one page";
    EXPECT_TRUE(holds(book.pages[0], "Sample No.") && holds(book.pages[0], "Total Score"))
        << "not one page wide:\n"
        << book.pages[0];
    const std::string pageCount = std::to_string(book.pages.size());
    for (std::size_t i = 0; i < book.pages.size(); ++i) {
        SCOPED_TRACE("page " + std::to_string(i + 1));
        const std::string &page = book.pages[i];
        EXPECT_TRUE(holdsRecords(page)) << "a page of columns alone: not one page wide";
        EXPECT_TRUE(holds(page, "Cupping " + sheet.name)) << "no page header";
        EXPECT_TRUE(holds(page, "Page " + std::to_string(i + 1) + " of " + pageCount)) << page;
        // The totals are 0 until scores are typed, and their format shows 0 as empty.
        EXPECT_FALSE(holds(page, "0.00")) << page;
    }
}

// The same sheet with the default page setup, so that the checks above fail
// for a writer that ignores the setup.
TEST_F(Printing, TheDefaultSetupPrintsPortraitInStripesOfColumnsWithoutFooter) {
    xls::Sheet sheet = styledCuppingSheet(200);
    sheet.page = {};
    const PrintedBook book = print(sheet);
    ASSERT_EQ(book.error, "");
    EXPECT_FALSE(book.landscape);
    ASSERT_FALSE(book.pages.empty());
    EXPECT_FALSE(holds(book.pages[0], "Total Score"));
    int pagesOfColumnsAlone = 0;
    for (const std::string &page : book.pages) {
        pagesOfColumnsAlone += holdsRecords(page) ? 0 : 1;
        EXPECT_FALSE(holds(page, "Page 1 of"));
        EXPECT_FALSE(holds(page, "Cupping"));
    }
    EXPECT_GT(pagesOfColumnsAlone, 0);
}

TEST(PrintTitles, XlrdFindsTheRepeatedRowsAsPrintTitlesOfTheSheet) {
    const struct {
        int repeatedRows;
        bool named;
    } cases[] = {{0, false}, {1, true}, {3, true}, {65535, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.repeatedRows);
        xls::Sheet sheet = styledCuppingSheet(2);
        sheet.page.repeatedRows = c.repeatedRows;
        TempFolder folder;
        const XlrdBook book = readWithXlrd(written(folder, sheet));
        ASSERT_EQ(book.error, "");
        EXPECT_EQ(book.warnings, std::vector<std::string>{});
        EXPECT_EQ(book.names.size(), c.named ? 1u : 0u);
        if (c.named) {
            const auto [sheetIndex, area] = book.names.at("Print_Titles");
            EXPECT_EQ(sheetIndex, 0);
            EXPECT_EQ(area, (xls::Area{0, c.repeatedRows - 1, 0, 255}));
        }
    }
}

} // namespace
