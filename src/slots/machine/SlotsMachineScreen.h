#pragma once

#include "core/display/CDrawable.h"

#include <memory>

namespace vespry {

class ITutorial;
class MachineDefinition;
class MachineScenery;

/// One visit to a machine. It draws the scenery and is the parent of the slot machine, its controls and its mini-game;
/// for a new player it also runs the machine's tutorial.
class SlotsMachineScreen : public CDrawable {
public:
    SlotsMachineScreen();
    ~SlotsMachineScreen() override;

    TokenList getTokenList() override;

protected:
    void extendedInit() override;
    void extendedBegin() override;
    void extendedUpdate(int dt) override;
    void extendedEnd() override;
    void extendedUnbuild() override;
    void resize() override;

private:
    void addControls();
    void addMinigame();
    void onFreeSpinsEnd(const CNotificationData& data);

    std::shared_ptr<const MachineDefinition> mMachineDef;
    std::shared_ptr<ITutorial> mTutorial;
    /// In a layer of its own, above the mini-game and below the reels.
    std::shared_ptr<Sprite> mForeground;
    std::unique_ptr<MachineScenery> mScenery;
};

} // namespace vespry
