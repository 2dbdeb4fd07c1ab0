/*
 * Sends effect requests to a running machine screen and checks what appears, how long it lasts and
 * what is left behind. The fixture puts a small box on the UI layer, and request() fills in one
 * payload that suits every kind, so a test changes only the values it is about. The tests then let
 * game time pass and look up display objects by name, count the children of the box or read the
 * recorded tasks. EFFECT_STOP and EFFECT_STOP_ALL differ: rising texts and the hot mode outlast
 * the first.
 */
#include "base/Xml.h"
#include "core/config/Config.h"
#include "core/display/CLayerMng.h"
#include "core/notification/CNotificationTask.h"
#include "core/resources/CResourceMng.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Quad.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/TextField.h"
#include "slots/effects/Tornado.h"
#include "slots/notification/EffectNotificationData.h"
#include "slots/notification/SlotsEffectsConstants.h"
#include "slots/notification/SlotsEffectsList.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/PowerupDefinition.h"
#include "support/game/GameDriver.h"
#include "support/game/LobbyWalk.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace vespry {
namespace {

using namespace CNotificationTask;
using namespace SlotsEffectsConstants;
using namespace SlotsEffectsList;
using namespace SlotsNotificationTask;

using Request = EffectNotificationData;

class EffectsTest : public testing::Test {
protected:
    EffectsTest() {
        game.enterMachine("000");
        box = newBox();
        // Entering the machine and adding the box record tasks of their own; without them, counts
        // and last() speak of the test's requests alone.
        game.tasks().clear();
    }

    /// A container of 60 by 60 in the middle of the master area.
    std::shared_ptr<Sprite> newBox() {
        auto sprite = create<Sprite>();
        // This quad stays in the box, so a child count of 1 means that no effect is left in it.
        sprite->addChild(create<Quad>(60, 60, 0x3366CC));
        sprite->setPosition(210, 130);
        game.send(ADD_CHILD_IN_LAYER,
                  {{"layer", CLayerMng::LAYER_UI}, {"align", CLayerMng::CENTER}, {"displayObject", sprite}});
        return sprite;
    }

    /// Sends a request with all that any kind needs; a particle system is named after its kind.
    void request(Task task, const char* kind, const std::function<void(Request&)>& adjust = {}) {
        const auto data = pooled<Request>();
        data->type = kind;
        data->set("name", kind);
        data->set("factor", 10);
        data->container = box;
        data->displayObject = box;
        data->time = 1;
        data->value = 1000;
        data->multiplier = 2;
        data->text = "+250";
        data->definition = findDef<PowerupDefinition>("powerup_01");
        data->supportPosition = {284, 134};
        data->beginPosition = {284, 194};
        data->endPosition = {160, 16};
        // Runs after all the defaults are set, so a test can replace any of them, or erase one to
        // see what an effect does without it.
        if (adjust)
            adjust(*data.get());
        game.send(task, data);
    }

    // Gives null when no system of that name is on the stage, which is how the tests prove that
    // one is gone or was refused.
    std::shared_ptr<ParticleSystem> particles(const char* kind) {
        return game.stage().findByName<ParticleSystem>(kind);
    }

