/*
 * Measures what a drawn frame costs in a crowded scene in which everything changes. A small atlas
 * is painted in memory, and its textures are dealt out to a grid of images and a particle system,
 * with rows of text added. The scene's constructor connects its movement to the stage's
 * enterFrame, so stepping the driver is enough to animate it. The benchmark shows the scene, runs
 * it for some seconds with drawing on, and only then hands single steps to measureFrames.
 */
#include "base/Xml.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Image.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/FontRegistry.h"
#include "engine/text/TextField.h"
#include "engine/texture/BitmapPainter.h"
#include "engine/texture/TextureAtlas.h"
#include "support/Driver.h"
#include "support/FrameCost.h"
#include "support/PlainArt.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cmath>

namespace vespry {
namespace {

constexpr int IMAGES = 2000;
// With 2000 images this makes 40 rows. Columns are 22 apart and rows 15, so with the sway of at
// most 30 the last image's position stays within 1108 by 615.
constexpr int IMAGES_PER_ROW = 50;
constexpr int PARTICLES = 500;
constexpr int TEXTS = 20;
constexpr int FRAME_PIXELS = 32;
constexpr std::array<Color, 4> FRAME_COLORS = {0xE84A5F, 0xF9C846, 0x3EC300, 0x3A86FF};
constexpr double WARM_UP_SECONDS = 3;
constexpr int MEASURED_FRAMES = 300;

// Paints one dot per colour side by side on a single page: four frames of 32 pixels make it 128 by
// 32, with dots starting at x 0, 32, 64 and 96.
TextureAtlas makeAtlas() {
    Bitmap page(FRAME_PIXELS * static_cast<int>(FRAME_COLORS.size()), FRAME_PIXELS);
    std::string frames;
    double left = 0;
    for (const Color color : FRAME_COLORS) {
        const Rect frame{left, 0, FRAME_PIXELS, FRAME_PIXELS};
        // The radius of 15 in a frame of 32 leaves a pixel free on each side, so neighbouring dots
        // do not touch.
        BitmapPainter(page).fillCircle(frame.center(), frame.width / 2 - 1, color);
        frames += fmt::format(R"(<frame name="dot{0}" x="{0}" y="0" width="{1}" height="{1}"/>)", left, FRAME_PIXELS);
        left += FRAME_PIXELS;
    }
    return {Texture::fromBitmap(page), Xml::parse("<atlas>" + frames + "</atlas>", "dots"), "dots"};
}

/// Every image moves and turns, and every text changes, in every frame.
class MovingScene : public Sprite {
public:
    explicit MovingScene(Engine& engine) {
        const std::vector<TexturePtr> textures = makeAtlas().textures();
        // Neighbouring images take different textures, but all of these come from the same page.
        for (std::size_t index = 0; index < IMAGES; ++index) {
            mImages.push_back(addChild(create<Image>(textures[index % textures.size()])));
            mImages.back()->centerPivot();
        }

        const auto sparks =
            addChild(create<ParticleSystem>(ParticleSettings{.maxParticles = PARTICLES,
                                                             .startSize = {24, 8},
                                                             .endSize = {8},
                                                             .emitAngle = {0, PI},
                                                             .endRotation = {0, PI},
                                                             .blend = {BlendFactor::One, BlendFactor::One},
                                                             .speed = {200, 100}},
                                            textures.front()));
        sparks->setEmitter({engine.stage().stageWidth() / 2.0, engine.stage().stageHeight() / 2.0});
        sparks->start();
        engine.clock().add(sparks);

        engine.fonts().add(PlainArt::blockFont("Block", 20));
        for (int index = 0; index < TEXTS; ++index) {
            mTexts.push_back(addChild(create<TextField>(300, 30, "", "Block", 20)));
            mTexts.back()->setY(index * mTexts.back()->height());
        }
        // The handler holds `this`, so the connection is tied to the scene's own lifetime.
        engine.stage().enterFrame.connect(lifetime(), [this](double seconds) { move(seconds); });
    }

private:
    void move(double seconds) {
        mTime += seconds;
        const Point sway{20 + 10 * std::sin(mTime), 20 + 10 * std::cos(mTime)};
        // Both loops share this index. Image 123 stands in column 23 of row 2, so 506 to the right
        // and 30 down from the sway.
        int index = 0;
        for (const auto& image : mImages) {
            image->setPosition(sway + Point{22.0 * (index % IMAGES_PER_ROW), 15.0 * (index / IMAGES_PER_ROW)});
            image->setRotation(mTime + index++);
        }
        // The index goes on from 2000 here, so a single millisecond moves each number by 2 or
        // more. At 3.5 seconds the first text reads "WIN 00007000".
        for (const auto& text : mTexts)
            text->setText(fmt::format("WIN {:08.0f}", mTime * index++));
    }

    std::vector<std::shared_ptr<Image>> mImages;
    std::vector<std::shared_ptr<TextField>> mTexts;
    double mTime = 0;
};

/// The aims: at most 5 draw calls, no allocation, and at most 1.15 times the cost of the replay.
void engineFrame(benchmark::State& state) {
    Driver driver;
    driver.show(create<MovingScene>(driver.engine()));
    driver.setDrawing(true);
    driver.wait(WARM_UP_SECONDS);
    measureFrames(state, driver.engine(), [&] { driver.step(); });
}

// measureFrames sets the time of each iteration itself. Without manual time, the recording and
// replays that it runs in between would count as part of the frame.
BENCHMARK(engineFrame)->UseManualTime()->Iterations(MEASURED_FRAMES)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vespry
