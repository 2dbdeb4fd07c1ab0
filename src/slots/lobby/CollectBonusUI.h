#pragma once

#include "core/display/CDrawable.h"
#include "engine/animation/Animatable.h"
#include "engine/texture/Texture.h"

#include <memory>
#include <optional>

namespace vespry {

class FrameClip;

/// The pot in the lobby's corner: empty while its button counts down to the next free bonus, full once that is ready.
/// The button only asks for the daily bonus popup, which does the collecting.
class CollectBonusUI final : public CDrawable, public Animatable {
public:
    static constexpr char RESOURCE_POT_PREFIX[] = "pot_";

    CollectBonusUI();

    TokenList getTokenList() override;
    void advanceTime(double) override { updatePotMC(false); }

protected:
    void extendedInit() override;
    void extendedBegin() override;
    void extendedEnd() override;
    void extendedUpdate(int) override {}
    void extendedUnbuild() override;

private:
    void compose();
    void updatePotMC(bool force);

    std::shared_ptr<FrameClip> mPotMC;
    std::shared_ptr<TextField> mCollectTf;
    std::shared_ptr<CButtonExtended> mCollectBtn;
    TexturePtr mCollectBtnEmptyState;
    TexturePtr mCollectBtnFullState;
    /// The bonus when it is ready, else 0.
    std::optional<double> mCurrentAmount;
};

} // namespace vespry
