#pragma once

#include "base/Geometry.h"
#include "engine/particles/ParticleSettings.h"

namespace vespry {

class Random;

/// One particle: what it drew from the settings at birth, and where it is now.
class Particle {
public:
    Particle(const ParticleSettings& settings, Point emitter, Random& random);

    void advance(const ParticleSettings& settings, double seconds);

    bool alive() const { return mAge < mLifespan; }
    Point position() const { return mPosition; }
    double size() const;
    double rotation() const { return now(mRotation); }
    /// Premultiplied, and faded by `alpha`.
    Rgba color(double alpha) const;

private:
    /// A value at birth and at death.
    struct Span {
        double start;
        double end;
    };

    double now(Span span) const { return span.start + (span.end - span.start) * mAge / mLifespan; }

    double mAge = 0;
    double mLifespan;
    /// Where the emitter stood at birth, so that moving it later does not drag the particle along.
    Point mOrigin;
    Point mPosition;
    Span mSize, mRotation, mRed, mGreen, mBlue, mAlpha;

    Point mVelocity;
    double mRadialAcceleration;
    double mTangentialAcceleration;

    double mAngle;
    double mAnglePerSecond;
    Span mRadius;
};

} // namespace vespry
