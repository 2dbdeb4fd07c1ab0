/*
 * Draws a particle's random values once at birth, then moves it step by step. Position comes
 * either from a circling angle and radius or from velocity and acceleration, while size, rotation
 * and colour are worked out from the age on request.
 */
#include "engine/particles/Particle.h"

#include "base/Random.h"

#include <algorithm>
#include <cmath>

namespace vespry {
namespace {

Point direction(double angle) {
    return {std::cos(angle), std::sin(angle)};
}

double clampUnit(double value) {
    return std::clamp(value, 0.0, 1.0);
}

std::uint8_t toByte(double unit) {
    return static_cast<std::uint8_t>(std::lround(unit * 255));
}

} // namespace

Particle::Particle(const ParticleSettings& settings, Point emitter, Random& random) : mOrigin(emitter) {
    const auto draw = [&](Varied varied) {
        // A variance of 0 uses up no random number. The order of the draws below decides which
        // number goes to which value.
        return varied.variance == 0 ? varied.value : varied.value + varied.variance * random.between(-1, 1);
    };
    // A variance above the value can give 0 or less. Such a particle is dead at once, and now(),
    // which divides by the lifespan, is meant for live ones.
    mLifespan = draw(settings.lifespan);
    mPosition = {draw({emitter.x, settings.emitterVariance.x}), draw({emitter.y, settings.emitterVariance.y})};
    mSize = {draw(settings.startSize), draw(settings.endSize)};
    mRotation = {draw(settings.startRotation), draw(settings.endRotation)};
    mRed = {draw(settings.startColor.red), draw(settings.endColor.red)};
    mGreen = {draw(settings.startColor.green), draw(settings.endColor.green)};
    mBlue = {draw(settings.startColor.blue), draw(settings.endColor.blue)};
    mAlpha = {draw(settings.startColor.alpha), draw(settings.endColor.alpha)};

    mAngle = draw(settings.emitAngle);
    mVelocity = direction(mAngle) * draw(settings.speed);
    mRadialAcceleration = draw(settings.radialAcceleration);
    mTangentialAcceleration = draw(settings.tangentialAcceleration);
    mAnglePerSecond = draw(settings.rotatePerSecond);
    mRadius = {draw(settings.maxRadius), draw(settings.minRadius)};
}

void Particle::advance(const ParticleSettings& settings, double seconds) {
    mAge += seconds;
    // Past its lifespan, now() would run beyond the end values.
    if (!alive())
        return;

    if (settings.emitter == ParticleSettings::Emitter::RADIAL) {
        mAngle += mAnglePerSecond * seconds;
        // The particle stands opposite its angle: at angle 0 and radius 10 it is 10 points left of
        // the origin. This replaces the position drawn at birth.
        mPosition = mOrigin - direction(mAngle) * now(mRadius);
        return;
    }

    Point acceleration = settings.gravity;
    const Point offset = mPosition - mOrigin;
    // At the origin itself there is no outward direction, and its length of 0 cannot be divided
    // by.
    if ((mRadialAcceleration != 0 || mTangentialAcceleration != 0) && offset != Point{}) {
        const Point outward = offset * (1 / offset.length());
        const Point around{-outward.y, outward.x};
        acceleration = acceleration + outward * mRadialAcceleration + around * mTangentialAcceleration;
    }
    mVelocity = mVelocity + acceleration * seconds;
    // Uses the velocity just updated, so the order of these two lines affects the path.
    mPosition = mPosition + mVelocity * seconds;
}

double Particle::size() const {
    // Variance can push the drawn sizes below 0.
    return std::max(0.0, now(mSize));
}

Rgba Particle::color(double alpha) const {
    const double opacity = clampUnit(now(mAlpha)) * alpha;
    // Clamping before multiplying keeps a channel from exceeding the alpha. Red 0.5 at opacity 0.5
    // gives 64 beside an alpha of 128.
    const auto channel = [&](Span span) { return toByte(clampUnit(now(span)) * opacity); };
    return {channel(mRed), channel(mGreen), channel(mBlue), toByte(opacity)};
}

} // namespace vespry
