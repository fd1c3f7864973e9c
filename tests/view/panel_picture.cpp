// Takes the pictures of the panel on a dark theme for the README: run it
// under a display:
//   KESTO_PICTURE=$PWD/docs/panel-dark.png xvfb-run -a build/tests/view/panel_picture
//   KESTO_PICTURE=$PWD/docs/panel-es.png KESTO_PICTURE_LANGUAGE=es_ES \
//       xvfb-run -a build/tests/view/panel_picture
// Not part of the suite: it only writes the picture it is asked for.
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
    ASSERT_NE(path, nullptr) << "set KESTO_PICTURE to the PNG file to write";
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

} // namespace
