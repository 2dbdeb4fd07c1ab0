#pragma once

#include "base/Geometry.h"

#include <memory>

namespace vespry {

class DisplayObject;
class Random;
class Stage;

/// Moves a container so that a target inside it stays at the focus position on the stage, and zooms and shakes it.
/// It counts frames, not time.
class Camera {
public:
    /// All three must outlive the camera. Its first target is the container's origin.
    Camera(DisplayObject& container, const Stage& stage, Random& random);

    /// In points of the stage.
    void setFocusPosition(Point position);
    /// Each frame closes a tenth of the way. An object that goes away is followed to where it was last seen.
    void follow(const std::shared_ptr<DisplayObject>& target);
    void follow(Point target);
    void zoomTo(double factor) { mZoom = factor; }

    /// `amount` is the largest displacement as a share of the stage's size; it dies down evenly over the frames.
    void shake(double amount, int frames);
    void stopShaking();

    void update();

private:
    void goHome();

    DisplayObject& mContainer;
    const Stage& mStage;
    Random& mRandom;
    Point mFocusPosition;
    std::weak_ptr<DisplayObject> mTarget;
    /// These two are in the container's space.
    Point mTargetPosition;
    Point mTracked;
    double mZoom = 1;
    double mShakeDecay = 0;
    int mShakeFramesLeft = 0;
};

} // namespace vespry
