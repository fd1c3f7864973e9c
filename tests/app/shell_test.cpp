// The shell through the real panel file: controls, start states, quitting.
#include "file_size_limit.h"
#include "logfile.h"
#include "program_fixture.h"
#include "programstate.h"

#include "panel.h"
#include "panel_ids.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <memory>
#include <string>

namespace {

class Shell : public ProgramTest {};

TEST_F(Shell, PanelHasEveryControlInItsStartState) {
    for (int control :
         {PANEL_COMMAND, PANEL_RECEIVE, PANEL_FILE_INFO, PANEL_PROGRESS, PANEL_COM_NUMBER,
          PANEL_DATA_COUNT, PANEL_RECEIVED_COUNT, PANEL_MESSAGE, PANEL_COM_PORT, PANEL_SEND,
          PANEL_SAVE_DATA, PANEL_NOT_CONNECTED, PANEL_QUIT, PANEL_READ_FILE, PANEL_COM_PORT_SET,
          PANEL_OPEN_FOLDER, PANEL_DATA_FOLDER_SET, PANEL_DATA_FOLDER}) {
        int value = 0;
        EXPECT_EQ(GetCtrlAttribute(mainPanel, control, ATTR_DIMMED, &value), 0) << control;
    }
    EXPECT_TRUE(dimmed(PANEL_SEND));
    EXPECT_TRUE(dimmed(PANEL_SAVE_DATA));
    EXPECT_FALSE(visible(PANEL_NOT_CONNECTED));
    EXPECT_FALSE(dimmed(PANEL_COM_PORT));
    EXPECT_FALSE(dimmed(PANEL_COM_NUMBER));
    EXPECT_TRUE(dimmed(PANEL_OPEN_FOLDER)) << "no workbook saved yet";
    EXPECT_FALSE(dimmed(PANEL_DATA_FOLDER_SET));
}

TEST_F(Shell, EntriesKeepTheirLimits) {
    char command[600];
    std::string tooLong(600, 'x');
    SetCtrlVal(mainPanel, PANEL_COMMAND, tooLong.c_str());
    GetCtrlVal(mainPanel, PANEL_COMMAND, command);
    EXPECT_EQ(std::string(command).size(), 498u);

    // The port entry keeps what was typed; connecting refuses a number
    // outside 1 to 50 with a message rather than changing it.
    SetCtrlVal(mainPanel, PANEL_COM_NUMBER, 51);
    EXPECT_EQ(intValue(PANEL_COM_NUMBER), 51);
    SetCtrlVal(mainPanel, PANEL_COM_NUMBER, 7);
    EXPECT_EQ(intValue(PANEL_COM_NUMBER), 7);
}

TEST_F(Shell, EveryButtonAndEntryHasAnAltLetter) {
    std::string letters;
    for (int control : {PANEL_COM_PORT, PANEL_COM_PORT_SET, PANEL_SEND, PANEL_READ_FILE,
                        PANEL_SAVE_DATA, PANEL_QUIT, PANEL_OPEN_FOLDER, PANEL_DATA_FOLDER_SET}) {
        const std::string label = text(control);
        const auto amp = label.find('&');
        ASSERT_NE(amp, std::string::npos) << label;
        letters += static_cast<char>(std::tolower(label[amp + 1]));
    }
    EXPECT_EQ(letters, "ctsreqfd");
}

TEST_F(Shell, QuitWithoutDataWritesNothingAndEndsTheLoop) {
    ASSERT_EQ(press(PANEL_QUIT), 0);
    EXPECT_EQ(RunUserInterface(), 0);
    EXPECT_TRUE(std::filesystem::is_empty(folder_.path()));
}

TEST_F(Shell, QuitAppendsOneClosingLineToTheLogFileInUseAfterMidnight) {
    SetClockForTesting(2026, 12, 31, 23, 59, 58);
    ChooseFirstLogFile("12-31-2026");
    ASSERT_TRUE(AppendToLogFile("NO001 last bytes", 16));
    SetClockForTesting(2027, 1, 1, 0, 0, 3);
    ASSERT_EQ(press(PANEL_QUIT), 0);
    EXPECT_EQ(RunUserInterface(), 0);
    EXPECT_EQ(ReadWholeFile("12-31-2026.txt"), "NO001 last bytes  00:00:03  01-01-2027\n");
    EXPECT_FALSE(std::filesystem::exists("01-01-2027.txt"));
}

// "one," is on disk; "two" could not be written: the disk is full.
class QuitWithUnwrittenBytes : public Shell {
protected:
    void SetUp() override {
        Shell::SetUp();
        SetClockForTesting(2026, 12, 6, 17, 0, 0);
        ChooseFirstLogFile("12-06-2026");
        ASSERT_TRUE(AppendToLogFile("one,", 4));
        full_ = std::make_unique<FileSizeLimit>(4);
        ASSERT_FALSE(AppendToLogFile("two", 3));
    }
    void mendFolder() { full_.reset(); }

