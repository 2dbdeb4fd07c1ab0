#pragma once

#include "base/Geometry.h"
#include "platform/gpu/GpuDevice.h"

#include <string_view>

namespace vespry {

struct XmlNode;

/// A value that each particle draws anew from [value - variance, value + variance].
struct Varied {
    double value = 0;
    double variance = 0;
};

/// A colour whose channels, from 0 to 1, each particle draws anew.
struct VariedColor {
    Varied red{1};
    Varied green{1};
    Varied blue{1};
    Varied alpha{1};
};

/// How an emitter makes and moves its particles. Lengths are points, times seconds and angles radians.
struct ParticleSettings {
    enum class Emitter {
        GRAVITY, ///< Particles are shot out and then pulled and pushed.
        RADIAL,  ///< Particles circle the emitter, from the maximum radius to the minimum.
    };

    /// Reads a particle-designer document, in which angles are degrees. What is absent keeps its default.
    /// Throws an `XmlError` that names `source`.
    static ParticleSettings read(const XmlNode& config, std::string_view source);

    Emitter emitter = Emitter::GRAVITY;
    /// Particles are emitted at the rate that keeps this many alive.
    int maxParticles = 0;
    Point emitterVariance;
    Varied lifespan{1};
    Varied startSize;
    Varied endSize;
    Varied emitAngle;
    Varied startRotation;
    Varied endRotation;
    VariedColor startColor;
    VariedColor endColor;
    /// For premultiplied colours.
    Blend blend;

    // Of the gravity emitter.
    Varied speed;
    Point gravity;
    Varied radialAcceleration;
    Varied tangentialAcceleration;

    // Of the radial emitter.
    Varied maxRadius;
    Varied minRadius;
    Varied rotatePerSecond;
};

} // namespace vespry
