#pragma once

#include "core/display/layout/CLayoutArea.h"
#include "slots/minigames/decorations/IProgressItem.h"

#include <optional>
#include <string>

namespace vespry {

class ParticleSystem;

/// What the decorations share: a container that fades out when they stop, and a fountain of coins. Their animations
/// end with the container's lifetime.
class MGDecoration : public IProgressItem {
public:
    ~MGDecoration() override;

    const CLayoutArea* getAnimArea() const override { return mAnimArea ? &*mAnimArea : nullptr; }
    std::shared_ptr<Sprite> getGraphics() const override { return mContainer; }
    void stop(bool animated = true) override;
    void dispose() final;
    void endProgress(double seconds) override;
    void resize() override {}

protected:
    /// The heir places the fountain.
    MGDecoration(std::optional<CLayoutArea> animArea, double stopSeconds);

    /// On the clock, and not yet emitting.
    static std::shared_ptr<ParticleSystem> createParticles(const std::string& kind);
    /// At once, whatever a `stop` was doing.
    void show();
    /// Puts the container's origin in the middle of the area, and takes the area's scale and flips.
    void centerOn(const CLayoutArea& area);

    const std::shared_ptr<Sprite> mContainer;
    const std::shared_ptr<ParticleSystem> mFountain;

private:
    std::optional<CLayoutArea> mAnimArea;
    double mStopSeconds;
};

} // namespace vespry
