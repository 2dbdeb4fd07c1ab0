#pragma once

#include <memory>

namespace vespry {

class Sprite;
struct CLayoutArea;

/// The animated decoration with which a pick game shows how far the player has come. Times are seconds.
class IProgressItem {
public:
    virtual ~IProgressItem() = default;

    /// Null when it has none.
    virtual const CLayoutArea* getAnimArea() const = 0;
    /// What the game puts on its canvas.
    virtual std::shared_ptr<Sprite> getGraphics() const = 0;
    virtual void start(double duration = 0) = 0;
    /// Hides it and stops its particles.
    virtual void stop(bool animated = true) = 0;
    virtual void dispose() = 0;
    /// `step` is the number of stages passed.
    virtual void setProgress(int step) = 0;
    /// Runs the closing fountain of coins.
    virtual void endProgress(double seconds) = 0;
    virtual void resize() = 0;
};

} // namespace vespry
