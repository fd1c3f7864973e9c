// The shell through the real panel file: controls, start states, quitting.
#include "desktop.h"
#include "file_size_limit.h"
#include "logfile.h"
#include "program_fixture.h"
#include "programstate.h"

#include "panel.h"
#include "panel_ids.h"
#include "testing.h"

#include "kesto_version.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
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
    for (int control :
         {PANEL_COM_PORT, PANEL_COM_PORT_SET, PANEL_SEND, PANEL_READ_FILE, PANEL_SAVE_DATA,
          PANEL_QUIT, PANEL_OPEN_FOLDER, PANEL_DATA_FOLDER_SET, PANEL_ABOUT}) {
        const std::string label = text(control);
        const auto amp = label.find('&');
        ASSERT_NE(amp, std::string::npos) << label;
        letters += static_cast<char>(std::tolower(label[amp + 1]));
    }
    EXPECT_EQ(letters, "ctsreqfda");
}

// Two controls with one Alt letter would leave the second out of reach of
// the keyboard; labels of entries and lists count too. The controls of a
// page not shown take no keys, so a letter is unique among the page tabs'
// and the controls of each page.
TEST_F(Shell, NoTwoControlsShareAnAltLetter) {
    const std::string panelFile = ReadWholeFile(KESTO_PANEL_FILE);
    const std::size_t secondPage = panelFile.find("name=\"historyPage\"");
    ASSERT_NE(secondPage, std::string::npos);
    const std::regex mnemonic(R"((<attribute name="title">)?<string>([^<]*)&amp;([^<&]))");
    std::map<char, std::string> tabs;
    std::map<char, std::string> pages[2];
    for (auto it = std::sregex_iterator(panelFile.begin(), panelFile.end(), mnemonic);
         it != std::sregex_iterator(); ++it) {
        const char letter = static_cast<char>(std::tolower((*it)[3].str()[0]));
        const std::string label = (*it)[2].str() + (*it)[3].str();
        const bool tab = (*it)[1].matched;
        auto &owners = tab ? tabs : pages[static_cast<std::size_t>(it->position()) > secondPage];
        const auto [owner, added] = owners.emplace(letter, label);
        EXPECT_TRUE(added) << "Alt+" << letter << ": " << owner->second << " and " << label;
    }
    for (const auto &page : pages)
        for (const auto &[letter, label] : page)
            EXPECT_EQ(tabs.count(letter), 0u) << "Alt+" << letter << ": " << label << " and a tab";
    EXPECT_EQ(tabs.size(), 2u);
    EXPECT_GE(pages[0].size(), 10u) << "the panel file's Alt letters were not found";
    EXPECT_GE(pages[1].size(), 8u);
}

TEST_F(Shell, AboutTellsTheNameVersionAndLicenceWithoutStoppingThePanel) {
    ASSERT_EQ(press(PANEL_ABOUT), 0);
    const AboutBoxContents box = AboutBoxForTesting();
    EXPECT_EQ(box.shown, 1);
    EXPECT_EQ(box.title, "About Kesto companion");
    EXPECT_TRUE(box.text.starts_with("Kesto companion " KESTO_VERSION "\n")) << box.text;
    for (const char *part : {"roast-colour measurements", "cupping sheets", "Licence: MIT",
                             "Copyright 2026 Kesto companion maintainers"})
        EXPECT_NE(box.text.find(part), std::string::npos) << part << " in\n" << box.text;
    // A download goes on arriving while the operator reads it.
    EXPECT_FALSE(box.modal);
    EXPECT_FALSE(dimmed(PANEL_COM_PORT));
    EXPECT_EQ(press(PANEL_ABOUT), 0) << "the panel still takes presses";
    EXPECT_EQ(AboutBoxForTesting().shown, 1) << "a second press shows the same box";
    EXPECT_TRUE(CloseAboutBoxForTesting());
    EXPECT_EQ(AboutBoxForTesting().shown, 0);
    // Closed, it opens again.
    ASSERT_EQ(press(PANEL_ABOUT), 0);
    EXPECT_EQ(AboutBoxForTesting().shown, 1);
    EXPECT_TRUE(CloseAboutBoxForTesting());
}

// The desktop matches the windows to the installed kesto.desktop by name,
// and shows the icon the program carries inside it.
TEST_F(Shell, TheProgramNamesItsDesktopEntryAndShowsItsIcon) {
    ASSERT_EQ(NameProgramToDesktop(), 0);
    const ProgramIdentity identity = ProgramIdentityForTesting(mainPanel);
    EXPECT_EQ(identity.desktopEntry, std::filesystem::path(KESTO_DESKTOP_ENTRY).stem().string());
    EXPECT_NE(std::find(identity.iconSizes.begin(), identity.iconSizes.end(), 256),
              identity.iconSizes.end());
    EXPECT_EQ(identity.panelIconSizes, identity.iconSizes) << "the window shows the program's icon";

    ASSERT_EQ(press(PANEL_ABOUT), 0);
    EXPECT_TRUE(AboutBoxForTesting().hasIcon);
    EXPECT_TRUE(CloseAboutBoxForTesting());

    // An icon that cannot be read is reported and leaves the one shown.
    EXPECT_EQ(SetProgramIdentity("kesto", (folder_.path() + "/no-icon.png").c_str()),
              KESTO_ERR_NOT_FOUND);
    EXPECT_EQ(ProgramIdentityForTesting(mainPanel).iconSizes, identity.iconSizes);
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
