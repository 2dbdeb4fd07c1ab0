#pragma once

#include "base/Geometry.h"
#include "base/Object.h"
#include "engine/animation/Animatable.h"

#include <memory>
#include <string>

namespace vespry {

class DisplayObject;

/// Draws the eye to an object with a short pop every second and a half. Made with `create`; its owner keeps it.
class DisplayObjectEffectScale final : public Object, public Animatable {
public:
    /// Gives the object held so far its scale back. Null only stops the pulse.
    void setDisplayObject(const std::shared_ptr<DisplayObject>& object);
    /// The held object's name.
    std::string getName() const;
    void advanceTime(double seconds) override;

private:
    void scaleBy(double factor);

    std::weak_ptr<DisplayObject> mObject;
    Point mBaseScale{1, 1};
    double mElapsed = 0;
};

} // namespace vespry
