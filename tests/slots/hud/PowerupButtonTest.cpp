/*
 * Plays the reels, the controls and the server around one power-up button and checks how it fills,
 * rolls, gets used and wears off. Notifications go in, and the answer is read from the button's
 * state, its pictures and the recorded tasks. Button and tests share one player, who holds the
 * stock, and one machine record, which holds the running power-up and the free spins. A spin has
 * to be started and then ended, since the level rises at the start while rolling and wearing off
 * wait for the end.
 */
#include "slots/controls/powerup/PowerupButton.h"

#include "core/notification/CNotificationTask.h"
#include "core/resources/CResourceMng.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Image.h"
#include "slots/flow/PopupTabs.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/MachinePersistence.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/MachineDefinition.h"
#include "slots/rules/PowerupDefinitionMng.h"
#include "slots/rules/SettingsMng.h"
#include "support/game/LoadedRules.h"
#include "support/game/ScreenDriver.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vespry {
namespace {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;

/// A button on its own; the test plays the controls and the server.
class PowerupButtonTest : public testing::Test, public ScreenDriver {
protected:
    void SetUp() override {
        load({"common_machine"});
        player->setGameDefinition(findDef<MachineDefinition>("000"));
        button = place(create<PowerupButton>("btn_powerup", "common_machine", machine, rules<PowerupDefinitionMng>()));
        button->setMessageCenter(&messageCenter());
        button->build(*player);
        button->setPosition(240, 160);
    }

    void startSpin(bool free = false) {
        send(SPIN_START, {{"freespin", free}});
        button->disable();
    }
    void endSpin() {
        send(SPIN_END);
        button->enable();
    }
    // The wait comes once, after the last spin, so the spins follow each other with no time
    // between them and the filling animation has to catch up with all of them at the end.
    void spin(int count, bool free = false) {
        while (count-- > 0) {
            startSpin(free);
            endSpin();
        }
        wait(3.1);
    }
    // Waits 6.2 seconds in all, 3.1 of them inside spin(): first the level fills, then the roll
    // runs out. The button has then settled, on ready with a stock or on the shop offer without
    // one.
    void charge() {
        spin(spinsNeeded);
        wait(3.1);
    }
    // The confirmation names powerup_05 as the next one whatever was just used, and the next use
    // in a test depends on that.
    void use() {
        tap("btn_powerup");
        send(POWERUP_CONFIRM, {{"data", ValueMap{{"sku", "powerup_05"}}}});
        button->enable();
    }
    bool shows(const std::string& picture, const std::string& id, const std::string& group = "common_machine") {
        return get<Image>("btn_powerup/" + picture)->texture() == CResourceMng::getInstance().getTexture(id, group);
    }

