/*
 * Checks the time helpers: durations as text, the choice and conversion of units, and local dates
 * against the clock. The last test replaces the clock by a runtime with a fixed time, so its
 * limits can be tested to the millisecond.
 */
#include "core/utils/PKTimeUtils.h"

#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace vespry {
namespace {

using namespace PKTimeUtils;

TEST(PKTimeUtils, WritesDurationsInTheUnitsThatMatter) {
    const auto text = [](double ms, bool zeros, bool zerosAfterFirst = true) {
        return getTimeTextFromMs(ms, "d", "h", "m", "s", zeros, zerosAfterFirst);
    };
    // 3661000 ms are 1 h 1 m 1 s. Showing zeros puts the empty days in front, and the seconds are
    // left out either way.
    EXPECT_EQ(text(3661000, true), "0 d 1 h 1 m");
    EXPECT_EQ(text(3661000, false), "1 h 1 m");
    // The sign is dropped, and of 1 d 1 h 1 m 1 s the two largest units remain.
    EXPECT_EQ(text(-90061000, false), "1 d 1 h");
    EXPECT_EQ(text(HOUR_TO_MS, false), "1 h 0 m");
    EXPECT_EQ(text(HOUR_TO_MS, false, false), "1 h");
    // 59.6 s are rounded after the unit was chosen, so they become 60 s and not 1 m.
    EXPECT_EQ(text(59600, false), "60 s");
    EXPECT_EQ(text(0, false), "0 s");
    // A unit without a label is left out; the smallest one that has a label is shown even at zero.
    EXPECT_EQ(getTimeTextFromMs(30000, {}, "h", "min", {}, false), "0 min");
    EXPECT_EQ(getTimeTextFromMs(30000), "");
}

TEST(PKTimeUtils, PicksAndConvertsUnits) {
    EXPECT_EQ(getBestTimeUnit(59999), UNIT_SECONDS);
    EXPECT_EQ(getBestTimeUnit(60000), UNIT_MINUTES);
    // With the last two flags off, the smallest unit still allowed is chosen, however short the
    // time.
    EXPECT_EQ(getBestTimeUnit(1000, true, true, false, false), UNIT_HOURS);
    EXPECT_EQ(getBestTimeUnit(DAY_TO_MS), UNIT_DAYS);
    EXPECT_EQ(getBestTimeUnit(DAY_TO_MS, false), UNIT_MILLISECONDS);
    // A month counts as 30 days: 45 / 30 = 1.5.
    EXPECT_EQ(msToUnit(daysToMs(45), UNIT_MONTHS), 1.5);
    EXPECT_EQ(msToUnit(1, UNIT_YEARS + 1), -1);
    // Fractions are cut towards zero, so -1.9 becomes -1.
    EXPECT_EQ(msToHour(hourToMs(-1.9)), -1);
}

TEST(PKTimeUtils, ReadsLocalDatesAndComparesThemWithTheClock) {
    const double evening = getDateInMs("24:12:2012:18:30");
    EXPECT_EQ(dateFromMs(evening), (CalendarDate{2012, 12, 24, 18, 30}));
    EXPECT_EQ(evening - getDateInMs("24:12:2012"), hourToMs(18.5));

    const TestRuntime runtime({.wallMs = 1'000'500});
    // A time that equals the clock has already expired.
    EXPECT_TRUE(getIsExpiredByMs(1'000'500));
    EXPECT_FALSE(getIsExpiredByMs(1'000'501));
    EXPECT_FALSE(getIsExpiredByDate(dateFromMs(evening)));
    // 1000.5 s are rounded up.
    EXPECT_EQ(getUnixTime(), 1001);
}

} // namespace
} // namespace vespry
