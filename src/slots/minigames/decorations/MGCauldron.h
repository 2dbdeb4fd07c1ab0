#pragma once

#include "engine/particles/ParticleSettings.h"
#include "slots/minigames/decorations/MGDecoration.h"

namespace vespry {

class Image;

/// A cauldron that flares up at every stage won, and smokes a little harder afterwards.
class MGCauldron final : public MGDecoration {
public:
    static constexpr double CHANGE_PROGRESS_LENGTH = 0.5;

    MGCauldron(const CLayoutArea& area, std::optional<CLayoutArea> animArea, const std::string& skin);

    void start(double duration = 0) override;
    void stop(bool animated = true) override;
    void setProgress(int step) override;
    void endProgress(double seconds) override;

private:
    /// Ends a flare: the smoke rises as befits the step.
    void settle();

    std::shared_ptr<ParticleSystem> mSmoke;
    std::shared_ptr<Image> mImage;
    /// The smoke at step 0.
    ParticleSettings mCalmSmoke;
    int mStep = 0;
};

} // namespace vespry