    LoadedRules loaded;
    // Members are initialised in the order they are declared, so this has to stay below the loaded
    // rules it reads from.
    const int spinsNeeded = rules<SettingsMng>().get()->getSpinsToPowerup();
    MachinePersistence machine;
    std::shared_ptr<ProfilePlayer> player = create<ProfilePlayer>();
    std::shared_ptr<PowerupButton> button;
};

TEST_F(PowerupButtonTest, PaidSpinsFillItAndItRollsOnceTheReelsHaveStopped) {
    player->addPowerups("powerup_02", 1);
    player->addPowerups("powerup_03", 1);
    spin(3, true);
    EXPECT_EQ(button->mPercentage, 0);
    spin(spinsNeeded - 1);
    // The level follows a curve and lags behind the count of spins. If ten were needed, nine would
    // give 0.9 to the power of 1.6, about 0.845. The three free spins before have added nothing.
    EXPECT_NEAR(button->mPercentage, std::pow(1 - 1.0 / spinsNeeded, 1.6), 1e-9);
    EXPECT_FALSE(button->getPowerUpReady());
    EXPECT_FALSE(canTap("btn_powerup"));
    saveScreenshot("powerup_filling");

    startSpin();
    wait(3.1);
    EXPECT_EQ(button->getPowerUpPercentage(), 100);
    EXPECT_EQ(button->getState(), PowerupButton::STATE_FILLING);
    endSpin();
    EXPECT_EQ(tasks().last(PLAY_SFX)["soundName"].toText(), "fx_powerup_random");
    EXPECT_TRUE(waitUntil([&] { return isShown("icon") && shows("icon", "icon_powerup_anchor", "popups"); }, 2));
    wait(3.1);
    EXPECT_EQ(button->getState(), PowerupButton::STATE_READY);
    EXPECT_TRUE(shows("icon", "icon_powerup_quake", "popups")) << "the first gift to an empty stock comes next";
    EXPECT_TRUE(shows("label", "txt_powerup_ready"));
    saveScreenshot("powerup_ready");
}

TEST_F(PowerupButtonTest, AUsedPowerupLastsItsSpinsAndThenGivesTheMachineItsMusicBack) {
    player->addPowerups("powerup_02", 2);
    charge();
    drag("btn_powerup", {100, 0});
    EXPECT_EQ(tasks().count(POWERUP_USE), 0) << "the press ended beside the button";
    use();
    EXPECT_EQ(tasks().orderOf({POWERUP_USE, EFFECT_FULL_SCREEN, PLAY_MUSIC, UPDATE_HUD, TRACK}),
              (TaskList{POWERUP_USE, EFFECT_FULL_SCREEN, PLAY_MUSIC, UPDATE_HUD, TRACK}));
    EXPECT_EQ(tasks().last(POWERUP_USE)["sku"].toText(), "powerup_02");
    EXPECT_EQ(tasks().last(TRACK)["product"].toText(), "powerup_02");
    EXPECT_EQ(player->getPowerupAmount("powerup_02"), 1);
    EXPECT_EQ(player->mNextPowerup, "powerup_05");
    // Stops the test here on null, as the lines below read the cooldown through this pointer.
    ASSERT_EQ(machine.currentPowerup->getSku(), "powerup_02");

    // Free spins use up the cooldown here, though they never fill the button, because the
    // machine's own freeSpins is zero. With a cooldown of 5, four free spins and one paid spin
    // would wear it off, and the end comes with the last SPIN_END, not with its start.
    spin(machine.currentPowerup->getCooldown() - 1, true);
    startSpin();
    wait(3.1);
    EXPECT_EQ(tasks().count(POWERUP_END), 0) << "its last spin is still running";
    endSpin();
    EXPECT_EQ(tasks().count(POWERUP_END), 1);
    EXPECT_EQ(machine.currentPowerup, nullptr);
    EXPECT_EQ(tasks().last(PLAY_MUSIC)["group"].toText(), "magic_land_music");
    EXPECT_EQ(button->getState(), PowerupButton::STATE_FILLING);

    charge();
    use();
    EXPECT_EQ(tasks().last(POWERUP_USE)["sku"].toText(), "powerup_05") << "what the server names stands";
    EXPECT_EQ(player->getPowerupAmount("powerup_05"), 0);
}

TEST_F(PowerupButtonTest, TheTurbosExtraSpinsNeitherCountNorLetItEnd) {
    player->addPowerups("powerup_08", 1);
    charge();
    use();
    // While freeSpins is above zero the spins leave the cooldown alone, so after three of them the
    // level is still full.
    machine.freeSpins = 1;
    spin(3, true);
    EXPECT_EQ(button->mPercentage, 1);
    machine.freeSpins = 0;
    spin(machine.currentPowerup->getCooldown() - 1);
    startSpin();
    // The cooldown is used up by this spin, but a free spin is pending when it ends, which holds
    // POWERUP_END back. The free spin that ends with freeSpins at zero lets it out.
    machine.freeSpins = 1;
    endSpin();
    wait(3.1);
    EXPECT_EQ(tasks().count(POWERUP_END), 0);
    startSpin(true);
    machine.freeSpins = 0;
    endSpin();
    EXPECT_EQ(tasks().count(POWERUP_END), 1);
}

TEST_F(PowerupButtonTest, WithoutPowerupsItOffersTheShopAndRollsAfterAPurchase) {
    charge();
    EXPECT_TRUE(shows("label", "txt_powerup_buy"));
    tap("btn_powerup");
    EXPECT_EQ(tasks().last(OPEN_SHOP)["tab"].toInt(), ShopTab::POWERUPS);
    send(UPDATED_HUD_VALUES);
    EXPECT_EQ(button->getState(), PowerupButton::STATE_BUY_MORE);
    player->setPowerups("powerup_06", 1);
    // A next power-up that is not in stock must not block the roll: the update replaces it with
    // the one the player owns.
    player->mNextPowerup = "unknown";
    send(UPDATED_HUD_VALUES);
    EXPECT_EQ(button->getState(), PowerupButton::STATE_ANIMATION);
    EXPECT_EQ(player->mNextPowerup, "powerup_06");

    // Disposing in the middle of the roll has to take the button's animations off the clock.
    // Otherwise the roll would finish during the wait and change the state of a disposed button.
    const std::size_t animations = engine().clock().size();
    button->dispose();
    EXPECT_LT(engine().clock().size(), animations);
    wait(4);
    EXPECT_EQ(button->getState(), PowerupButton::STATE_ANIMATION);
}

TEST_F(PowerupButtonTest, AReminderActivatesItOnlyWhenReadyAndWaitsForTheReels) {
    player->addPowerups("powerup_01", 1);
    machine.setTutorialMode(true);
    // Sets the level directly, without counting spins. At 99 the reminder does nothing; at 100 it
    // works although getPowerUpReady() stays false.
    button->setPercentage(99);
    wait(7);
    send(POWERUP_ACTIVATE);
    EXPECT_EQ(tasks().count(EFFECT_TEXTURE), 0);

    button->setPercentage(100);
    wait(7);
    EXPECT_FALSE(button->getPowerUpReady()) << "the tutorial's level is no count of spins";
    startSpin();
    send(POWERUP_ACTIVATE);
    // The effects start at once while the reels still turn; the use itself is held until SPIN_END.
    EXPECT_EQ(tasks().count(EFFECT_TEXTURE) + tasks().count(EFFECT_PARTICLE_SYSTEM), 2);
    EXPECT_EQ(tasks().count(POWERUP_USE), 0);
    endSpin();
    EXPECT_EQ(tasks().count(POWERUP_USE), 1);
    EXPECT_EQ(button->getState(), PowerupButton::STATE_COOLDOWN) << "the tutorial waits for no server";
}

} // namespace
} // namespace vespry
