#pragma once

namespace vespry {

/// Something that moves with time: on the `AnimationClock`, or advanced by its owner.
class Animatable {
public:
    virtual ~Animatable() = default;

    virtual void advanceTime(double seconds) = 0;
};

} // namespace vespry
