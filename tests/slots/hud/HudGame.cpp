/*
 * Builds a game whose popup factories make simple three-tab popups and files each under a short
 * name, where tests can find it and ask whether it has opened.
 */
#include "slots/hud/HudGame.h"

#include "core/popup/CTabbedPopup.h"
#include "slots/flow/Factories.h"

namespace vespry {

HudGame::HudGame(GameOptions options) : HudGame(std::move(options), std::make_shared<Popups>()) {}

// The base class is constructed before mPopups, so the map has to exist already and is moved into
// the member only afterwards.
HudGame::HudGame(GameOptions options, std::shared_ptr<Popups> popups)
    : GameDriver(withStandIns(std::move(options), popups)), mPopups(std::move(popups)) {}

GameOptions HudGame::withStandIns(GameOptions options, const std::shared_ptr<Popups>& popups) {
    const auto standIn = [made = popups.get()](const char* name) {
        return [made, name](CMessageCenter* center, const auto&...) {
            // A popup made later under the same name takes the earlier one's place in the map.
            const auto popup = (*made)[name] = create<CTabbedPopup>(name);
            for (const char* label : {"One", "Two", "Three"})
                popup->addTab(label);
            popup->finishBuild();
            popup->setActiveTab(1);
            popup->setMessageCenter(center);
            return popup;
        };
    };
    options.prepare = [standIn, prepare = options.prepare](GameDriver& game) {
        Factories& factories = Factories::getInstance();
        factories.shopPopup = standIn("shop");
        factories.socialPopup = standIn("social");
        factories.profilePopup = standIn("profile");
        factories.preferencesPopup = standIn("preferences");
        factories.socialConnectPopup = standIn("connect");
        if (prepare)
            prepare(game);
    };
    return options;
}

bool HudGame::opens(const std::string& name) {
    // The first wait lets a queued popup open, the second lets it close, so that the next tap is
    // not blocked.
    wait(1);
    const bool open = popup(name).isOpen();
    if (open)
        popup(name).onClose();
    wait(1);
    return open;
}

} // namespace vespry
