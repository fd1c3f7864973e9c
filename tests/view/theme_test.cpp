// The panel on a dark desktop theme: the chart paints with the theme's
// colours, keeps its markers visible, and repaints when the theme changes;
// the warning text stays readable.
#include "program_fixture.h"
#include "programstate.h"

#include "panel.h"
#include "panel_ids.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Takes the 8-bit channel at `shift`, scales it to 0..1 and undoes the sRGB gamma: at or below
// 0.03928 it divides by 12.92, above it raises to 2.4. For example 0xff gives 1.0 and 0x00 gives
// 0.
double channel(unsigned rgb, int shift) {
    const double v = ((rgb >> shift) & 0xffu) / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// Relative luminance as a weighted sum of the linear channels. The weights add up to 1, so white
// gives 1.0 and black 0.
double luminance(unsigned rgb) {
    return 0.2126 * channel(rgb, 16) + 0.7152 * channel(rgb, 8) + 0.0722 * channel(rgb, 0);
}

// The WCAG contrast ratio, 1 to 21.
double contrast(unsigned a, unsigned b) {
    // The order of the arguments does not matter, since the lighter one always goes on top. White
    // on black gives 1.05 / 0.05 = 21, and a colour against itself gives 1.
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `>>` binds tighter than `&`, so this reads as (rgb >> 16) & 0xff.
unsigned red(unsigned rgb) {
    return rgb >> 16 & 0xffu;
}
unsigned green(unsigned rgb) {
    return rgb >> 8 & 0xffu;
}
unsigned blue(unsigned rgb) {
    return rgb & 0xffu;
}

// The view's three kinds of point, in its colours.
struct Kind {
    // The marker style and colour are those the view plots this kind with.
    int style;
    int colour;
    const char *name;
    // Each kind's three points sit at their own height so that markers of different kinds never
    // overlap.
    double y;
};
constexpr Kind kKinds[] = {{VAL_SOLID_CIRCLE, 0x6b3e26, "Whole Bean", 60},
                           {VAL_SOLID_SQUARE, 0xe07b00, "Ground", 70},
                           {VAL_CROSS, 0x808080, "Not read", 65}};
// The record numbers shared by every kind, giving three markers per kind and nine in all.
constexpr double kXs[] = {2, 5, 8};

class Theme : public ProgramTest {
protected:
    // Clears the theme before the base teardown so that a theme a test set does not carry into the
    // next test.
    void TearDown() override {
        ClearThemeForTesting();
        ProgramTest::TearDown();
    }

    // Plots one named series per kind, each with three points at the kind's height.
    static void plotEveryKind() {
        for (const Kind &kind : kKinds) {
            const double ys[] = {kind.y, kind.y, kind.y};
            ASSERT_EQ(
                PlotPoints(mainPanel, PANEL_CHART, kXs, ys, 3, kind.style, kind.colour, kind.name),
                0);
        }
    }

    // The most contrasting pixel against `base` in a square around (x, y).
    static unsigned strongestNear(const PictureForTesting &picture, int x, int y, unsigned base) {
        // Starting from `base` means a square with no other colour returns `base`. Only a strictly
        // higher contrast replaces the best so far, so the first of equal pixels wins.
        unsigned strongest = base;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const unsigned pixel = picture.at(x + dx, y + dy);
                if (contrast(pixel, base) > contrast(strongest, base))
                    strongest = pixel;
            }
        return strongest;
    }

    // Every kind's markers stand out from `base` at their centres.
    static void expectMarkersStandOut(const PictureForTesting &picture, unsigned base) {
        for (const Kind &kind : kKinds)
            for (double x : kXs) {
                int px = 0, py = 0;
                ASSERT_TRUE(ChartPixelForTesting(mainPanel, PANEL_CHART, x, kind.y, &px, &py));
                // A marker's centre pixel must reach 3:1 against the background, a lower bar than
                // the 4.5 asked of the warning text below.
                EXPECT_GE(contrast(picture.at(px, py), base), 3.0)
                    << kind.name << " at record " << x << " is lost on the background";
            }
    }
};

TEST_F(Theme, TheChartIsDarkOnADarkThemeAndItsMarkersStayVisible) {
    const ThemeForTesting dark = DarkThemeForTesting();
    SetThemeForTesting(dark);
    plotEveryKind();
    const PictureForTesting picture = PaintChartForTesting(mainPanel, PANEL_CHART, 420, 300);
    ASSERT_EQ(picture.width, 420);
    // (1, 1) and (419, 299) are opposite corners of the 420 by 300 picture, both outside the plot
    // frame.
    EXPECT_EQ(picture.at(1, 1), dark.base) << "the background is the theme's Base";
    EXPECT_EQ(picture.at(419, 299), dark.base);

    // As used here, frame[0] and frame[2] are the left and right x of the plot frame, and frame[1]
    // and frame[3] are its top and bottom y.
    int frame[4] = {};
    ASSERT_TRUE(ChartFrameForTesting(mainPanel, PANEL_CHART, frame));
    const int middle = (frame[1] + frame[3]) / 2;
    // The right edge must stand out at 2:1, and the left edge must be lighter than the background
    // rather than darker.
    EXPECT_GE(contrast(strongestNear(picture, frame[2], middle, dark.base), dark.base), 2.0)
        << "the frame shows on the dark background";
    EXPECT_GT(luminance(strongestNear(picture, frame[0], middle, dark.base)), luminance(dark.base))
        << "the frame is lighter than a dark background";
    expectMarkersStandOut(picture, dark.base);
}

TEST_F(Theme, OnALightThemeTheMarkersStandOutToo) {
    plotEveryKind();
    const PictureForTesting picture = PaintChartForTesting(mainPanel, PANEL_CHART, 420, 300);
    ASSERT_EQ(picture.width, 420);
    // The light background is read from the picture, as no theme is set to supply it.
    const unsigned base = picture.at(1, 1);
    EXPECT_GT(luminance(base), 0.5) << "the style's own palette is light";
    expectMarkersStandOut(picture, base);
}

// A theme whose text is yellow on blue: the tick labels and the frame take
// the theme's text colour, where fixed colours would show black or grey.
TEST_F(Theme, LabelsAndFrameTakeTheThemesTextColour) {
    // The test takes 0x102040 below as the background the chart paints on, and 0xf0f0a0 as the
    // yellow text colour.
    SetThemeForTesting({0x203050, 0xf0f0a0, 0x102040, 0xf0f0a0});
    plotEveryKind();
    const PictureForTesting picture = PaintChartForTesting(mainPanel, PANEL_CHART, 420, 300);
    ASSERT_EQ(picture.width, 420);
    int frame[4] = {};
    ASSERT_TRUE(ChartFrameForTesting(mainPanel, PANEL_CHART, frame));
    int yellowLabelPixels = 0;
    int darkLabelPixels = 0;
    // Scans the rows of the frame's height left of the frame, stopping two pixels short of its
    // left edge so the frame line itself is left out.
    for (int y = frame[1]; y <= frame[3]; ++y)
        for (int x = 0; x < frame[0] - 2; ++x) {
            const unsigned pixel = picture.at(x, y);
            // 0xf0f0a0 passes this test, with red and green at 0xf0 above 0xc0 and blue at 0xa0
            // below 0xb0. A grey or black label fails it.
            yellowLabelPixels += red(pixel) > 0xc0 && green(pixel) > 0xc0 && blue(pixel) < 0xb0;
            // Counts pixels darker than half the background's luminance, which black or dark-grey
            // text would give.
            darkLabelPixels += luminance(pixel) < luminance(0x102040) / 2;
        }
    EXPECT_GT(yellowLabelPixels, 20) << "the tick labels are in the theme's text colour";
    EXPECT_EQ(darkLabelPixels, 0) << "nothing left of the frame is painted black";
    const unsigned edge = strongestNear(picture, frame[2], (frame[1] + frame[3]) / 2, 0x102040);
    // A grey has equal red and blue. A toned-down 0xf0f0a0 keeps red above blue.
    EXPECT_GT(red(edge), blue(edge)) << "the frame is the text colour toned down, not grey";
}

TEST_F(Theme, AThemeChangeRepaintsTheWholeChart) {
    plotEveryKind();
    // Repaints still pending from the plotting are flushed first, so the watch counts only what
    // the theme change causes.
    FlushRepaintsForTesting();
    ASSERT_EQ(WatchRepaintsForTesting(mainPanel, PANEL_CHART), 0);
    SetThemeForTesting(DarkThemeForTesting());
    FlushRepaintsForTesting();
    const RepaintedArea area = RepaintedAreaForTesting(mainPanel, PANEL_CHART);
    EXPECT_GT(area.whole, 0);
    EXPECT_EQ(area.repainted, area.whole);
}

// The "no analyser answered" warning is red on a light theme and a light
// red on a dark one, readable as text on both.
TEST_F(Theme, TheWarningTextIsReadableOnBothThemes) {
    const unsigned onLight = LabelTextColourForTesting(mainPanel, PANEL_NOT_CONNECTED);
    // The light red must have more than twice as much red as green, and reach the 4.5:1 asked of
    // normal text against a light window of 0xefefef.
    EXPECT_GT(red(onLight), 2 * green(onLight)) << "a red";
    EXPECT_GE(contrast(onLight, 0xefefef), 4.5) << "on the light window";

    const ThemeForTesting dark = DarkThemeForTesting();
    SetThemeForTesting(dark);
    const unsigned onDark = LabelTextColourForTesting(mainPanel, PANEL_NOT_CONNECTED);
    EXPECT_GT(red(onDark), green(onDark)) << "still a red";
    EXPECT_GE(contrast(onDark, dark.window), 4.5);

    // Clearing the theme must bring back exactly the colour read before any theme was set.
    ClearThemeForTesting();
    EXPECT_EQ(LabelTextColourForTesting(mainPanel, PANEL_NOT_CONNECTED), onLight)
        << "back on the light theme, the light theme's red";
}

} // namespace
