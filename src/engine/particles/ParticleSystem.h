#pragma once

#include "engine/animation/Animatable.h"
#include "engine/display/DisplayObject.h"
#include "engine/particles/Particle.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/texture/Texture.h"

#include <limits>
#include <string_view>
#include <vector>

namespace vespry {

/// An emitter with its particles. It moves only while it is on the clock or its owner advances it, and has neither
/// bounds nor touches.
class ParticleSystem : public DisplayObject, public Animatable {
public:
    static constexpr double ENDLESS = std::numeric_limits<double>::infinity();

    ParticleSystem(ParticleSettings settings, TexturePtr texture);
    /// From a particle-designer document. Throws an `XmlError` that names `source`.
    ParticleSystem(const XmlNode& config, std::string_view source, TexturePtr texture);

    /// Free to change at any time. Live particles keep what they were born with, but feel the new gravity.
    ParticleSettings& settings() { return mSettings; }
    const ParticleSettings& settings() const { return mSettings; }

    /// Where particles are born, in the system's own space. Live particles stay put when it moves.
    Point emitter() const { return mEmitter; }
    void setEmitter(Point emitter) { mEmitter = emitter; }
    void setTexture(TexturePtr texture) { mTexture = std::move(texture); }

    void start(double seconds = ENDLESS);
    /// Live particles play out, unless they are cleared.
    void stop(bool clear = false);
    bool isEmitting() const { return mEmissionLeft > 0; }
    const std::vector<Particle>& particles() const { return mParticles; }

    void advanceTime(double seconds) override;

    std::optional<Rect> extent(const Matrix&) const override { return std::nullopt; }
    DisplayObject* hitTest(Point) override { return nullptr; }
    void render(Renderer& renderer, const RenderState& state) override;
    void dispose() override;

    /// Emission is over and the last particle has died. Not sent for particles that were cleared.
    Signal<> completed;

private:
    void emit(double seconds);

    ParticleSettings mSettings;
    TexturePtr mTexture;
    Point mEmitter;
    std::vector<Particle> mParticles;
    double mEmissionLeft = 0;
    double mSecondsToNextBirth = 0;
    bool mPlaying = false;
};

} // namespace vespry
