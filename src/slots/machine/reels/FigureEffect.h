#pragma once

namespace vespry {

class DisplayObject;

/// A passing change to the look of a symbol cell. Times are milliseconds of logic time.
class FigureEffect {
public:
    explicit FigureEffect(unsigned duration) : mDuration(duration) {}
    virtual ~FigureEffect() = default;

    virtual void logicUpdate(unsigned dt) { mTTL += dt; }
    /// Puts the cell back as it was.
    virtual void removeEffect() {}
    virtual bool isAlive() const { return mTTL <= mDuration; }

protected:
    unsigned mDuration;
    /// The time lived so far.
    unsigned mTTL = 0;
};

/// Dims a symbol that is no part of the win.
class FigureEffectDarken final : public FigureEffect {
public:
    FigureEffectDarken(DisplayObject& cell, unsigned duration);

    void removeEffect() override;

private:
    DisplayObject& mImage;
};

/// Makes a winning symbol swell once, and faintly again as it settles.
class FigureEffectBounce final : public FigureEffect {
public:
    FigureEffectBounce(DisplayObject& cell, unsigned duration);

    void logicUpdate(unsigned dt) override;
    void removeEffect() override;

private:
    DisplayObject& mImage;
    double mOriginalScale;
};

} // namespace vespry
