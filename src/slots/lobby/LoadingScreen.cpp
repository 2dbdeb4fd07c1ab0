/*
 * Puts together the screen shown during loading, starts the loading work and turns its progress
 * into a bar. extendedInit builds everything at once without token steps: backdrop, logo, optional
 * mark, bar and optional text. extendedBegin then runs the callback it was given, and
 * extendedUpdate polls the builder and the resource manager. mSkin selects the layout and the
 * logo, and mPercentage holds the highest progress seen since the screen began.
 */
#include "slots/lobby/LoadingScreen.h"

#include "core/builder/CBuilder.h"
#include "core/display/SpriteUtils.h"
#include "core/display/layout/CLayoutComposer.h"
#include "core/display/widgets/CFillBar.h"
#include "core/resources/CResourceMng.h"
#include "core/utils/CTextMng.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "platform/gpu/Bitmap.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/lobby/Backdrop.h"
#include "slots/lobby/LobbyShared.h"

namespace vespry {

using namespace ResourceConstants;

namespace {

constexpr char REAL_MONEY_SKIN[] = "rodidi_dare";
constexpr int LOGO_PLACEHOLDER_SIZE = 10;

// The pieces of the bar's fill overlap, so that no seam shows at any scale.
constexpr double FILL_LEFT_WIDENING = 3;
constexpr double FILL_CENTER_OVERLAP = 1;
constexpr double FILL_CENTER_WIDENING = 4;

constexpr double TEXT_PULSE_SCALE = 1.25;
constexpr double TEXT_PULSE_SECONDS = 1;
constexpr double TEXT_PULSE_VERTICAL_LAG = 0.75;

// Lays out three pieces to the given width. With a width of 200 and end pieces of 20, the left one
// is widened to 23, the right one starts at 180, and the centre starts at 22 and is 200 - 46 + 4 =
// 158 wide, so it ends at 180. The left piece must be widened before the centre is measured from
// it.
std::shared_ptr<Sprite> createBarFill(double width) {
    const auto fill = create<Sprite>();
    const auto addPiece = [&](const char* name) {
        const auto piece = fill->addChild(Backdrop::createEmbeddedImage(name));
        piece->setSmoothing(Smoothing::None);
        return piece;
    };
    const auto left = addPiece("LoadingBarFillLeft");
    left->setWidth(left->width() + FILL_LEFT_WIDENING);
    const auto right = addPiece("LoadingBarFillRight");
    right->setX(width - right->width());
    const auto center = addPiece("LoadingBarFillCenter");
    center->setX(left->width() - FILL_CENTER_OVERLAP);
    center->setWidth(width - 2 * left->width() + FILL_CENTER_WIDENING);
    return fill;
}

} // namespace

LoadingScreen::LoadingScreen(std::optional<std::string> skin, std::function<void()> loadingFunc, bool useLogo)
    : CDrawable(SlotsComponentName::LOADING_SCREEN),
      mSkin(std::move(skin)),
      mLoadingFunc(std::move(loadingFunc)),
      mUseLogo(useLogo) {}

void LoadingScreen::extendedInit() {
    CDrawable::extendedInit();
    mLayer = CLayerMng::LAYER_LOADING;
    mComposer = std::make_unique<CLayoutComposer>(mSkin ? "LoadingMachines" : "Loading", GROUP_LOBBY_LOADING);
    mCanvas = create<Sprite>();
    mCanvas->setName(getName());
    // Added first, so it lies behind everything that follows.
    mCanvas->addChild(Backdrop::createImage());

    addLogo();
    // An empty mSkin compares unequal to the name, so the plain loading screen never gets the
    // mark.
    if (mSkin == REAL_MONEY_SKIN && Lobby::isRealMoneyApplicable())
        addRealMoneyMark();
    addBar();
    if (mComposer->areaExist("text_loading"))
        addPulsingText();
    completeBuild();
}

// mUseLogo matters only without a skin. With a skin, a missing machine picture falls back to the
// built-in character.
void LoadingScreen::addLogo() {
    if (!mSkin && !mUseLogo)
        return;
    if (const auto logo = mSkin ? createMachineLogo() : nullptr) {
        logo->setName(*mSkin);
        mComposer->applySizeAndPos(*mCanvas->addChild(logo), "area_logo");
        return;
    }
    // Uses the "Loading" layout explicitly, because with a skin mComposer holds "LoadingMachines".
    CLayoutComposer("Loading", GROUP_LOBBY_LOADING)
        .applySizeAndPos(*mCanvas->addChild(Backdrop::createEmbeddedImage("LoadingCharacter")), "area_logo");
}

std::shared_ptr<Image> LoadingScreen::createMachineLogo() const {
    if (Config::BROWSER) {
        // The browser branch returns a small blank image at once and passes it along with the
        // request for the external picture. It is never null, so the fallback character appears
        // with a skin only on the other branch.
        const auto logo = create<Image>(Texture::fromBitmap(Bitmap(LOGO_PLACEHOLDER_SIZE, LOGO_PLACEHOLDER_SIZE)));
        mResourcesMng->getTextureExternal(mResourcesMng->getAssetURL(*mSkin + "_loading", GROUP_LOADING_ICONS), logo);
        return logo;
    }
    const auto texture =
        mResourcesMng->getTexture(*mSkin, mSkin == REAL_MONEY_SKIN ? GROUP_LOBBY_LOADING_BETABLE : GROUP_LOBBY_LOADING);
    return texture ? create<Image>(texture) : nullptr;
}

void LoadingScreen::addRealMoneyMark() {
    const auto mark = mCanvas->addChild(Backdrop::createEmbeddedImage("BetableLogo"));
    mComposer->applyTransformationsByName(*mark, "img_beatable_icon");
    mComposer->applySizeAndPos(*mark, "img_beatable_icon");
}

void LoadingScreen::addBar() {
    const auto border = create<Sprite>();
    border->addChild(Backdrop::createEmbeddedImage("LoadingBarBorder"));
    // The fill is cut to the border's width, so the border has to get its picture first.
    mLoadingBar = mCanvas->addChild(create<CFillBar>(border, createBarFill(border->width()), 0));
    mLoadingBar->setName("bar_loading");
    mComposer->applySizeAndPos(*mLoadingBar, "bar_loading");
}

void LoadingScreen::addPulsingText() {
    const auto text = addTextField("text_loading", CTextMng::getInstance().langListGetLoadingStr().value_or(""));
    SpriteUtils::changePivotWithoutChangingPosition(*text);
    // Each call starts a separate endless tween that runs back and forth. Width and height need
    // one each because the height starts 0.75 s later, which makes the text wobble instead of
    // growing evenly.
    const auto pulse = [&]() -> Tween& {
        return Engine::current()
            .clock()
            .tween(text, TEXT_PULSE_SECONDS)
            .setRepeatCount(Tween::FOREVER)
            .setReverse(true);
    };
    pulse().scaleXTo(TEXT_PULSE_SCALE);
    pulse().scaleYTo(TEXT_PULSE_SCALE).setDelay(TEXT_PULSE_VERTICAL_LAG);
}

void LoadingScreen::extendedBegin() {
    CDrawable::extendedBegin();
    Engine::current().stage().setColor(Backdrop::STAGE_COLOR);
    // Reset before the callback runs, so that progress from an earlier showing does not hold the
    // bar back.
    mPercentage = 0;
    if (mLoadingFunc)
        mLoadingFunc();
}

// Takes the mean of both managers: 0.8 and 0.4 give 0.6. If the first then drops to 0 while the
// second reaches 0.6, the mean is 0.3 and the bar stays at 0.6.
void LoadingScreen::extendedUpdate(int) {
    // Each manager's progress falls back to 0 when it is done, but the bar never does.
    const double progress = (CBuilder::getInstance().getProgress() + mResourcesMng->getProgress()) / 2.0;
    if (progress > mPercentage) {
        mPercentage = progress;
        mLoadingBar->set(progress, false);
    }
}

void LoadingScreen::extendedUnbuild() {
    // The pulse repeats forever, so its tweens must be removed by hand, and before releaseCanvas,
    // while the text can still be looked up. The text is absent if the layout has no area for it.
    if (const auto text = getDisplayObject("text_loading"))
        Engine::current().clock().removeTweens(*text);
    mLoadingBar = nullptr;
    // Lets go of whatever the callback has captured.
    mLoadingFunc = nullptr;
    releaseCanvas();
}

} // namespace vespry
