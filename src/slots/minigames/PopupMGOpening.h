#pragma once

#include "slots/minigames/MGUtils.h"
#include "slots/minigames/PopupMG.h"

namespace vespry {

/// Explains a bonus game before it starts. A player who is past the tutorial also gets a tip, and may skip the game.
class PopupMGOpening : public PopupMG {
public:
    /// Without `buildProgress` there is no picture of the game's course.
    PopupMGOpening(std::string machineName, std::string skin, MGProgressBuilder buildProgress);

    /// Whether the latest showing was closed with Skip.
    bool getSkipPressed() const { return mSkipPressed; }

protected:
    void onCreate() override;
    void extendedOpenPreAnimation() override { mSkipPressed = false; }

private:
    void onSkip(CButtonExtended& button);

    MGProgressBuilder mBuildProgress;
    bool mSkipPressed = false;
};

} // namespace vespry
