#pragma once

#include "engine/display/Sprite.h"

#include <array>
#include <memory>

namespace vespry {

class CLayoutComposer;
class Image;
class Quad;

/// How to play a scratch card, in four pictures that follow each other every three seconds with a cross-fade: a
/// covered cell, a cell half scratched, three equal prizes, and a picture of the button for another card that comes
/// once the card is played.
class ScratchCardTutorial : public Sprite {
public:
    enum Step { STATE_1, STATE_2, STATE_3, STATE_4, STATE_COUNT };
    static constexpr int STATE_LENGTH = 3000;
    // Per millisecond.
    static constexpr double FADE_SPEED = 0.00125;
    static constexpr double ROTATION_SPEED = 0.0005;
    static constexpr double SINE_FREQUENCY = 0.01;
    /// Of the pointer's own width.
    static constexpr double SINE_AMPLITUDE = 1.0 / 12;

    /// Both layouts are read only now. It starts stopped.
    ScratchCardTutorial(CLayoutComposer& main, CLayoutComposer& scratchArea);

    void start() { mRunning = true; }
    void pause() { mRunning = false; }
    void stop();
    void reset();
    /// `dt` is in milliseconds.
    void update(int dt);

    bool isRunning() const { return mRunning; }

private:
    std::shared_ptr<Sprite> makeStep(CLayoutComposer& main, Step step);
    std::shared_ptr<Quad> addBacking(Sprite& step, double x, double y) const;
    void addPrize(Sprite& step, const Quad& backing, CLayoutComposer& scratchArea) const;
    void addPointer(Step step, double scale, Point at);
    void buildCoveredCell(Sprite& step);
    void buildScratching(Sprite& step, CLayoutComposer& scratchArea);
    void buildThreePrizes(Sprite& step, CLayoutComposer& scratchArea);
    void buildButton(Sprite& step);
    void animate(Step step);

    Step mCurrentState = STATE_1;
    Step mPreviousState = STATE_4;
    int mTimer = STATE_LENGTH;
    int mElapsedTime = 0;
    bool mRunning = false;
    std::array<std::shared_ptr<Sprite>, STATE_COUNT> mStateContainer;
    /// The pointer that sways in a step, if it has one, and where it sways about.
    std::array<std::shared_ptr<Image>, STATE_COUNT> mPointers;
    std::array<double, STATE_COUNT> mPointerHomeX{};
    std::array<std::shared_ptr<Image>, 3> mShine;

    /// The area that the pictures fill, in the panel's own points.
    Rect mArea;
    /// The cell's size in the cell layout, and how much larger the pictures draw it.
    double mCellWidth = 0;
    double mCellHeight = 0;
    double mScale = 1;
};

} // namespace vespry
