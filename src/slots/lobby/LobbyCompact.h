#pragma once

#include "core/display/CDrawable.h"
#include "slots/lobby/LobbyCarousel.h"
#include "slots/lobby/LobbyHighlight.h"
#include "slots/lobby/LobbyJackpots.h"
#include "slots/lobby/LobbyPopups.h"
#include "slots/lobby/LobbyTutorial.h"
#include "slots/lobby/UnlockOffer.h"

#include <memory>
#include <optional>
#include <string>

namespace vespry {

/// The lobby, where the player picks a machine and enters it. It builds and connects the carousel, its highlight, the
/// jackpots, the offer for locked machines, the popups and the tutorial, and has the bonus pot as its child.
class LobbyCompact final : public CDrawable {
public:
    LobbyCompact();

    TokenList getTokenList() override;
    /// Once it is built.
    const LobbyCarousel& carousel() const { return *mCarousel; }

protected:
    void onCreate() override;
    void extendedInit() override;
    void extendedBegin() override;
    void extendedUpdate(int dt) override;
    void extendedUnbuild() override;

private:
    void listenToTutorial();

    void buildFoundation();
    void buildScenery();
    void buildPlayButtons();
    void buildHighlight();
    DisplayObjectPtr addPlayButton(const std::shared_ptr<CButtonExtended>& button, ButtonAction action);

    void greetPlayer();
    void launchGame(const MachinePtr& machine);
    void onPlayForReal();
    void goToMachine(const std::string& sku);
    void updateMachinesLock(bool announce);
    void onEarlyUnlock(const CNotificationData& data);
    void launchUnlockedWhenUncovered();

    void onKeyDown(const CNotificationData& key);
    void showElement(const std::string& name);
    void pulseElement(const CNotificationData& action);

    MachineList mMachinesDefinitions;
    LobbyHighlight::Parts mHighlightParts;
    std::optional<LobbyCarousel> mCarousel;
    std::optional<UnlockOffer> mOffer;
    std::optional<LobbyHighlight> mHighlight;
    std::optional<LobbyJackpots> mJackpots;
    /// Only while the player has not finished it.
    std::optional<LobbyTutorial> mTutorial;
    LobbyPopups mPopups{*this};
    bool mLockMachinesEntering = false;
    /// Bought early and celebrated: it opens as soon as no popup lies over the lobby.
    MachinePtr mUnlockedToLaunch;
};

} // namespace vespry
