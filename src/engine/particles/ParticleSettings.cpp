/*
 * Turns a particle document into settings. A small reader looks up elements by name, supplies
 * fallbacks for absent ones, converts degrees to radians and throws errors that carry the source's
 * name. The result is then checked against limits and its blending adapted to premultiplied
 * colours.
 */
#include "engine/particles/ParticleSettings.h"

#include "base/Numbers.h"
#include "base/Strings.h"
#include "base/Xml.h"

#include <cmath>
#include <fmt/format.h>

namespace vespry {
namespace {

// Also bounds the memory that a system reserves for settings read from a document.
constexpr int MOST_PARTICLES = 10'000;

/// The format names blend factors by their OpenGL numbers.
constexpr std::pair<int, BlendFactor> BLEND_FACTORS[] = {
    {0, BlendFactor::Zero},
    {1, BlendFactor::One},
    {768, BlendFactor::SourceColor},
    {769, BlendFactor::OneMinusSourceColor},
    {770, BlendFactor::SourceAlpha},
    {771, BlendFactor::OneMinusSourceAlpha},
    {772, BlendFactor::DestinationAlpha},
    {773, BlendFactor::OneMinusDestinationAlpha},
    {774, BlendFactor::DestinationColor},
    {775, BlendFactor::OneMinusDestinationColor},
};

// Refers to the node and the source text without copying them, so it must not outlive either.
class Reader {
public:
    Reader(const XmlNode& config, std::string_view source) : mConfig(config), mSource(source) {}

    [[noreturn]] void fail(std::string_view problem) const { throw XmlError(fmt::format("{}: {}", mSource, problem)); }

    /// Editors disagree on the case of the element names, so it does not count.
    double number(std::string_view element, std::string_view attribute = "value", double fallback = 0) const {
        // The first element of that name decides; later ones are not looked at.
        for (const auto& child : mConfig.children) {
            if (toLower(child.name) != toLower(element))
                continue;
            const double value = child.number(attribute, fallback);
            // NaN must stop here, because it compares false with everything and would slip through
            // range checks such as the one on the lifespan.
            if (!std::isfinite(value))
                fail(fmt::format("the {} of {} is not a number", attribute, element));
            return value;
        }
        return fallback;
    }

    Point point(std::string_view element) const { return {number(element, "x"), number(element, "y")}; }

    // The variance has an element of its own: "speed" goes with "speedVariance".
    Varied varied(const std::string& element) const { return {number(element), number(element + "Variance")}; }

    Varied angle(const std::string& element) const {
        const Varied degrees = varied(element);
        // The variance is an angle too and needs the same conversion: 180 with variance 90 becomes
        // pi with variance pi/2.
        return {toRadians(degrees.value), toRadians(degrees.variance)};
    }

    VariedColor color(const std::string& element) const {
        const auto channel = [&](std::string_view name) {
            // An absent channel counts as 1 and its variance as 0, so a colour left out altogether
            // is opaque white.
            return Varied{number(element, name, 1), number(element + "Variance", name)};
        };
        return {channel("red"), channel("green"), channel("blue"), channel("alpha")};
    }

    BlendFactor blendFactor(std::string_view element, BlendFactor fallback) const {
        // No code in the table is negative, so -1 can mark a missing element.
        constexpr int ABSENT = -1;
        const int code = toInt(number(element, "value", ABSENT));
        for (const auto& [each, factor] : BLEND_FACTORS) {
            if (each == code)
                return factor;
        }
        // An unknown code such as 5 is an error, while a missing element quietly takes the
        // fallback.
        if (code != ABSENT)
            fail(fmt::format("{} is not a blend factor", code));
        return fallback;
    }

private:
    const XmlNode& mConfig;
    std::string_view mSource;
};

} // namespace

ParticleSettings ParticleSettings::read(const XmlNode& config, std::string_view source) {
    const Reader reader(config, source);
    // Any emitter type other than 0 counts as radial. The two accelerations are read by hand
    // because their variance elements shorten the name, which varied() cannot do.
    ParticleSettings settings{
        .emitter = reader.number("emitterType") == 0 ? Emitter::GRAVITY : Emitter::RADIAL,
        .maxParticles = toInt(reader.number("maxParticles")),
        .emitterVariance = reader.point("sourcePositionVariance"),
        .lifespan = reader.varied("particleLifespan"),
        .startSize = reader.varied("startParticleSize"),
        .endSize = reader.varied("finishParticleSize"),
        .emitAngle = reader.angle("angle"),
        .startRotation = reader.angle("rotationStart"),
        .endRotation = reader.angle("rotationEnd"),
        .startColor = reader.color("startColor"),
        .endColor = reader.color("finishColor"),
        .blend = {reader.blendFactor("blendFuncSource", Blend().source),
                  reader.blendFactor("blendFuncDestination", Blend().destination)},
        .speed = reader.varied("speed"),
        .gravity = reader.point("gravity"),
        .radialAcceleration = {reader.number("radialAcceleration"), reader.number("radialAccelVariance")},
        .tangentialAcceleration = {reader.number("tangentialAcceleration"), reader.number("tangentialAccelVariance")},
        .maxRadius = reader.varied("maxRadius"),
        .minRadius = reader.varied("minRadius"),
        .rotatePerSecond = reader.angle("rotatePerSecond"),
    };
    // An absent element reads as 0 and is refused here as well.
    if (settings.maxParticles < 1 || settings.maxParticles > MOST_PARTICLES)
        reader.fail(fmt::format("maxParticles must be between 1 and {}", MOST_PARTICLES));
    // The time between births is the lifespan divided by the number of particles, so it has to be
    // above 0. A missing lifespan reads as 0 and fails too.
    if (settings.lifespan.value <= 0)
        reader.fail("particleLifespan must be above 0");

    // The format assumes straight alpha; our colours have been multiplied by theirs already.
    if (settings.blend.source == BlendFactor::SourceAlpha)
        settings.blend.source = BlendFactor::One;
    // Factors 770 and 771 thus end up as One and OneMinusSourceAlpha; other source factors pass
    // unchanged.
    return settings;
}

} // namespace vespry
