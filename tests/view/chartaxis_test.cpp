// Round tick steps for the chart's axes.
#include "chartaxis_p.h"

#include <gtest/gtest.h>

namespace {

using kesto::platform::AxisScale;
using kesto::platform::NiceAxisScale;

TEST(ChartAxis, RoundStepsThatCoverTheValues) {
    struct Case {
        double least, most;
        int ticks;
        double minimumStep;
        AxisScale expected;
    };
    const Case cases[] = {
        {40.3, 118.7, 5, 0.1, {40, 120, 20}},
        {1, 150, 8, 1, {0, 160, 20}},
        {1, 5, 10, 1, {1, 5, 1}},                // record numbers never get half steps
        {65.3, 65.3, 5, 0.1, {65.2, 65.4, 0.1}}, // a lone value sits in the middle
        {7, 7, 5, 1, {6, 8, 1}},
        {118.7, 40.3, 5, 0.1, {40, 120, 20}}, // given the wrong way round
        {0.0, 999.9, 4, 0.1, {0, 1000, 500}},
        {65.3, 65.4, 5, 0.1, {65.3, 65.4, 0.1}}, // no extra step for a hair of rounding
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.least << ".." << c.most << " in " << c.ticks);
        const AxisScale s = NiceAxisScale(c.least, c.most, c.ticks, c.minimumStep);
        EXPECT_NEAR(s.low, c.expected.low, 1e-9);
        EXPECT_NEAR(s.high, c.expected.high, 1e-9);
        EXPECT_NEAR(s.step, c.expected.step, 1e-9);
        EXPECT_LE(s.low, std::min(c.least, c.most));
        EXPECT_GE(s.high, std::max(c.least, c.most));
    }
}

} // namespace
