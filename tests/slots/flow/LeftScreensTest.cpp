#include "base/Object.h"
#include "core/component/CComponent.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/flow/SlotsFlow.h"
#include "support/game/GameDriver.h"
#include "support/game/LobbyWalk.h"

#include <gmock/gmock.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace vespry {
namespace {

using namespace SlotsComponentName;
using testing::IsEmpty;
using testing::Not;

/// One machine of each kind of bonus game: narrative, parallax and whac-a-mole.
constexpr std::array MACHINES = {"000", "002", "007"};

/// Weak pointers to the components of the screens that are about to be left, all the way down, and to every sprite
/// on the display then. Once the screens are gone, none of their components may live on, nor any of those sprites
/// off the display: whatever still holds one keeps a whole tree of the screen with it.
class Watched {
public:
    void component(CComponent& component, const std::string& path = {}) {
        const std::string name = path + "/" + component.getName();
        mComponents.push_back({name, sharedFrom(&component)});
        component.getChildrens().forEach([&](CComponent& child) { this->component(child, name); });
    }

    /// Every sprite on the display, all the way down.
    void display(const Sprite& sprite, const std::string& path = {}) {
        for (const DisplayObjectPtr& child : sprite.children()) {
            if (const auto* childSprite = dynamic_cast<const Sprite*>(child.get())) {
                const std::string name = path + "/" + child->name();
                mSprites.push_back({name, std::static_pointer_cast<const Sprite>(child)});
                display(*childSprite, name);
            }
        }
    }

    /// Every component that a screen held and that still lives, and every sprite that still lives off the display, by
    /// its path.
    std::vector<std::string> alive() const {
        std::vector<std::string> names;
        for (const auto& [name, watched] : mComponents) {
            if (!watched.expired())
                names.push_back(name);
        }
        for (const auto& [name, watched] : mSprites) {
            if (const auto sprite = watched.lock(); sprite && !sprite->stage())
                names.push_back(name);
        }
        return names;
    }

private:
    struct Entry {
        std::string name;
        std::weak_ptr<CComponent> component;
    };
    std::vector<Entry> mComponents;
    struct SpriteEntry {
        std::string name;
        std::weak_ptr<const Sprite> sprite;
    };
    std::vector<SpriteEntry> mSprites;
};

/// A rich player in the lobby, who has seen every greeting.
GameOptions player() {
    return LobbyWalk::skippingGreetings({.coins = 1'000'000'000, .level = 60});
}

/// Lets the parked objects go, and what the recorded payloads held, which would keep everything that was sent.
void settle(GameDriver& game) {
    game.wait(1);
    game.tasks().clear();
    game.step(2);
}

TEST(LeftScreensTest, NothingOfAMachineOutlivesTheTripBackToTheLobby) {
    GameDriver game(player());
    game.enterLobby();
    for (const char* sku : MACHINES) {
        SCOPED_TRACE(sku);
        game.enterMachine(sku);
        game.wait(1);
        Watched machine;
        machine.component(game.component<CComponent>(SLOT_MACHINE_SCREEN));
        machine.component(game.component<CComponent>(HUD));
        machine.display(game.stage());
        ASSERT_THAT(machine.alive(), Not(IsEmpty())) << "The screens to leave are watched";
        game.goTo(SlotsFlow::STATE_MENU);
        settle(game);
        EXPECT_THAT(machine.alive(), IsEmpty());
    }
}

TEST(LeftScreensTest, NothingOfTheLobbyOutlivesTheTripIntoAMachine) {
    GameDriver game(player());
    game.enterLobby();
    for (const char* sku : MACHINES) {
        SCOPED_TRACE(sku);
        game.wait(1);
        Watched lobby;
        lobby.component(game.component<CComponent>(LOBBY_SCREEN));
        lobby.component(game.component<CComponent>(HUD));
        lobby.display(game.stage());
        game.enterMachine(sku);
        settle(game);
        EXPECT_THAT(lobby.alive(), IsEmpty());
        game.goTo(SlotsFlow::STATE_MENU);
    }
}

} // namespace
} // namespace vespry
