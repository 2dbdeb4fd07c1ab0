#include "core/config/Config.h"
#include "core/definitions/DefinitionMng.h"
#include "core/resources/CResourceMng.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "server/accounts/Player.h"
#include "slots/flow/Factories.h"
#include "slots/flow/GameConstants.h"
#include "slots/machine/SlotsMachine.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/online/BetableMng.h"
#include "slots/profile/MachinePersistence.h"
#include "slots/rules/MachineDefinition.h"
#include "support/WindowEdges.h"
#include "support/game/Balances.h"
#include "support/game/MachineGame.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <string>
#include <tuple>

namespace vespry {
namespace {

using testing::IsEmpty;

struct Window {
    int width;
    int height;
};

/// The image that shows that texture, wherever it lies under the root.
std::shared_ptr<Image> imageWith(const Sprite& root, const TexturePtr& texture) {
    for (const DisplayObjectPtr& child : root.children()) {
        if (const auto image = std::dynamic_pointer_cast<Image>(child); image && image->texture() == texture)
            return image;
        if (const auto sprite = std::dynamic_pointer_cast<Sprite>(child)) {
            if (auto found = imageWith(*sprite, texture))
                return found;
        }
    }
    return nullptr;
}

/// A real-money service that has let the player in.
class AuthorisedRealMoney final : public BetableMng {
public:
    AuthorisedRealMoney() { mIsAuthorized = true; }
};

/// What the real-money player holds, and bets on every line: the controls let no spin start that the wallet can't
/// cover, and this test starts its spin past them.
constexpr char WALLET_POUNDS[] = "25";
constexpr char REAL_MONEY_BET[] = "bet_2_betable";

/// Each machine's screen, drawn by the whole game from 4:3 to 21:9 with nothing to touch or read cut by the window, at
/// rest, while its reels spin and with its pay table open. The pictures that it leaves in build/shots/ are there to be
/// put side by side and looked at. The real-money machine is played with its service switched on.
class MachineLook : public testing::TestWithParam<std::tuple<const char*, Window>> {
protected:
    static std::string sku() { return std::get<0>(GetParam()); }
    static Window window() { return std::get<1>(GetParam()); }
    static bool isRealMoney() { return sku() == GameConstants::BETABLE_MACHINE_SKU; }

    MachineGame game{sku(),
                     {.width = window().width,
                      .height = window().height,
                      .coins = 1000000,
                      .editPlayer = [](server::Player& player) { player.earlyUnlockedMachines = {sku()}; },
                      .prepare =
                          [](GameDriver&) {
                              if (!isRealMoney())
                                  return;
                              Config::USE_BETABLE = true;
                              Factories::getInstance().betableMng = creates<AuthorisedRealMoney>;
                              setRealMoneyWallet(WALLET_POUNDS);
                          }}};
    const MachineDefinition& machine = *findDef<MachineDefinition>(sku());

    std::string shot(const char* moment) const {
        return fmt::format("machine_{}_{}x{}_{}", machine.getAssetsGroup(), window().width, window().height, moment);
    }

    /// The machine's own pictures are on the screen, none of them a blank stand-in, and its scenery reaches every edge.
    void expectWholeScreen() const {
        CResourceMng& resources = CResourceMng::getInstance();
        const std::string& skin = machine.getAssetsGroup();
        for (const auto& [name, group] : {std::pair{"slots_bg", skin}, {"logo", skin}}) {
            const auto image = game.find<Image>(name);
            ASSERT_NE(image, nullptr) << name;
            EXPECT_EQ(image->texture(), resources.getTexture(name, group)) << name;
        }
        for (const char* control : {"lever_spin", "btn_pays"})
            EXPECT_TRUE(game.canTap(control)) << control;
        EXPECT_THAT(WindowEdges::cut(game, {"frame_reels", "logo"}), IsEmpty());
        for (int reel = 0; reel < 5; ++reel)
            EXPECT_TRUE(game.isShown("reel_" + std::to_string(reel))) << reel;

        const TexturePtr scenery = resources.getTexture("bg", machine.getBackgroundGroup());
        ASSERT_NE(scenery, nullptr);
        const auto background = imageWith(game.stage(), scenery);
        ASSERT_NE(background, nullptr);
        const Rect covered = background->boundsIn(nullptr);
        const Rect screen{0, 0, double(game.stage().stageWidth()), double(game.stage().stageHeight())};
        EXPECT_EQ(covered.intersection(screen), screen)
            << covered.x << " " << covered.y << " " << covered.width << " " << covered.height;
    }
};

TEST_P(MachineLook, TheScreenIsWholeAtRestWhileSpinningAndUnderItsPayTable) {
    game.wait(1.5);
    // A real-money machine greets the player with its rules.
    if (isRealMoney()) {
        game.tap("btn_back");
        game.wait(1);
        game.setBet(REAL_MONEY_BET, machine.getAvailableLines());
    }
    expectWholeScreen();
    game.saveScreenshot(shot("rest"));

    game.startSpin();
    game.wait(0.6);
    EXPECT_EQ(game.machine().getFsmState(), SlotsMachine::STATE_REELS_SPINNING);
    expectWholeScreen();
    // The bet leaves the shown wallet as the reels start.
    if (isRealMoney()) {
        const double left = std::stod(WALLET_POUNDS) - game.visit().getBet() / 100;
        EXPECT_EQ(game.text("hudCoinsBalance"), fmt::format("{:.2f}", left));
    }
    game.saveScreenshot(shot("spin"));
    // The real-money service has placed no bet here, and the machine then stops on its fixed window.
    if (isRealMoney())
        game.send(SlotsNotificationTask::SERVER_NEXT_SPIN, {{"data", "betable"}});
    game.waitForSpinEnd();

    game.tap("btn_pays");
    game.wait(1);
    if (isRealMoney()) {
        game.tap("btn_next");
        game.wait(1);
    }
    // A real-money machine has no bonus symbol.
    for (int figure = 0; figure < 12; ++figure)
        EXPECT_EQ(game.isShown(fmt::format("figure_{:02}", figure)), figure < 11 || !isRealMoney()) << figure;
    EXPECT_THAT(WindowEdges::cut(game), IsEmpty());
    game.saveScreenshot(shot("pay_table"));
}

std::string nameOf(const testing::TestParamInfo<MachineLook::ParamType>& info) {
    const auto& [sku, window] = info.param;
    return fmt::format("{}_{}x{}", sku, window.width, window.height);
}

INSTANTIATE_TEST_SUITE_P(EveryMachine, MachineLook,
                         testing::Combine(testing::Values("000", "001", "002", "003", "004", "005", "006", "007",
                                                          "010"),
                                          testing::Values(Window{1136, 640}, Window{1024, 768}, Window{1680, 720})),
                         nameOf);
// The master area's own shape, where a screen has no margin at any edge.
INSTANTIATE_TEST_SUITE_P(OneMachine, MachineLook,
                         testing::Combine(testing::Values("000"), testing::Values(Window{960, 640})), nameOf);

} // namespace
} // namespace vespry
