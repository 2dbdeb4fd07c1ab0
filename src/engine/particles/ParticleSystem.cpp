/*
 * Runs a stream of particles: starting sets how long to emit, each time step moves the living,
 * drops the dead and adds the newborn, and rendering draws one textured rectangle for each. After
 * emission ends, the system plays on until the last particle is gone and then signals completion.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/render/Renderer.h"
#include "platform/Runtime.h"

#include <algorithm>
#include <cmath>

namespace vespry {

ParticleSystem::ParticleSystem(ParticleSettings settings, TexturePtr texture)
    : mSettings(settings), mTexture(std::move(texture)) {}

ParticleSystem::ParticleSystem(const XmlNode& config, std::string_view source, TexturePtr texture)
    : ParticleSystem(ParticleSettings::read(config, source), std::move(texture)) {}

void ParticleSystem::start(double seconds) {
    // Starting again during emission keeps the rhythm of births; otherwise the first comes at
    // once.
    if (!isEmitting())
        mSecondsToNextBirth = 0;
    mEmissionLeft = seconds > 0 ? seconds : 0;
    mPlaying = true;
}

void ParticleSystem::stop(bool clear) {
    mEmissionLeft = 0;
    // Without clearing, living particles play out and completion follows. Clearing ends playback
    // here, so no completion is signalled.
    if (clear) {
        mParticles.clear();
        mPlaying = false;
    }
}

void ParticleSystem::advanceTime(double seconds) {
    if (!mPlaying)
        return;
    // Runs before emit(), which gives newborns their own, shorter step.
    for (auto& particle : mParticles)
        particle.advance(mSettings, seconds);
    std::erase_if(mParticles, [](const Particle& particle) { return !particle.alive(); });

    if (isEmitting()) {
        emit(seconds);
    } else if (mParticles.empty()) {
        // Set before the signal, so that a listener can start the system again.
        mPlaying = false;
        completed.emit();
    }
}

void ParticleSystem::emit(double seconds) {
    // The last frame of an emission may be covered just in part.
    const double emitting = std::min(seconds, mEmissionLeft);
    mEmissionLeft -= emitting;
    // Settings built in code have not been through the checks of read(). An interval of 0 would
    // keep the loop below from ending.
    if (mSettings.maxParticles <= 0 || !(mSettings.lifespan.value > 0))
        return;

    const auto capacity = static_cast<std::size_t>(mSettings.maxParticles);
    // A lifespan of 2 seconds and 100 particles give a birth every 0.02 seconds.
    const double interval = mSettings.lifespan.value / mSettings.maxParticles;
    mParticles.reserve(capacity);
    Random& random = Runtime::current().random();
    // Each is born at its own moment within the frame, so that a stream does not come out in clumps.
    for (; mSecondsToNextBirth < emitting; mSecondsToNextBirth += interval) {
        // A birth that finds no room is skipped, not put off; the loop still steps to the next.
        if (mParticles.size() >= capacity)
            continue;
        Particle particle(mSettings, mEmitter, random);
        // Covers the rest of the frame. In one of 0.05 seconds, births at 0, 0.02 and 0.04 advance
        // by 0.05, 0.03 and 0.01.
        particle.advance(mSettings, seconds - mSecondsToNextBirth);
        if (particle.alive())
            mParticles.push_back(particle);
    }
    // Carries the remainder over: a next birth at 0.06 is 0.01 into the following frame.
    mSecondsToNextBirth -= emitting;
}

void ParticleSystem::render(Renderer& renderer, const RenderState& state) {
    if (!mTexture)
        return;
    const double aspect = mTexture->height() / mTexture->width();
    // One unit wide and centred on the origin, so a particle's size is its width. A 64 by 32
    // texture gives a height of 0.5.
    const Rect unitArea{-0.5, -aspect / 2, 1, aspect};
    RenderState particleState = state;
    particleState.blend = mSettings.blend;
    for (const auto& particle : mParticles) {
        const double size = particle.size();
        const double rotation = particle.rotation();
        // The size is folded into the rotation, so one matrix does both; unrotated particles skip
        // the trigonometry.
        const double cos = rotation == 0 ? size : size * std::cos(rotation);
        const double sin = rotation == 0 ? 0 : size * std::sin(rotation);
        const Point position = particle.position();
        particleState.matrix = Matrix{cos, sin, -sin, cos, position.x, position.y}.then(state.matrix);
        renderer.drawTexture(particleState, *mTexture, unitArea, particle.color(state.alpha));
    }
}

void ParticleSystem::dispose() {
    stop(/*clear=*/true);
    completed.disconnectAll();
    DisplayObject::dispose();
}

} // namespace vespry
