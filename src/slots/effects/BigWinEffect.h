#pragma once

#include "engine/animation/Animatable.h"
#include "engine/animation/Easing.h"
#include "engine/display/Sprite.h"
#include "slots/effects/ParticlePool.h"

#include <memory>
#include <string>

namespace vespry {

class Image;
class TextField;

/// The show of a big win or a jackpot: turning rays, a title, the amount beating like a heart, a burst of coins behind
/// and stars in front. It runs until it is stopped, and moves its particles itself.
class BigWinEffect final : public Sprite, public Animatable {
public:
    static constexpr int FONT_SIZE = 95;
    static constexpr double SCALE_LENGTH = 0.8;
    static constexpr double BOUNCE_ANIMATION_LENGTH = PI;

    BigWinEffect() { setTouchable(false); }

    /// The two systems are borrowed until the next build. Without a title picture, none is shown.
    void build(ParticleSystemPtr coins, ParticleSystemPtr stars, const std::string& title);
    void start(double amount);
    void stop();

    void advanceTime(double seconds) override;
    void dispose() override;

private:
    void scaleIn(DisplayObject& part, double from, Easing easing, double delay);
    /// How much larger than its size the amount is, that long into a cycle of beats.
    static double getValue(double seconds);

    std::shared_ptr<Image> mRays;
    std::shared_ptr<Image> mTitle;
    std::shared_ptr<TextField> mAmount;
    /// Null on a device with little memory.
    ParticleSystemPtr mCoins;
    ParticleSystemPtr mStars;
    double mElapsed = 0;
};

} // namespace vespry