    std::unique_ptr<FileSizeLimit> full_;
};

TEST_F(QuitWithUnwrittenBytes, AsksEveryTime) {
    for (int time = 1; time <= 2; ++time) {
        ClearConfirmAnswerForTesting();
        SetConfirmAnswerForTesting(0);
        ASSERT_EQ(press(PANEL_QUIT), 0);
        EXPECT_NE(LastConfirmQuestionForTesting().find("Quit anyway"), std::string::npos)
            << "asked at press " << time;
        EXPECT_NE(LastConfirmQuestionForTesting().find("12-06-2026.txt"), std::string::npos);
    }
    // The folder was mended: the next press writes everything and quits
    // without a question.
    mendFolder();
    ClearConfirmAnswerForTesting();
    ASSERT_EQ(press(PANEL_QUIT), 0);
    EXPECT_EQ(LastConfirmQuestionForTesting(), "");
    EXPECT_EQ(RunUserInterface(), 0);
    EXPECT_EQ(ReadWholeFile("12-06-2026.txt"), "one,two  17:00:00  12-06-2026\n");
}

TEST_F(QuitWithUnwrittenBytes, QuitAnywayLeavesThemBehind) {
    SetConfirmAnswerForTesting(1);
    ASSERT_EQ(press(PANEL_QUIT), 0);
    EXPECT_EQ(RunUserInterface(), 0);
    mendFolder();
    EXPECT_EQ(ReadWholeFile("12-06-2026.txt"), "one,");
}

TEST_F(Shell, CloseBoxQuitsThroughTheSamePath) {
    ChooseFirstLogFile("05-13-2021");
    ASSERT_TRUE(AppendToLogFile("x", 1));
    SetClockForTesting(2021, 5, 13, 8, 0, 0);
    ASSERT_EQ(ClosePanelWindowForTesting(mainPanel), 0);
    EXPECT_EQ(RunUserInterface(), 0);
    EXPECT_EQ(ReadWholeFile("05-13-2021.txt"), "x  08:00:00  05-13-2021\n");
}

TEST_F(Shell, PanelFileProblemsAreRefused) {
    EXPECT_LT(LoadPanel(0, "no-such-panel.uir", PANEL), 0);
    EXPECT_LT(LoadPanel(0, KESTO_PANEL_FILE, 2), 0) << "wrong resource number";
    WriteWholeFile("bad.uir",
                   "<ui version=\"4.0\"><widget class=\"QWidget\" name=\"w\">"
                   "<property name=\"panelId\" stdset=\"0\"><number>1</number></property>"
                   "<widget class=\"QPushButton\" name=\"b\">"
                   "<property name=\"callback\" stdset=\"0\"><string>NOPE</string>"
                   "</property></widget></widget></ui>");
    EXPECT_LT(LoadPanel(0, (folder_.path() + "/bad.uir").c_str(), PANEL), 0)
        << "a callback name the program lacks";
}

} // namespace
