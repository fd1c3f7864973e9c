// The read-file button: the dialog it opens and what it does with the answer.
#include "programstate.h"

#include "program_fixture.h"

#include "panel.h"
#include "panel_ids.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ReadFile : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // The header announces two records, so each later check that No_Size is still 2 shows the
        // series from first.txt were kept.
        WriteWholeFile("first.txt", "Data:002\r\n" + std::string(128, ' '));
        choose(folder_.file("first.txt"), 1);
        ASSERT_EQ(No_Size, 2);
    }

    // The answer is queued before the press so the button's file dialog returns it at once; in
    // these tests 1 is a chosen file, 0 a cancel and -1 a failed dialog.
    void choose(const std::string &path, int result) {
        SetFileSelectAnswerForTesting(path, result);
        ASSERT_EQ(press(PANEL_READ_FILE), 0);
    }
};

TEST_F(ReadFile, AsksForATextFileByName) {
    EXPECT_EQ(LastFileSelectTitleForTesting(), "Name of File to Read");
    EXPECT_EQ(LastFileSelectTypesForTesting(), "*.txt");
    EXPECT_EQ(text(PANEL_FILE_INFO), folder_.file("first.txt"));
}

// Only the wrong ending and the over-long path bring a message; a cancel or a failed dialog stays
// silent.
TEST_F(ReadFile, AnythingButAChosenTextFileKeepsTheSeries) {
    WriteWholeFile("other.csv", "Data:009\r\n" + std::string(128, ' '));
    const struct {
        std::string path;
        int result;
        const char *told; // "" when the operator need not be told
    } cases[] = {
        {folder_.file("other.txt"), 0, ""},                       // cancelled
        {folder_.file("other.txt"), -1, ""},                      // the dialog failed
        {folder_.file("other.csv"), 1, "Only *.txt files"},       // not a log file
        {"/" + std::string(300, 'x') + ".txt", 1, "at most 259"}, // too long for the buffer
    };
    for (const auto &c : cases) {
        // Clearing each time keeps one case's message from showing up in the next.
        ClearOperatorMessageForTesting();
        choose(c.path, c.result);
        EXPECT_EQ(No_Size, 2) << c.path;
        EXPECT_EQ(text(PANEL_FILE_INFO), folder_.file("first.txt"));
        const std::string message = LastOperatorMessageForTesting();
        if (*c.told == '\0')
            EXPECT_EQ(message, "");
        else
            EXPECT_NE(message.find(c.told), std::string::npos) << message;
    }
}

} // namespace
