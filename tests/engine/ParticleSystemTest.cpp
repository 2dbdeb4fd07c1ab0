/*
 * Runs particle systems from small XML configurations and checks emission, flight paths, drawing
 * and the errors for damaged settings. make() builds a system with ten particles of one second,
 * extended by a test's own elements; advance() then moves it on by hand in steps of 10 ms, without
 * the engine's clock. Starting for a single FRAME emits one particle, whose path can be worked out
 * exactly. Counting the completed signal shows both that it fires and that it stays silent.
 */
#include "engine/particles/ParticleSystem.h"

#include "base/Xml.h"
#include "engine/Engine.h"
#include "engine/display/Stage.h"
#include "support/Driver.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace vespry {
namespace {

constexpr double FRAME = 0.01;

XmlNode config(std::string_view elements) {
    return Xml::parse(fmt::format("<particleEmitterConfig>{}</particleEmitterConfig>", elements), "test");
}

class ParticleSystemTest : public testing::Test {
protected:
    /// Ten particles that live for a second.
    ParticleSystem& make(const std::string& elements) {
        // A white texture lets the particle's own colour appear unchanged.
        Bitmap white(4, 4, Rgba::fromRgb(0xFFFFFF));
        system = create<ParticleSystem>(config(R"(<maxParticles value="10"/><particleLifeSpan value="1"/>)" + elements),
                                        "test", Texture::fromBitmap(white));
        system->completed.connect(system->lifetime(), [this] { ++completions; });
        return *system;
    }

    void advance(double seconds) {
        // Rounded, because a quotient such as 0.6 / 0.01 may fall just short of a whole number and
        // lose a frame.
        for (long frames = std::lround(seconds / FRAME); frames > 0; --frames)
            system->advanceTime(FRAME);
    }

    Driver driver;
    std::shared_ptr<ParticleSystem> system;
    int completions = 0;
};

TEST_F(ParticleSystemTest, EmitsForItsTimeThenCompletesOnceTheLastParticleDies) {
    make("").start(0.45);
    advance(0.6);
    EXPECT_FALSE(system->isEmitting());
    // Ten particles per second of life make one every 0.1 s, so 0.45 s yield five.
    EXPECT_EQ(system->particles().size(), 5U);
    advance(0.7);
    // 1.3 s have passed, and the last particle, born at about 0.4 s, still has some 0.1 s to live.
    // Completion waits for it.
    EXPECT_EQ(completions, 0);
    advance(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(ParticleSystemTest, EndlessEmissionKeepsToAChangedCapAndClearingIsSilent) {
    make("").start();
    // The cap is read while emitting, so lowering it after the start takes effect.
    system->settings().maxParticles = 3;
    advance(5.1);
    EXPECT_EQ(system->particles().size(), 3U);

    system->stop(/*clear=*/true);
    advance(2);
    EXPECT_TRUE(system->particles().empty());
    // Clearing removes the particles without letting them die, and therefore reports no
    // completion.
    EXPECT_EQ(completions, 0);
}

TEST_F(ParticleSystemTest, GravityParticleFliesItsArcWhereverTheEmitterGoes) {
    make(R"(<speed value="100"/><angle value="-90"/><gravity x="40" y="0"/>)").start(FRAME);
    advance(0.1);
    // Moved in mid-flight: the particle must keep to the path from where it was born.
    system->setEmitter({500, 500});
    advance(0.4);
    ASSERT_EQ(system->particles().size(), 1U);
    // After 0.5 s gravity has moved it by 40 * 0.5² / 2 = 5 to the right. The speed of 100 at -90
    // degrees takes it 50 up, which is negative y.
    EXPECT_NEAR(system->particles()[0].position().x, 5, 0.2);
    EXPECT_NEAR(system->particles()[0].position().y, -50, 0.01);
}

TEST_F(ParticleSystemTest, RadialParticleSpiralsInToWhereItWasBorn) {
    make(R"(<emitterType value="1"/><maxRadius value="80"/><rotatePerSecond value="180"/>)").setEmitter({100, 100});
    system->start(FRAME);
    advance(0.1);
    system->setEmitter({500, 500});
    advance(0.4);
    // Halfway through its life the radius has shrunk from 80 to 40 and the angle has turned by 90
    // degrees, which puts the particle 40 above its birthplace: (100, 60).
    EXPECT_NEAR(system->particles().at(0).position().x, 100, 0.01);
    EXPECT_NEAR(system->particles().at(0).position().y, 60, 0.01);
}

TEST_F(ParticleSystemTest, DrawsWithItsOwnBlendAndTakesNoRoomOrTouches) {
    make(R"(<startParticleSize value="20"/><finishParticleSize value="20"/>
            <startColor red="1" green="0" blue="0" alpha="0.5"/><finishColor red="1" green="0" blue="0" alpha="0.5"/>
            <blendFuncSource value="770"/><blendFuncDestination value="1"/>)");
    Stage& stage = Engine::current().stage();
    stage.setColor(0x0000FF);
    stage.addChild(system);
    system->setPosition(50, 50);
    system->start(FRAME);
    advance(0.1);

    const Bitmap shot = Engine::current().screenshot();
    // The particle is 20 wide around (50, 50) and covers 40 to 60. Red at half alpha is added to
    // the blue stage, giving about 128 red while blue stays full.
    EXPECT_NEAR(shot.pixel(58, 42).red, 128, 2);
    EXPECT_EQ(shot.pixel(58, 42).blue, 255);
    // Two pixels beyond the edge nothing is drawn.
    EXPECT_EQ(shot.pixel(62, 50).red, 0);
    // The system reports no size and no hit even while a particle is visible, so it affects
    // neither layout nor touches.
    EXPECT_EQ(system->width(), 0);
    EXPECT_EQ(system->hitTest({0, 0}), nullptr);
}

TEST(ParticleSettingsTest, DamagedDocumentGivesAnErrorThatNamesIt) {
    const std::string sound = R"(<maxParticles value="5"/><particleLifeSpan value="1"/>)";
    // One case for each kind of damage: nothing at all, an absurd particle count, a missing life
    // span, a word instead of a number, and an unknown blend factor.
    for (const std::string& elements :
         {std::string(), std::string(R"(<maxParticles value="1e9"/><particleLifeSpan value="1"/>)"),
          std::string(R"(<maxParticles value="5"/>)"), sound + R"(<speed value="fast"/>)",
          sound + R"(<blendFuncSource value="12"/>)"}) {
        // The message must begin with the document's name, so that a faulty file can be found from
        // the error alone.
        EXPECT_THAT([&] { ParticleSettings::read(config(elements), "ps_dust.xml"); },
                    testing::ThrowsMessage<XmlError>(testing::StartsWith("ps_dust.xml")))
            << elements;
    }
}

} // namespace
} // namespace vespry
