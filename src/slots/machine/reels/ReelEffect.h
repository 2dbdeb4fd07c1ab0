#pragma once

namespace vespry {

class Reel;

/// What a power-up does to one reel. It starts with the reel's next update; times are milliseconds of logic time.
class ReelEffect {
public:
    /// Without a positive duration it lasts until it is removed.
    ReelEffect(Reel& reel, int duration) : mParent(reel), mDuration(duration) {}
    virtual ~ReelEffect() = default;

    virtual void startEffect() {}
    virtual void removeEffect() {}
    /// Removes the effect when its time is up.
    virtual void logicUpdate(int dt);
    virtual bool isAlive() const { return mDuration <= 0 || mTTL <= mDuration; }

protected:
    Reel& mParent;
    bool mStarted = false;

private:
    int mDuration;
    /// The time lived so far.
    long long mTTL = 0;
};

/// Makes the reel's time run faster or slower.
class ReelEffectSpeedChange final : public ReelEffect {
public:
    static constexpr char NAME[] = "speedChange";

    ReelEffectSpeedChange(Reel& reel, double multiplier, int duration)
        : ReelEffect(reel, duration), mVelocityMultiplier(multiplier) {}

    void startEffect() override;
    void removeEffect() override;

private:
    double mVelocityMultiplier;
};

/// A mark: a reel that bears it when a spin starts shows skulls in place of wilds.
class ReelEffectSkullMode final : public ReelEffect {
public:
    static constexpr char NAME[] = "skullMode";

    using ReelEffect::ReelEffect;
};

} // namespace vespry
