/*
 * Builds the machine's display tree on a canvas, then changes the background when a power-up
 * starts or ends. The build order matters twice: later children are drawn over earlier ones, and
 * the frame step reads the background's position and the number of reels that the steps before it
 * have set up. Afterwards heatUp and coolDown work on one image, switching its texture and alpha
 * above an ember quad that is transparent the rest of the time.
 */
#include "slots/machine/MachineCabinet.h"

#include "core/config/Config.h"
#include "core/definitions/DefinitionMng.h"
#include "core/resources/CResourceMng.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/ClippedSprite.h"
#include "engine/display/Image.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/machine/MachineArt.h"
#include "slots/machine/MachineCues.h"
#include "slots/machine/SlotsLayoutComposer.h"
#include "slots/machine/SlotsMachine.h"
#include "slots/machine/reels/Reel.h"
#include "slots/rules/MachineDefinition.h"
#include "slots/rules/MechanicDefinition.h"
#include "slots/rules/ReelDefinition.h"

#include <stdexcept>
#include <string>

namespace vespry {

using ResourceConstants::GROUP_COMMON_MACHINE;

namespace {

constexpr char ASSETS_AREA_BACKGROUND[] = "slots_bg";
constexpr char ASSETS_AREA_BACKGROUND_HOT[] = "slots_bg_fire";
constexpr char ASSETS_AREA_FRAME[] = "frame_reels";
constexpr char ASSETS_SHADOW[] = "frame_reels_shadow";
constexpr char ASSETS_LOGO[] = "logo";
constexpr char AREA_LOGO[] = "area_logo";

constexpr Color EMBER_COLOR = 0x8C1400;
constexpr double HOT_ALPHA = 0.5;
constexpr double BACKGROUND_FADE_SECONDS = 1;
/// How far above the background's foot the flames start.
constexpr double FIRE_LIFT = 50;

} // namespace

MachineCabinet::MachineCabinet(Sprite& canvas, SlotsLayoutComposer& composer, MachineVisit& visit,
                               CMessageCenter* center)
    : mVisit(visit) {
    addBackground(canvas, composer);
    addReels(canvas, composer, center);
    addFrame(canvas, composer);
    addLogo(canvas, composer);
}

void MachineCabinet::addBackground(Sprite& canvas, const SlotsLayoutComposer& composer) {
    const CLayoutArea area = composer.getArea(SlotsMachine::AREA_FIGURES_BG);
    mBackground = canvas.addChild(create<Sprite>());
    mBackground->setPosition(area.x, area.y);
    mBgNormal = MachineArt::picture(ASSETS_AREA_BACKGROUND, mVisit.machine->getAssetsGroup());
    // The normal picture comes from the machine's own group, the burning one from the group that
    // machines share.
    mBgHot = MachineArt::picture(ASSETS_AREA_BACKGROUND_HOT, GROUP_COMMON_MACHINE);
    const CLayoutArea window = composer.getArea(SlotsMachine::AREA_FIGURES);
    mEmbers = mBackground->addChild(create<Quad>(window.width, window.height, EMBER_COLOR));
    // The quad is a child of the background, so the window's place is made relative to it: a
    // window at x 140 over a background at x 100 puts the embers at 40.
    mEmbers->setPosition(window.x - area.x, window.y - area.y);
    mEmbers->setAlpha(0);
    // Added after the embers, so at full alpha it hides them and at half alpha their colour glows
    // through.
    mBg = mBackground->addChild(create<Image>(mBgNormal));
    mBg->setName(ASSETS_AREA_BACKGROUND);
    mBg->setSize(area.width, area.height);
}

void MachineCabinet::addReels(Sprite& canvas, const SlotsLayoutComposer& composer, CMessageCenter* center) {
    const CLayoutArea area = composer.getArea(SlotsMachine::AREA_FIGURES);
    const auto window = canvas.addChild(create<ClippedSprite>());
    window->setPosition(area.x, area.y);
    // The clip rectangle is in the window's own coordinates and therefore starts at 0, 0.
    window->setClipRect(Rect{0, 0, static_cast<double>(area.width), static_cast<double>(area.height)});

    const auto& skus = mVisit.mechanic->getReels();
    for (const std::string& sku : skus) {
        const auto definition = findDef<ReelDefinition>(sku);
        if (!definition)
            throw std::runtime_error("There is no reel " + sku);
        // Read before the new reel is added, so it counts the reels already there and starts at 0.
        const int index = window->numChildren();
        // Integer division drops the remainder: five reels in a window 752 wide get 150 each, and
        // 2 pixels stay free at the right.
        const int width = area.width / static_cast<int>(skus.size());
        const auto reel = window->addChild(create<Reel>(width, area.height));
        reel->init(*mVisit.machine, *mVisit.mechanic, *definition);
        // With the pivot in the middle of a symbol and x in the middle of the column, symbols stay
        // centred even when they are narrower than the column. At a width of 150 the reel with
        // index 2 stands at 375.
        reel->setPivotX(reel->cells().symbolWidth() / 2);
        reel->setX(width * (index + 0.5));
        reel->setMessageCenter(center);
        reel->setName("reel_" + std::to_string(index));
        // The place in this list is the reel's index, by which ReelStops matches reels to the
        // columns of a spin.
        mVisit.reels.push_back(reel);
    }
}

void MachineCabinet::addFrame(Sprite& canvas, SlotsLayoutComposer& composer) const {
    if (!Config::BROWSER)
        canvas.addChild(
            composer.getImageAndAdjustSize(SlotsMachine::AREA_FIGURES_BG, ASSETS_SHADOW, GROUP_COMMON_MACHINE));
    // In a browser a machine may bring a frame of its own.
    const std::string& skin = mVisit.machine->getAssetsGroup();
    const bool hasOwnFrame =
        Config::BROWSER && !CResourceMng::getInstance().getTextureList(ASSETS_AREA_FRAME, skin).empty();
    const auto frame = canvas.addChild(composer.getTiledGameArea(
        SlotsMachine::AREA_FIGURES_BG, SlotsMachine::AREA_FIGURES, static_cast<int>(mVisit.reels.size()),
        ASSETS_AREA_FRAME, "", hasOwnFrame ? skin : GROUP_COMMON_MACHINE));
    frame->setName(ASSETS_AREA_FRAME);
    frame->setPosition(mBackground->position());
}

void MachineCabinet::addLogo(Sprite& canvas, const SlotsLayoutComposer& composer) const {
    // Asked for directly and not through MachineArt::picture, so a machine without a logo gets no
    // image at all instead of a blank one.
    const TexturePtr texture = CResourceMng::getInstance().getTexture(ASSETS_LOGO, mVisit.machine->getAssetsGroup());
    if (!texture)
        return;
    const Rect area = composer.getArea(AREA_LOGO).rectangle();
    const auto logo = canvas.addChild(create<Image>(texture));
    logo->setName(ASSETS_LOGO);
    logo->setTouchable(false);
    logo->centerPivot();
    logo->setPosition(area.x + area.width / 2, area.y + area.height / 2);
}

void MachineCabinet::heatUp() {
    // The fade of the last power-up would put this one's fire out.
    Engine::current().clock().removeTweens(*mBg);
    mBg->setTexture(mBgHot);
    mBg->setAlpha(HOT_ALPHA);
    mEmbers->setAlpha(1);
    // The fire stands in the background's coordinates, centred and 50 above the foot: at a height
    // of 600 that is y 550.
    MachineCues::lightFire(mVisit.sender, mBackground, {mBg->width() / 2, mBg->height() - FIRE_LIFT});
}

// Takes two seconds in two steps. The hot picture fades out to the bare embers, then the normal
// one, swapped in while nothing of the image shows, fades in over them. The embers go out only at
// the end, when the image covers them again; sooner, the canvas behind would show through.
void MachineCabinet::coolDown() {
    AnimationClock& clock = Engine::current().clock();
    clock.removeTweens(*mBg);
    clock.tween(mBg, BACKGROUND_FADE_SECONDS).fadeTo(0).onComplete(mLifetime, [this, &clock] {
        mBg->setTexture(mBgNormal);
        clock.tween(mBg, BACKGROUND_FADE_SECONDS).fadeTo(1).onComplete(mLifetime, [this] { mEmbers->setAlpha(0); });
    });
}

} // namespace vespry
