#pragma once

#include "slots/minigames/decorations/MGDecoration.h"

namespace vespry {

class FrameClip;

/// A bartender who turns round and shakes his drink at every stage won. A faint copy trails him, as motion blur.
class MGBarMan final : public MGDecoration {
public:
    static constexpr double ANIMATION_BARMAN_LENGHT = 2;
    static constexpr double ANIMATION_BARMAN_SHADOW_DELAY = 0.06;

    MGBarMan(const CLayoutArea& area, std::optional<CLayoutArea> animArea, const std::string& skin);

    void start(double duration = 0) override;
    void setProgress(int step) override;

private:
    void shake(FrameClip& clip, double delay) const;

    std::shared_ptr<FrameClip> mClip;
    std::shared_ptr<FrameClip> mShadow;
    int mStep = 0;
};

} // namespace vespry
