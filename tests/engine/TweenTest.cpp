/*
 * Moves tweens on by hand-fed time steps and compares where a sprite stands and which callbacks
 * ran. Callbacks append an event name and the sprite's x to one shared list, and ElementsAre
 * compares that whole list in order, so a missing, repeated or misplaced call fails as a wrong
 * position does. Easing curves are checked apart, without clock or sprite.
 */
#include "engine/animation/AnimationClock.h"
#include "engine/display/Sprite.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace vespry {
namespace {

using testing::ElementsAre;

class TweenTest : public testing::Test {
protected:
    void TearDown() override {
        // The clock and the sprite are let go of first, so that freeParked comes after whatever
        // they release.
        clock.clear();
        sprite.reset();
        Object::freeParked();
    }

    // Reads x when the callback runs, not when it is made, and from the fixture's sprite, which
    // must still exist then.
    Tween::Callback record(std::string event) {
        return [this, event] { events.push_back(fmt::format("{} {}", event, sprite->x())); };
    }

    AnimationClock clock;
    Lifetime owner;
    std::shared_ptr<Sprite> sprite = create<Sprite>();
    std::vector<std::string> events;
};

TEST(EasingTest, CurvesPassThroughTheirKnownPoints) {
    const struct {
        const char* name;
        double ratio;
        double progress;
    } cases[] = {
        {"linear", 0.3, 0.3},
        {"easeIn", 0.5, 0.125},
        {"easeOut", 0.5, 0.875},
        {"easeInOut", 0.25, 0.0625},
        {"easeInOut", 0.75, 0.9375},
        {"easeInBack", 0.5, -0.0877},
        {"easeOutBack", 0.5, 1.0877},
        {"easeInOutBack", 0.25, -0.0438},
        {"easeOutElastic", 0.15, 1.3536},
        {"easeOutBounce", 1 / 2.75, 1},
        {"easeOutBounce", 1.5 / 2.75, 0.75},
        {"easeOutBounce", 2.625 / 2.75, 0.9844},
    };
    for (const auto& each : cases)
        EXPECT_NEAR(ease(findEasing(each.name).value(), each.ratio), each.progress, 1e-4) << each.name;
    EXPECT_EQ(findEasing("wobble"), std::nullopt);
}

TEST_F(TweenTest, ReadsStartValuesAfterTheDelayAndEndsExactly) {
    auto& tween = clock.tween(sprite, 1).xTo(0.3).setDelay(0.5);
    tween.onStart(owner, [this] { sprite->setX(10.3); });
    tween.onUpdate(owner, record("update")).onComplete(owner, record("complete"));

    clock.advanceTime(0.4);
    EXPECT_EQ(sprite->x(), 0);
    // One second in, 0.5 of it delay, the tween is halfway from the 10.3 that onStart set: 10.3 -
    // 5 = 5.3. A start read at setup would give 0.15.
    clock.advanceTime(0.6);
    EXPECT_DOUBLE_EQ(sprite->x(), 5.3);
    events.clear();
    // The first frame overshoots the end and the second must add no event. The end value has to be
    // written as given, since 10.3 - 10 in doubles prints as 0.3000000000000007.
    for (int frame = 0; frame < 2; ++frame)
        clock.advanceTime(0.7);

    EXPECT_THAT(events, ElementsAre("update 0.3", "complete 0.3"));
    EXPECT_TRUE(tween.isComplete());
    EXPECT_EQ(clock.size(), 0U);
}

TEST_F(TweenTest, EndsOnTimeThoughFrameTimesDoNotAddUpExactly) {
    const auto& tween = clock.tween(nullptr, 1);
    // Ten additions of 0.1 make 0.9999999999999999 in doubles, so a strict comparison with 1 would
    // leave the tween running.
    for (int frame = 0; frame < 10; ++frame)
        clock.advanceTime(0.1);
    EXPECT_TRUE(tween.isComplete());
}

TEST_F(TweenTest, RepeatsReversesAndRounds) {
    clock.tween(sprite, 1).xTo(10).setRepeatCount(2).setReverse(true).setRoundToWhole(true);
    std::vector<double> positions;
    for (int frame = 0; frame < 4; ++frame) {
        clock.advanceTime(0.62);
        positions.push_back(sprite->x());
    }
    // Time left over at a turn carries into the next pass: 0.62 gives 6.2, 1.24 is 0.24 into the
    // way back and gives 7.6, 1.86 gives 1.4, and 2.48 is past both passes, so 0.
    EXPECT_THAT(positions, ElementsAre(6, 8, 1, 0));
}

TEST_F(TweenTest, NoLengthCompletesAtTheNextStepAndFinishAtOnce) {
    EXPECT_TRUE(create<Tween>()->isComplete());
    clock.tween(sprite, 0).xTo(4).onComplete(owner, record("instant"));
    auto& slow = clock.tween(sprite, 9).xTo(7).setDelay(3).setRepeatCount(Tween::FOREVER);
    slow.onComplete(owner, record("slow"));

    slow.finish();
    // A second finish must not report completion again.
    slow.finish();
    clock.advanceTime(0.001);

    EXPECT_THAT(events, ElementsAre("slow 7", "instant 4"));
}

TEST_F(TweenTest, RestartedFromItsOwnCompletionItStaysOnTheClock) {
    auto& tween = clock.tween(sprite, 1).xTo(10);
    tween.onComplete(owner, [&] { tween.reset(sprite, 1).xTo(20).onComplete(owner, record("second")); });

    clock.advanceTime(1);
    EXPECT_TRUE(clock.contains(tween));
    // Adding a tween already on the clock must not advance it twice per step: halfway from 10 to
    // 20 is 15, while a double step would reach 20.
    clock.add(tween);
    clock.advanceTime(0.5);
    EXPECT_EQ(sprite->x(), 15);
    clock.advanceTime(0.5);

    EXPECT_THAT(events, ElementsAre("second 20"));
}

TEST_F(TweenTest, SetUpAnewFromItsOwnSetterItLetsGoOfWhatTheOldSetupHeld) {
    auto held = std::make_shared<int>(0);
    const std::weak_ptr<int> watched = held;
    double counted = 0;
    auto& tween = clock.tween(sprite, 1);
    // The closure owns the only strong pointer, so the weak one expires just when the tween drops
    // this setter, although the setter replaces itself while running.
    tween.run(0, 10, [&, held = std::move(held)](double) {
        tween.reset(sprite, 1).run(100, 200, [&](double value) { counted = value; }).xTo(50);
    });

    clock.advanceTime(0.5);
    EXPECT_TRUE(watched.expired());
    // The new setup starts from zero here: half of 100 to 200 is 150, and half of 0 to 50 is 25.
    clock.advanceTime(0.5);
    EXPECT_EQ(counted, 150);
    EXPECT_EQ(sprite->x(), 25);

    tween.reset(sprite, 1).xTo(0);
    clock.advanceTime(1);
    EXPECT_EQ(sprite->x(), 0);
    EXPECT_EQ(counted, 150) << "a property of an earlier setup stays still";
}

TEST_F(TweenTest, RunsByHandWithoutAClock) {
    const auto tween = create<Tween>(sprite, 1, Easing::IN);
    tween->xTo(8).onComplete(owner, record("complete"));
    tween->advanceTime(0.5);
    // Halfway, easeIn gives 0.125 of 8.
    EXPECT_EQ(sprite->x(), 1);
    tween->advanceTime(0.5);
    tween->advanceTime(0.5);
    EXPECT_THAT(events, ElementsAre("complete 8"));
}

TEST_F(TweenTest, LaterTweenWritesLastAndAllOfATargetCanBeRemoved) {
    clock.tween(sprite, 1).xTo(100);
    clock.tween(sprite, 1).run(0, 10, [this](double x) { sprite->setX(x); });
    clock.delayCall(owner, 1, record("call"));

    clock.advanceTime(0.5);
    // Takes the setter tween too, as the sprite is its target, so x stays at 5; the delayed call
    // remains.
    clock.removeTweens(*sprite);
    clock.advanceTime(0.5);

    EXPECT_THAT(events, ElementsAre("call 5"));
}

TEST_F(TweenTest, PassSkipsWhatIsRemovedDuringItAndDefersWhatIsAdded) {
    std::shared_ptr<Tween> removed;
    clock.delayCall(owner, 0, [&] {
        clock.remove(removed);
        clock.delayCall(owner, 0, record("added"));
    });
    // Assigned after the first call is queued; that callback holds the variable by reference and
    // sees the value when it runs.
    removed = clock.delayCall(owner, 0, record("removed"));

    clock.advanceTime(1);
    clock.setPaused(true);
    clock.advanceTime(1);
    EXPECT_TRUE(events.empty());
    clock.setPaused(false);
    clock.advanceTime(1);

    EXPECT_THAT(events, ElementsAre("added 0"));
}

TEST_F(TweenTest, OutlivesItsTargetAndItsOwnerHarmlessly) {
    Lifetime gone;
    auto target = create<Sprite>();
    clock.tween(target, 1).xTo(5).onComplete(owner, record("owner told"));
    clock.tween(target, 1).fadeTo(0).setRepeatCount(Tween::FOREVER);
    clock.delayCall(gone, 1, record("nobody to tell"));
    clock.advanceTime(0.5);

    target.reset();
    gone.end();
    Object::freeParked();
    clock.advanceTime(0.5);

    // The x is 0 because record reads the fixture's sprite, not the target that went. The endless
    // fade must leave the clock as well.
    EXPECT_THAT(events, ElementsAre("owner told 0"));
    EXPECT_EQ(clock.size(), 0U);
}

} // namespace
} // namespace vespry
