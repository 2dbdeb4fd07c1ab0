/*
 * Sets up the backdrop, the drifting particles and the parallax foregrounds on two sprites that it
 * holds by reference, as it does the machine definition, so all three must outlive it. The
 * constructor adds the backdrop; the two add methods bring the rest and record it in lists that
 * placeParticles and fadeForegroundsTo walk later. Particles get their anchored place only from
 * placeParticles, which therefore has to run after addParticles and again whenever the stage or
 * the window mode changes.
 */
#include "slots/machine/MachineScenery.h"

#include "core/config/Config.h"
#include "core/config/EmbeddedAssets.h"
#include "core/display/CLayerMng.h"
#include "core/display/layout/CLayoutComposer.h"
#include "core/resources/CResourceMng.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "platform/Runtime.h"
#include "platform/window/Window.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/machine/MachineArt.h"
#include "slots/notification/SlotsEffectsList.h"
#include "slots/rules/MachineDefinition.h"

namespace vespry {

namespace {

constexpr double WIDTH = Config::MASTER_WIDTH;
constexpr double HEIGHT = Config::MASTER_HEIGHT;
constexpr double FOREGROUND_DROP = 10;
constexpr double FOREGROUND_FADE_SECONDS = 1;

} // namespace

MachineScenery::MachineScenery(const MachineDefinition& machine, Sprite& canvas, Sprite& foreground)
    : mMachine(machine),
      mCanvas(canvas),
      mForeground(foreground),
      mBackground(canvas.addChild(create<Image>(MachineArt::picture("bg", machine.getBackgroundGroup())))) {
    // Centres the backdrop on the master area. One that is larger gets a negative position and
    // overhangs evenly: 1400 wide on an area of 1000 starts at -200.
    mBackground->setPosition((WIDTH - mBackground->width()) / 2, (HEIGHT - mBackground->height()) / 2);
}

// The particles are children of sprites that belong to others and would stay there after this
// object is gone.
MachineScenery::~MachineScenery() {
    for (const Drift& drift : mDrifts)
        drift.particles->removeFromParent(true);
}

void MachineScenery::addParticles() {
    addDrift(mCanvas, mMachine.getPSBackgroundPos(), SlotsEffectsList::PS_BACKGROUND, "_pt_bg");
    addDrift(mForeground, mMachine.getPSForegroundPos(), SlotsEffectsList::PS_FOREGROUND, "_pt_fg");
}

void MachineScenery::addDrift(Sprite& parent, int anchor, const std::string& configuration,
                              const std::string& textureSuffix) {
    // An anchor of zero or less means that the machine has no particles in this layer.
    if (anchor <= 0)
        return;
    CResourceMng& resources = CResourceMng::getInstance();
    const std::string& skin = mMachine.getAssetsGroup();
    // The texture lies in the common group under the skin's name, so a skin "farm" looks for
    // "farm_pt_bg", while the configuration comes from the skin's own group. Without the texture
    // the layer is left out.
    const TexturePtr texture = resources.getTexture(skin + textureSuffix, ResourceConstants::GROUP_COMMON);
    if (!texture)
        return;
    const auto particles =
        parent.addChild(create<ParticleSystem>(resources.getXML(configuration, skin), configuration, texture));
    particles->setName(configuration);
    particles->start();
    Engine::current().clock().add(particles);
    mDrifts.push_back({particles, anchor});
}

void MachineScenery::addParallaxForegrounds() {
    const std::string& type = mMachine.getMinigameType();
    const std::string layout = "LayoutMinigameParallax_" + mMachine.getAssetsGroup();
    // Both conditions must hold: a parallax type alone isn't enough when no layout is embedded for
    // this skin.
    if ((type != "parallax" && type != "horizontal_parallax") || !EmbeddedAssets::hasLayout(layout))
        return;
    CLayoutComposer composer(layout, mMachine.getMinigameGroup());
    // Each keeps its place at its own edge of a stage that is wider than the master area.
    const double spread = Config::BROWSER ? 0 : (CLayerMng::getInstance().getStageWidth() - WIDTH) / 2;
    // With a stage of 1200 over a master area of 1000 the spread is 100: the first image moves 100
    // to the left, the second 100 to the right, and both sink by 10. In a browser only the drop
    // applies.
    const auto add = [&](const std::string& asset, double shift) {
        const auto image = mCanvas.addChild(composer.getImage("area_" + asset, asset));
        image->setPosition(image->x() + shift, image->y() + FOREGROUND_DROP);
        mForegroundImages.push_back(image);
    };
    add("foreground_01", -spread);
    add("foreground_02", spread);
}

void MachineScenery::fadeForegroundsTo(double alpha) {
    AnimationClock& clock = Engine::current().clock();
    for (const auto& image : mForegroundImages) {
        // A fade still running would pull the alpha towards its old goal, so the latest call
        // replaces it.
        clock.removeTweens(*image);
        clock.tween(image, FOREGROUND_FADE_SECONDS, Easing::OUT).fadeTo(alpha);
    }
}

void MachineScenery::placeParticles() {
    // Without a window the particles are placed as in windowed mode.
    const bool fullScreen = Runtime::current().hasWindow() && Runtime::current().window().isFullScreen();
    for (const Drift& drift : mDrifts)
        drift.particles->setPosition(fullScreen ? fullScreenPlace(drift) : windowedPlace(drift));
}

// In full screen the backdrop's edges, not the master area's, serve for most anchors. Top and
// bottom are moved inwards by the emitter's vertical variance, so that the emitter's spread stays
// within the picture: a backdrop from y -100 to 700 with a variance of 30 gives -70 and 670.
Point MachineScenery::fullScreenPlace(const Drift& drift) const {
    const Rect backdrop = mBackground->bounds();
    const double spread = drift.particles->settings().emitterVariance.y;
    const double top = backdrop.y + spread;
    const double bottom = backdrop.y + backdrop.height - spread;
    const double right = backdrop.x + backdrop.width;
    switch (drift.anchor) {
    case CLayerMng::TOP_CENTER:
        return {WIDTH / 2, top};
    case CLayerMng::TOP_RIGHT:
        return {right, top};
    case CLayerMng::LEFT:
        return {backdrop.x, HEIGHT / 2};
    case CLayerMng::CENTER:
        return {WIDTH / 2, HEIGHT / 2};
    case CLayerMng::RIGHT:
        return {right, HEIGHT / 2};
    case CLayerMng::BOTTOM_LEFT:
        return {backdrop.x, bottom};
    case CLayerMng::BOTTOM_CENTER:
        return {WIDTH / 2, bottom};
    case CLayerMng::BOTTOM_RIGHT:
        return {WIDTH, bottom};
    // An anchor that isn't listed leaves the particles where they are.
    default:
        return drift.particles->position();
    }
}

// The corner is the stage's origin in the coordinates of the particles' parent, which they must
// therefore still have. If that parent is shifted 50 to the right and not scaled, corner.x is -50,
// and particles anchored at the left land on the stage's edge.
Point MachineScenery::windowedPlace(const Drift& drift) {
    const Point corner = drift.particles->parent()->globalToLocal({0, 0});
    switch (drift.anchor) {
    case CLayerMng::TOP_CENTER:
        return {WIDTH / 2, corner.y};
    case CLayerMng::TOP_RIGHT:
        return {corner.x + WIDTH, corner.y};
    case CLayerMng::LEFT:
        return {corner.x, HEIGHT / 2};
    case CLayerMng::CENTER:
        return {WIDTH / 2, HEIGHT / 2};
    case CLayerMng::RIGHT:
        return {WIDTH, HEIGHT / 2};
    case CLayerMng::BOTTOM_LEFT:
        return {corner.x, HEIGHT};
    case CLayerMng::BOTTOM_CENTER:
        return {WIDTH / 2, HEIGHT};
    case CLayerMng::BOTTOM_RIGHT:
        return {WIDTH, HEIGHT};
    default:
        return drift.particles->position();
    }
}

} // namespace vespry
