// Takes the README's pictures of the panel: on a dark theme, in Spanish, and
// the History page of a month. Run it under a display:
//   KESTO_PICTURE=$PWD/docs/panel-dark.png xvfb-run -a build/tests/view/panel_picture
//   KESTO_PICTURE=$PWD/docs/panel-es.png KESTO_PICTURE_LANGUAGE=es_ES
//       xvfb-run -a build/tests/view/panel_picture     (one command)
//   KESTO_HISTORY_PICTURE=$PWD/docs/history.png xvfb-run -a build/tests/view/panel_picture
// Not part of the suite: it only writes the pictures it is asked for.
#include "history.h"
#include "program_fixture.h"
#include "programstate.h"

#include "analyser_records.h"
#include "file_bytes.h"
#include "panel.h"
#include "panel_ids.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// In the language KESTO_PICTURE_LANGUAGE names, from the build's
// translations, when it names one.
class PanelPicture : public ProgramTest {
protected:
    void SetUp() override {
        language_ = std::getenv("KESTO_PICTURE_LANGUAGE");
        if (language_ != nullptr) {
            char program[] = "kesto";
            char *argv[] = {program, nullptr};
            ASSERT_EQ(InitCVIRTE(nullptr, argv, nullptr), 1);
            ASSERT_TRUE(UseLanguageForTesting(language_, KESTO_TRANSLATIONS_DIR));
        }
        ProgramTest::SetUp();
    }

    const char *language_ = nullptr;
};

// Forty records of a download, alternating forms with a spread of colours.
std::string sampleDownload() {
    std::string bytes = CountHeader("040");
    for (int n = 1; n <= 40; ++n) {
        const bool whole = n % 2 == 1;
        const double value = (whole ? 62.0 : 55.0) + (n * 37 % 17) / 4.0;
        char text[16];
        std::snprintf(text, sizeof text, "%.1f", value);
        bytes += AnalyserRecord(n, text, whole ? "Whole Bean" : "Ground");
    }
    return bytes;
}

TEST_F(PanelPicture, OnADarkTheme) {
    const char *path = std::getenv("KESTO_PICTURE");
    if (path == nullptr)
        GTEST_SKIP() << "set KESTO_PICTURE to the PNG file to write";
    SetThemeForTesting(DarkThemeForTesting());
    WriteWholeFile(folder_.file("05-14-2024.txt"), sampleDownload());
    SetFileSelectAnswerForTesting(folder_.file("05-14-2024.txt"), 1);
    ASSERT_EQ(press(PANEL_READ_FILE), 0);
    if (language_ == nullptr)
        SetCtrlVal(mainPanel, PANEL_MESSAGE, "40 records read");
    RunEventsUntilForTesting([] { return false; }, 300);
    EXPECT_TRUE(SavePanelPictureForTesting(mainPanel, path));
    ClearThemeForTesting();
}

// A month of two downloads a day, whole beans drifting darker, in the
// archive; targets for both forms, control limits from its first week.
std::string dayOfDownloads(int day) {
    std::string bytes;
    for (int download = 0; download < 2; ++download) {
        bytes += CountHeader("020");
        for (int n = 1; n <= 20; ++n) {
            const bool whole = n % 2 == 1;
            const double value =
                (whole ? 61.0 + day * 0.08 : 55.0) + ((n * 37 + day * 11) % 17 - 8) / 5.0;
            char text[16];
            char date[16];
            char time[16];
            std::snprintf(text, sizeof text, "%.1f", value);
            std::snprintf(date, sizeof date, "2026/11/%02d", day);
            std::snprintf(time, sizeof time, "%02d:%02d:00", 9 + download * 5, n * 2);
            bytes += AnalyserRecord(n, text, whole ? "Whole Bean" : "Ground", date, time);
        }
    }
    return bytes;
}

TEST_F(PanelPicture, TheHistoryOfAMonth) {
    const char *path = std::getenv("KESTO_HISTORY_PICTURE");
    if (path == nullptr)
        GTEST_SKIP() << "set KESTO_HISTORY_PICTURE to the PNG file to write";
    for (int day = 1; day <= 30; ++day) {
        char name[32];
        std::snprintf(name, sizeof name, "11-%02d-2026.txt", day);
        WriteWholeFile(folder_.file(name), dayOfDownloads(day));
    }
    ASSERT_EQ(SetFormTarget('W', 630, 25), 0);
    ASSERT_EQ(SetFormTarget('G', 550, 20), 0);
    ASSERT_EQ(PressControlForTesting(mainPanel, PANEL_REBUILD_ARCHIVE), 0);
    // The days chosen as an operator chooses them, on the page.
    ASSERT_EQ(TurnPageForTesting(mainPanel, PANEL_PAGES, 1), 0);
    SetCtrlVal(mainPanel, PANEL_HISTORY_FROM, "2026-11-01");
    SetCtrlVal(mainPanel, PANEL_HISTORY_TO, "2026-11-30");
    ASSERT_EQ(PressEnterForTesting(mainPanel, PANEL_HISTORY_TO), 0);
    SetCtrlVal(mainPanel, PANEL_LIMITS_FROM, "2026-11-01");
    SetCtrlVal(mainPanel, PANEL_LIMITS_TO, "2026-11-07");
    ASSERT_EQ(PressEnterForTesting(mainPanel, PANEL_LIMITS_TO), 0);
    RunEventsUntilForTesting([] { return false; }, 300);
    EXPECT_TRUE(SavePanelPictureForTesting(mainPanel, path));
}

} // namespace