    // No greeting or jackpot notice may hide the effects in the screenshots.
    GameDriver game{LobbyWalk::skippingGreetings({.offline = true})};
    // Requests go to the box held at the moment of the call, so a test that disposes of it must
    // put a new one here first.
    std::shared_ptr<Sprite> box;
};

TEST_F(EffectsTest, EveryKindDrawsAndSurvivesTheEndOfItsContainer) {
    const auto show = [&](Task task, const char* kind, double seconds, Point begin, Point end) {
        box = newBox();
        request(task, kind, [&](Request& data) {
            data.beginPosition = begin;
            data.endPosition = end;
            data.time = 2;
        });
        // The waits are 1.8 seconds at most and the request asks for 2, so its time is not yet up
        // when the box is disposed of.
        game.wait(seconds);
        game.saveScreenshot(std::string("effect_") + kind);
        box->removeFromParent(/*dispose=*/true);
        // One frame runs without the container before everything is stopped, so an effect that
        // still reaches for it would fail here.
        game.step();
        game.send(EFFECT_STOP_ALL);
        game.wait(2.5);
    };
    // The scene behind the box animates now and then on its own, so its quietest moment is the measure.
    const auto animations = [&] { return game.engine().clock().size(); };
    std::size_t idleAnimations = animations();
    // Twenty samples half a second apart cover ten seconds, and the lowest count is kept.
    for (int sample = 0; sample < 20; ++sample) {
        game.wait(0.5);
        idleAnimations = std::min(idleAnimations, animations());
    }

    for (const char* kind : {PS_HOT_MACHINE, PS_TRAIL, PS_EXPLOSION, PS_STOPPER, PS_FIRE, PS_COINS_RAIN,
                             PS_COINS_VS_CINEMATIC, PS_COINS_VS_CINEMATIC_OPPONENT})
        show(EFFECT_PARTICLE_SYSTEM, kind, 1, {30, 30}, {30, 30});
    for (const char* kind : {PS_WINNER, PS_DUST, PS_QUAKE, PS_FIREWORK, PS_TWISTER})
        show(EFFECT_PARTICLE_SYSTEM, kind, 1.2, {140, 254}, {140, 74});
    for (const char* kind : {GOD_RAYS, GLOW, BOUNCE})
        show(EFFECT_TEXTURE, kind, 0.8, {30, 30}, {});
    for (const char* kind : {WIN_BIG, WIN_JACKPOT, REFUND, WIN_SMALL, EASTER_EGG, WIN_FREE_END, WIN_FREE,
                             WIN_MULTIPLIED, SIMPLE_TEXT, ANCHOR})
        show(EFFECT_TEXTURE, kind, 1.8, {284, 194}, {160, 16});
    show(EFFECT_FULL_SCREEN, HOT_MODE_ENABLE, 1, {}, {});

    // A count that stays above the idle one means that some effect has left an animation on the
    // clock.
    EXPECT_TRUE(game.waitUntil([&] { return animations() <= idleAnimations; }, 20)) << animations();
    for (const char* name : {"win_caption", "win_value", "big_win_amount", "hot_haze", "anchor_frame", GOD_RAYS})
        EXPECT_FALSE(game.isShown(name)) << name;
}

TEST_F(EffectsTest, SystemsAreReusedOncePlayedOutButNotAfterTheirContainerWasDisposed) {
    request(EFFECT_PARTICLE_SYSTEM, PS_EXPLOSION);
    const auto first = particles(PS_EXPLOSION);
    request(EFFECT_PARTICLE_SYSTEM, PS_EXPLOSION);
    // The first explosion is still playing, so the second needs a system of its own: the quad and
    // two systems make 3.
    EXPECT_EQ(box->numChildren(), 3);
    game.wait(2.5);
    EXPECT_EQ(box->numChildren(), 1);

    request(EFFECT_PARTICLE_SYSTEM, PS_EXPLOSION);
    EXPECT_EQ(particles(PS_EXPLOSION), first);

    // This disposes of the system inside the box as well. The next request must get one that still
    // makes particles, not the dead one.
    box->removeFromParent(/*dispose=*/true);
    box = newBox();
    request(EFFECT_PARTICLE_SYSTEM, PS_EXPLOSION);
    game.wait(0.2);
    EXPECT_FALSE(particles(PS_EXPLOSION)->particles().empty());

    // A stop request ends only the system of its name.
    for (const char* card : {"000", "002"})
        request(EFFECT_PARTICLE_SYSTEM, PS_HOT_MACHINE, [&](Request& data) { data.set("name", card), data.time = -1; });
    request(EFFECT_PARTICLE_SYSTEM_STOP, PS_HOT_MACHINE, [](Request& data) { data.set("name", "002"); });
    // "000" was requested with a time of -1, which sets no end, so it must still emit after five
    // seconds, while "002" has to be gone.
    game.wait(5);
    EXPECT_TRUE(particles("000")->isEmitting());
    EXPECT_EQ(particles("002"), nullptr);
}

TEST_F(EffectsTest, FlightsGoFromPointToPointAndTrailsFollowTheirs) {
    request(EFFECT_PARTICLE_SYSTEM, PS_WINNER, [](Request& data) {
        // Without a time the flight has to find its own. From {100, 100} to {400, 500} is 300
        // across and 400 down, so 500 long, and a life of 2/3 of a second crosses that at 750 a
        // second.
        data.values.erase("time");
        data.beginPosition = {100, 100};
        data.endPosition = {400, 500};
        data.maxParticles = 5;
    });
    const auto flight = particles(PS_WINNER);
    game.step();
    // Particle positions are local to their system and must be converted before they are compared
    // with a point of the stage. The 60 leaves room for scatter and for the first frame's
    // movement.
    EXPECT_LT((flight->localToGlobal(flight->particles().at(0).position()) - Point{100, 100}).length(), 60);
    EXPECT_DOUBLE_EQ(flight->settings().lifespan.value, 2.0 / 3);
    EXPECT_EQ(flight->settings().maxParticles, 5);
    game.wait(0.25);
    EXPECT_FALSE(flight->isEmitting());

    const auto tip = std::make_shared<Point>(Point{1, 2});
    // The end is handed over as a shared point in place of a fixed one, so the trail sees it move.
    // It follows to 50, but after the stop the move to 90 must not reach it.
    request(EFFECT_PARTICLE_SYSTEM, PS_TRAIL, [&](Request& data) { data.set("endPosition", tip); });
    const auto trail = particles(PS_TRAIL);
    tip->x = 50;
    game.step();
    game.send(EFFECT_STOP);
    tip->x = 90;
    game.step();
    EXPECT_EQ(trail->emitter(), (Point{50, 2}));
}

TEST_F(EffectsTest, LowQualityAndLowMemoryThinTheEffectsOut) {
    const auto dustCap = [&] {
        // The dust of the call before is stopped first, so that the limit read is that of the
        // system just requested.
        game.send(EFFECT_STOP);
        request(EFFECT_PARTICLE_SYSTEM, PS_DUST);
        return particles(PS_DUST)->settings().maxParticles;
    };
    const int full = dustCap();
    game.player().setHighQuality(false);
    EXPECT_EQ(dustCap(), full / 2);
    // Asked for twice on purpose: each request must halve the full number again, not the number
    // already halved. From 100 it is 50 both times, never 25.
    EXPECT_EQ(dustCap(), full / 2);
    Config::SHIT_DEVICE_MEMORY_USAGE = true;
    // Both reductions apply together now, so a full 100 would become 25.
    EXPECT_EQ(dustCap(), full / 4);

    request(EFFECT_PARTICLE_SYSTEM, PS_EXPLOSION);
    request(EFFECT_TEXTURE, WIN_BIG);
    EXPECT_EQ(particles(PS_EXPLOSION), nullptr);
    EXPECT_FALSE(game.isShown("big_win_amount"));

    request(EFFECT_TEXTURE, WIN_JACKPOT);
    // The explosion requested above is in the record too and would spoil the count of zero below.
    game.tasks().clear();
    game.wait(2);
    EXPECT_EQ(game.text("big_win_amount"), "1,000");
    EXPECT_EQ(game.tasks().count(EFFECT_PARTICLE_SYSTEM), 0);
    // Only the quality is raised and the memory flag is left as it is, so the fireworks of the
    // jackpot depend on the quality.
    game.player().setHighQuality(true);
    game.wait(1);
    // The delay is in milliseconds and one second has passed: a delay of 250 would make 4
    // requests.
    EXPECT_EQ(game.tasks().count(EFFECT_PARTICLE_SYSTEM), 1000 / FIREWORKS_DELAY);
}

TEST_F(EffectsTest, WinTextsStayUntilStoppedAndTheirCoinsLastByTheWin) {
    const Varied lifespan =
        ParticleSettings::read(CResourceMng::getInstance().getXML(PS_COINS, "common"), PS_COINS).lifespan;
    for (const auto& [win, seconds] : {std::pair(500, 5), std::pair(50, 1)}) {
        request(EFFECT_TEXTURE, WIN_SMALL, [win = win](Request& data) { data.value = win; });
        // The update lasts until the last coin is gone: the seconds of coins for that win, plus
        // the longest life a coin can have, which is the mean and its variance.
        EXPECT_DOUBLE_EQ(game.tasks().last(UPDATE_UI)["time"].toNumber(), seconds + lifespan.value + lifespan.variance);
    }

    request(EFFECT_TEXTURE, WIN_MULTIPLIED);
    game.wait(0.9);
    EXPECT_EQ(game.text("win_value"), "1,000   x 2");
    game.wait(0.1 + SCALE_LENGHT / 2);
    // The stop comes half way through the change from "1,000   x 2" to the product, and the final
    // 2,000 must be there at once.
    game.send(EFFECT_STOP);
    EXPECT_EQ(game.text("win_value"), "2,000");
    EXPECT_EQ(game.tasks().last(EFFECT_PARTICLE_SYSTEM)["time"].toNumber(), 20);
    game.wait(SCALE_LENGHT + 0.1);
    EXPECT_FALSE(game.isShown("win_value"));
    EXPECT_FALSE(game.isShown("win_caption"));
}

TEST_F(EffectsTest, CaptionsKeepTheirSizesAndTheSimpleTextHoldsBeforeItFades) {
    const auto caption = [&] { return game.stage().findByName<TextField>("win_caption"); };
    request(EFFECT_TEXTURE, WIN_FREE_END);
    EXPECT_EQ(std::ranges::count(caption()->text(), '\n'), 1) << caption()->text();
    request(EFFECT_TEXTURE, WIN_JACKPOT, [](Request& data) { data.value = 5; });
    EXPECT_EQ(caption()->fontSize(), 80);
    // The 1,000 comes from the WIN_FREE_END request before; the 5 of the jackpot must not end up
    // in this field.
    EXPECT_EQ(game.stage().findByName<TextField>("win_value")->text(), "1,000");
    request(EFFECT_TEXTURE, WIN_SMALL);
    EXPECT_EQ(caption()->fontSize(), 40);

    // Its hold is the request's value, in seconds.
    request(EFFECT_TEXTURE, SIMPLE_TEXT, [](Request& data) { data.value = 0.5; });
    // The checks fall 1.3, 2 and 2.6 seconds after the request: still whole, half faded, and gone.
    game.wait(1.3);
    EXPECT_DOUBLE_EQ(caption()->alpha(), 1);
    game.wait(0.7);
    EXPECT_NEAR(caption()->alpha(), 0.5, 0.05);
    game.wait(0.6);
    EXPECT_EQ(caption()->alpha(), 0);

    // The amount leaves downwards, to the middle of the stage.
    request(EFFECT_TEXTURE, WIN_SMALL);
    game.wait(1);
    game.send(EFFECT_STOP);
    game.wait(SCALE_LENGHT + 0.1);
    // The field can still be found once it has left, hidden but on the stage, so its last position
    // can be read.
    const auto amount = game.stage().findByName<TextField>("win_value");
    EXPECT_FALSE(amount->visible());
    EXPECT_DOUBLE_EQ(amount->y(), CLayerMng::getInstance().getStageHeight() / 2);
}

TEST_F(EffectsTest, AnchorFrameAndIconFadeTogether) {
    request(EFFECT_TEXTURE, ANCHOR, [](Request& data) { data.time = 2; });
    const auto added = game.tasks().payloads(ADD_CHILD_IN_LAYER);
    // The frame and then the icon are the last two additions. With fewer than two, the unsigned
    // subtraction below would wrap round.
    ASSERT_GE(added.size(), 2U);
    const auto frame = added[added.size() - 2]["displayObject"].as<DisplayObject>();
    const auto icon = added.back()["displayObject"].as<DisplayObject>();
    ASSERT_EQ(frame->name(), "anchor_frame");

    // Of the 2 seconds that the anchor holds, 0.1 is left here. The next wait uses it up and runs
    // half way into the fade, hence an alpha near 0.5.
    game.wait(ANCHOR_TRANSITION_IN + 1.9);
    EXPECT_DOUBLE_EQ(frame->alpha(), 1);
    EXPECT_DOUBLE_EQ(icon->alpha(), 1);
    EXPECT_DOUBLE_EQ(icon->scaleX(), 1);
    game.wait(0.1 + ANCHOR_TRANSITION_OUT / 2);
    EXPECT_NEAR(frame->alpha(), 0.5, 0.1);
    EXPECT_NEAR(icon->alpha(), frame->alpha(), 0.02);
    game.wait(ANCHOR_TRANSITION_OUT);
    EXPECT_EQ(frame->parent(), nullptr);
    EXPECT_EQ(icon->parent(), nullptr);
}

TEST_F(EffectsTest, BigWinBeatsOnceGrownAndFreezesWhenStopped) {
    request(EFFECT_TEXTURE, WIN_BIG, [](Request& data) { data.value = 1234.7; });
    const auto amount = game.stage().findByName<TextField>("big_win_amount");
    // The fraction is cut off and not rounded, as 1234.7 would otherwise read 1,235.
    EXPECT_EQ(amount->text(), "1,234");
    EXPECT_DOUBLE_EQ(amount->scaleX(), 0.5);
    game.wait(1.8 + 0.11);
    EXPECT_NEAR(amount->scaleX(), 1.32, 0.03);
    // After PI seconds the beat has to be back at the same point, so the same scale is expected.
    game.wait(PI);
    EXPECT_NEAR(amount->scaleX(), 1.32, 0.03);

    // The rays are reached by their place, two below the amount. They are held here because the
    // whole group leaves the stage with the stop.
    const auto rays = amount->parent()->childAt(amount->parent()->childIndex(*amount) - 2);
    game.send(EFFECT_STOP);
    const double turned = rays->rotation();
    game.wait(1);
    EXPECT_EQ(rays->rotation(), turned);
    EXPECT_EQ(amount->parent()->parent(), nullptr);
}

TEST_F(EffectsTest, RisingTextsReuseTheirSlotsOnceEnded) {
    const auto rise = [&] {
        request(EFFECT_GOING_UP_FEEDBACK, "", [](Request& data) { data.time = 0, data.fontSize = 16, data.size = 80; });
        // The newest text is the last child of the box.
        return box->childAt(box->numChildren() - 1);
    };
    const auto first = rise();
    const auto second = rise();
    // The first text is still rising, so its slot is taken; once both have ended, the next request
    // gets the first one back.
    EXPECT_NE(first, second);
    // It starts one font size above the requested point: 194 less 16 is 178.
    EXPECT_DOUBLE_EQ(first->y(), 194 - 16);
    game.wait(2.1);
    EXPECT_EQ(box->numChildren(), 1);
    EXPECT_EQ(rise(), first);
    game.send(EFFECT_STOP);
    EXPECT_EQ(first->parent(), box.get()) << "only a stop of all ends a rising text";
    game.send(EFFECT_STOP_ALL);
    EXPECT_EQ(first->parent(), nullptr);

    // A twister with no height shows nothing, and still goes away on time.
    request(EFFECT_PARTICLE_SYSTEM, PS_TWISTER, [](Request& data) { data.endPosition = data.beginPosition(); });
    // A twister is added to a layer and not to the box, so it is taken from the latest such
    // request.
    const auto tornado = game.tasks().last(ADD_CHILD_IN_LAYER)["displayObject"].as<Tornado>();
    game.wait(1);
    EXPECT_EQ(tornado->scaleY(), 0);
    game.wait(2.1);
    EXPECT_TRUE(tornado->isDisposed());
}

TEST_F(EffectsTest, HotModeOutlastsASpinAndLeavesNoHazeWhenRestartedInMidFade) {
    request(EFFECT_FULL_SCREEN, HOT_MODE_ENABLE);
    game.wait(HOT_MODE_DELAY);
    game.send(EFFECT_STOP);
    game.wait(3);
    EXPECT_DOUBLE_EQ(game.get("hot_haze")->alpha(), HOT_MODE_INTESITY);
    EXPECT_FALSE(game.showsText("POWER-UP"));

    request(EFFECT_FULL_SCREEN, HOT_MODE_DISABLE);
    game.wait(HOT_MODE_DELAY / 4);
    request(EFFECT_FULL_SCREEN, HOT_MODE_ENABLE);
    request(EFFECT_FULL_SCREEN, HOT_MODE_DISABLE);
    game.wait(HOT_MODE_DELAY + 0.1);
    // Two fades overlapped, and neither may leave a haze. The search is by name on the stage, so
    // even one that cannot be seen would be found.
    EXPECT_EQ(game.stage().findByName("hot_haze"), nullptr);
}

TEST_F(EffectsTest, TimedEffectsGrowToTheirSizeAndEndOnTime) {
    request(EFFECT_TEXTURE, GOD_RAYS, [](Request& data) {
        data.values.erase("container");
        data.set("width", 100);
        data.set("height", 50);
    });
    const auto rays = game.get(GOD_RAYS);
    game.send(EFFECT_STOP);
    // With no container the size comes from the request: the width of 100 counts, not the height
    // of 50. The scale times the unscaled width gives the width as drawn.
    EXPECT_DOUBLE_EQ(rays->scaleX() * rays->localBounds().width, 100 + GOD_RAY_SCALE);
    game.wait(0.55);
    EXPECT_EQ(rays->parent(), nullptr);

    request(EFFECT_TEXTURE, GLOW);
    request(EFFECT_GOING_UP_FEEDBACK, "", [](Request& data) { data.time = 0, data.fontSize = 16, data.size = 80; });
    game.wait(0.9);
    // The quad, the glow and the text make 3. The glow goes after its 1 second, and the text after
    // about 2.
    EXPECT_EQ(box->numChildren(), 3);
    game.wait(0.2);
    EXPECT_EQ(box->numChildren(), 2);
    game.wait(1);
    EXPECT_EQ(box->numChildren(), 1);

    request(EFFECT_PARTICLE_SYSTEM, PS_TWISTER);
    const auto tornado = game.tasks().last(ADD_CHILD_IN_LAYER)["displayObject"].as<Tornado>();
    game.wait(2.1);
    // The twister reaches from the begin point at 194 up to the end point at 16, so it is 178
    // high, give or take 8.
    EXPECT_NEAR(tornado->height(), 194 - 16, 8);
    game.wait(1);
    EXPECT_TRUE(tornado->isDisposed());
}

} // namespace
} // namespace vespry
