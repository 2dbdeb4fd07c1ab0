/*
 * Feeds frame times in milliseconds to CStatistics and checks the averages and the quality verdict
 * drawn from them.
 */
#include "core/utils/CStatistics.h"

#include <gtest/gtest.h>

namespace vespry {
namespace {

TEST(CStatisticsTest, ASampleClosesOnlyBeyondOneSecond) {
    CStatistics statistics;
    statistics.update(500);
    statistics.update(500);
    EXPECT_EQ(statistics.fps(), 2);
    EXPECT_EQ(statistics.fpsAvg(), 0);
    // A sum of exactly 1000 ms leaves the sample open. At 1200 ms it closes, and 3 frames in 1.2 s
    // give 2.5.
    statistics.update(200);
    EXPECT_EQ(statistics.fpsAvg(), 2.5);
}

TEST(CStatisticsTest, JudgesFromTheFifthSampleOn) {
    // 21 frames of 50 ms last 1050 ms, the first sum beyond a second, and amount to 20 frames per
    // second.
    constexpr int FRAMES_A_SAMPLE = 21;
    CStatistics statistics;
    // Stops one frame short of the fifth sample, when the verdict is still favourable whatever the
    // target.
    for (int frame = 1; frame < 5 * FRAMES_A_SAMPLE; ++frame)
        statistics.update(50);
    EXPECT_TRUE(statistics.quality(60));
    statistics.update(50);
    EXPECT_FALSE(statistics.quality(24)) << "20 of 24 frames are 83 %";
    // 20 of 23 frames are 87 %, which is enough.
    EXPECT_TRUE(statistics.quality(23));
}

} // namespace
} // namespace vespry
