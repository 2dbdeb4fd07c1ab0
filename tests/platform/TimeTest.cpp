/*
 * Checks the timers and the calendar dates. Timer callbacks append a letter to one string, so it
 * shows which of them fired and in what order once the test has moved the clock or stepped a
 * frame. The date tests need no runtime; they convert between wall-clock milliseconds and calendar
 * fields and write short dates.
 */
#include "platform/time/CalendarDate.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vespry {
namespace {

class TimersTest : public testing::Test, public TestRuntime {
protected:
    std::function<void()> note(char letter) {
        return [this, letter] { fired += letter; };
    }

    Timers& timers = runtime().timers();
    std::string fired;
};

TEST_F(TimersTest, FireOnceEarliestFirstAndNotBeforeTheirTime) {
    timers.after(lifetime(), 300, note('c'));
    timers.after(lifetime(), 100, note('a'));
    timers.after(lifetime(), 100, note('b'));
    // The skip is in seconds and the delays in milliseconds: 99 ms is just short of the first.
    skip(0.099);
    EXPECT_EQ(fired, "");
    // Makes all three due in one frame, where they run by due time and, for equal times, in the
    // order they were set. The second skip would show a repeat.
    skip(1);
    skip(1);
    EXPECT_EQ(fired, "abc");
}

TEST_F(TimersTest, OneSetByACallbackWaitsForTheNextFrame) {
    // The negative delay makes the new timer due at once, yet it may not join the frame that is
    // already firing.
    timers.nextFrame(lifetime(), [&] { timers.after(lifetime(), -5, note('b')); });
    timers.nextFrame(lifetime(), note('a'));
    step();
    EXPECT_EQ(fired, "a");
    step();
    EXPECT_EQ(fired, "ab");
}

TEST_F(TimersTest, CancelledOrOrphanedOnesStaySilentEvenWhenAlreadyDue) {
    Lifetime owner;
    // Declared ahead because the callback refers to it; the real id is filled in before the frame
    // runs.
    TimerId victim = TimerId::None;
    timers.nextFrame(lifetime(), [&] {
        timers.cancel(victim);
        owner.end();
    });
    victim = timers.nextFrame(lifetime(), note('x'));
    timers.nextFrame(owner, note('y'));
    timers.nextFrame(lifetime(), note('z'));
    EXPECT_TRUE(timers.isPending(victim));
    step();
    EXPECT_EQ(fired, "z");
    EXPECT_FALSE(timers.isPending(victim));
}

TEST_F(TimersTest, IgnoreAChangeOfTheDate) {
    timers.after(lifetime(), 1000, note('a'));
    // Moves the date by an hour, but not the time that timers count, so the one-second timer stays
    // quiet.
    clock().setWallMs(clock().wallMs() + 3'600'000);
    step();
    EXPECT_EQ(fired, "");
}

TEST(CalendarDateTest, ConvertsBothWaysAndCarriesOver) {
    const CalendarDate leapDay{2024, 2, 29, 23, 59, 58};
    // Milliseconds below a full second are dropped.
    EXPECT_EQ(CalendarDate::fromWallMs(leapDay.toWallMs() + 999), leapDay);
    // Two seconds after 23:59:58 on the leap day is midnight on March 1.
    EXPECT_EQ(CalendarDate::fromWallMs(leapDay.toWallMs() + 2000), (CalendarDate{2024, 3, 1}));
    EXPECT_EQ((CalendarDate{2023, 12, 32}).toWallMs(), (CalendarDate{2024, 1, 1}).toWallMs());
    // The day and hour depend on the machine's time zone, so two days are accepted.
    EXPECT_THAT(CalendarDate::fromWallMs(ManualClock::DEFAULT_WALL_MS),
                testing::FieldsAre(2024, 5, testing::AnyOf(15, 16), testing::_, testing::_, 0));
}

TEST(CalendarDateTest, WritesShortDatesTheWayOfTheLanguage) {
    const CalendarDate date{2024, 3, 7};
    EXPECT_EQ(date.toShortText("en"), "3/7/2024");
    EXPECT_EQ(date.toShortText("de"), "07.03.2024");
    EXPECT_EQ(date.toShortText("pt-BR"), "07/03/2024");
    // A language without a form of its own gets year, month and day.
    EXPECT_EQ(date.toShortText("xx"), "2024-03-07");
}

} // namespace
} // namespace vespry
