/*
 * Runs a journey through stages built of four layers each, two foregrounds and two for the items.
 * Moving out uncovers the next stage, a touch picks an item, the results are shown, and moving in
 * zooms towards the pick until a cover hides the change to the next stage. A stopper leads from
 * moving in straight to the ending; passing the last stage leads to the goal, the celebration and
 * then the ending. mCurrentStage ties the steps together: selectStage sets it, and the touch,
 * pivot and zoom code work on the layers it names.
 */
#include "slots/minigames/parallax/MGParallax.h"

#include "core/config/Config.h"
#include "core/display/layout/CLayoutComposer.h"
#include "core/notification/CNotificationTask.h"
#include "core/resources/CResourceMng.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Image.h"
#include "engine/input/TouchEvent.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/minigames/decorations/MGGoal.h"
#include "slots/minigames/parallax/MGParallaxItem.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/rules/MachineDefinition.h"

#include <fmt/format.h>

#include <algorithm>

namespace vespry {
namespace {

// Indexed by depth, left foreground first and far items last, so nearer layers grow faster.
constexpr std::array LAYERS_RATE = {1.75, 1.25, 1.0, 0.75};
constexpr std::array STAGE_LANDSCAPES = {1, 1, 2, 2, 3, 3, 4};
/// The pictures at the left and at the right.
constexpr int STAGE_FOREGROUNDS[MGParallax::STAGE_COUNT][2] = {{1, 2}, {3, 2}, {2, 3}, {1, 3}, {2, 1}, {1, 2}, {3, 1}};

constexpr int NO_STAGE = -1;
constexpr int MIDDLE_ITEM = 1;

constexpr double MOVE_TIME = 2;
constexpr double MOVE_DRIVER_SCALE = 1.035;
/// An update takes a layer of rate 1 this share of its way to the middle of the screen.
constexpr double CENTERING_SHARE = 1.0 / 40;
/// The layers grow about a point this far down the screen.
constexpr double PIVOT_DEPTH = 0.75;

constexpr double STAGE_FADE_IN_TIME = 2;
constexpr double COVER_FADE_TIME = 1;
constexpr double HUD_BLINK_TIME = 0.2;
constexpr double FEEDBACK_AREA_HIDE_DELAY = 1;

} // namespace

MGParallax::MGParallax()
    : MGPickGame(SlotsComponentName::SLOT_MINIGAME_PARALLAX, "LayoutMinigameParallax_",
                 {.stageCount = STAGE_COUNT,
                  .changeStateDelay = 1000,
                  .otherPrizesDelay = 1000,
                  .otherPrizesDelayVariation = 250}) {}

MGParallax::~MGParallax() = default;

// The order matters: the composer serves all later steps, and what joins the canvas later is drawn
// on top, so the cover lies over the stages and the goal but under the HUD. buildHud ends by
// hiding the stages, whose layers must exist by then.
TokenList MGParallax::getTokenList() {
    std::vector<std::function<void()>> steps;
    steps.emplace_back([this] {
        buildComposer();
        buildOpeningPopup(MGUtils::buildProgressImage);
    });
    for (int stage = 0; stage < STAGE_COUNT; ++stage)
        steps.emplace_back([this, stage] { buildStageStep(stage); });
    steps.emplace_back([this] { buildGoal(); });
    steps.emplace_back([this] { buildHud(); });
    return makeSteps(std::move(steps));
}

void MGParallax::buildStageStep(int stage) {
    auto& layers = mLayers[stage];
    // From far to near, so that the nearer layers are drawn over the farther ones.
    for (int depth = FAR_ITEMS; depth >= 0; --depth) {
        layers[depth] = mCanvas->addChild(create<Sprite>());
        layers[depth]->setName(fmt::format("layer_{}", depth));
    }

    // Each foreground keeps to its own edge of a stage that is wider than the master area.
    const double spread = Config::BROWSER ? 0 : (CLayerMng::getInstance().getStageWidth() - Config::MASTER_WIDTH) / 2;
    for (const Depth side : {LEFT_FOREGROUND, RIGHT_FOREGROUND}) {
        const auto image =
            layers[side]->addChild(mComposer->getImage(fmt::format("area_foreground_0{}", side + 1),
                                                       fmt::format("foreground_0{}", STAGE_FOREGROUNDS[stage][side])));
        image->setX(image->x() + (side == LEFT_FOREGROUND ? -spread : spread));
    }

    const std::string areas = fmt::format("landscape_{}_area_", getStageLandscape(stage));
    for (int index = 0; index < STAGE_ELEMENTS_COUNT; ++index) {
        const std::string number = std::to_string(index + 1);
        const auto item = create<MGParallaxItem>(
            mComposer->getArea(areas + number), mComposer->getArea(areas + "touch_" + number),
            mResourcesMng->getTexture(fmt::format("landscape_{}", getStageAssetItem(stage, index)), mSkin),
            mResourcesMng->getTexture("landscape_over", mSkin), mResourcesMng->getTextureList("stopper", mSkin));
        item->setName("item_" + number);
        item->touched.connect(lifetime(), [this, stage](TouchEvent& event) { onItemTouch(stage, event); });
        // The last item goes to the far layer, the others to the near one.
        layers[index + 1 < STAGE_ELEMENTS_COUNT ? NEAR_ITEMS : FAR_ITEMS]->addChild(item);
        mStageItems[stage].push_back(item);
    }
}

void MGParallax::buildGoal() {
    mGoal = std::make_unique<MGGoal>(*mComposer, "goal_animation", mMachine->getBackgroundColor(), mSkin);
    mCanvas->addChild(mGoal->getGraphics());

    mFade = mCanvas->addChild(create<Quad>(1, 1, mMachine->getBackgroundColor()));
    mFade->setName("stage_cover");
    mFade->setAlpha(0);
    // The cover lies over the items even while its alpha is 0, so it must let touches through.
    mFade->setTouchable(false);
    // Never put on the canvas: its scale only carries the progress of the move tween.
    mMoveDriver = create<Sprite>();
    resize();
}

void MGParallax::buildHud() {
    buildWinFrame();
    mHud->addChild(mComposer->getImage("area_progress"));
    buildWinCounter();
    mProgress.emplace(*mComposer, *mHud, STAGE_COUNT);
    mCanvas->addChild(mHud);
    buildFeedback();
    selectStage(NO_STAGE);
}

void MGParallax::extendedUnbuild() {
    // The tests allow for a build that ended before buildGoal. The driver's tween has to go before
    // the layers do, because its updates reach into them.
    if (const auto goal = std::exchange(mGoal, nullptr))
        goal->dispose();
    if (const auto driver = std::exchange(mMoveDriver, nullptr))
        Engine::current().clock().removeTweens(*driver);
    MGPickGame::extendedUnbuild();
    mLayers = {};
    mFade = nullptr;
    mProgress.reset();
}

void MGParallax::resize() {
    if (!mFade)
        return;
    // A small window has fewer pixels than the stage has points.
    const CLayerMng& layers = CLayerMng::getInstance();
    const Rect viewport = Engine::current().viewport();
    const double width = std::max(viewport.width, layers.getStageWidth());
    const double height = std::max(viewport.height, layers.getStageHeight());
    mFade->setSize(width, height);
    // Centred on the layer area: a cover 200 points wider than that area starts at x = -100.
    mFade->setPosition((layers.getWidth() - width) / 2, (layers.getHeight() - height) / 2);
    mGoal->resize();
}

int MGParallax::getStageLandscape(int stage) const {
    return STAGE_LANDSCAPES.at(stage);
}

int MGParallax::getStageAssetItem(int stage, int) const {
    return STAGE_LANDSCAPES.at(stage);
}

MGParallaxItem& MGParallax::currentItem(int index) const {
    // The cast relies on buildStageStep creating the items of each stage as MGParallaxItem.
    return static_cast<MGParallaxItem&>(*currentItems().at(index));
}

// Puts the layers of all stages back to their unzoomed start, then fades in the chosen one. Both
// NO_STAGE and STAGE_COUNT, the value after the last stage, leave everything hidden. The reset
// comes before changePivot, which works from the current position, pivot and scale.
void MGParallax::selectStage(int stage) {
    mCurrentStage = stage;
    for (int other = 0; other < STAGE_COUNT; ++other) {
        for (const auto& layer : mLayers[other]) {
            layer->setAlpha(0);
            layer->setVisible(other == stage);
            layer->setPosition(0, 0);
            layer->setPivot(0, 0);
            layer->setScale(1);
        }
    }
    if (stage == NO_STAGE || stage == STAGE_COUNT)
        return;
    for (const auto& layer : mLayers[stage])
        MGUtils::fadeIn(*layer, STAGE_FADE_IN_TIME);
    changePivot(MIDDLE_ITEM);
}

// Moves the point the layers grow about without moving the picture: at scale 1, a pivot going from
// 0 to 480 takes x from 0 to 480 as well. The y step leaves out the scale, so this is to be called
// before the zoom, as both callers do.
void MGParallax::changePivot(int item) {
    const auto& layers = mLayers[mCurrentStage];
    const double itemX = currentItem(item).touchArea().rectangle().center().x;
    // Growing from its full width pushes the left foreground out to the left, and growing from 0
    // pushes the right one out to the right, while the item layers grow about the item.
    const std::array<double, LAYER_COUNT> pivotsX = {layers[LEFT_FOREGROUND]->width(), 0, itemX, itemX};
    const double pivotY = Config::MASTER_HEIGHT * PIVOT_DEPTH;
    for (int depth = 0; depth < LAYER_COUNT; ++depth) {
        Sprite& layer = *layers[depth];
        layer.setPosition(layer.x() + (pivotsX[depth] - layer.pivotX()) * layer.scaleX(),
                          layer.y() + pivotY - layer.pivotY());
        layer.setPivot(pivotsX[depth], pivotY);
    }
}

void MGParallax::onItemTouch(int stage, const TouchEvent& event) {
    if (getState() != STATE_GAME_PICK || stage != mCurrentStage)
        return;
    // Without a touch the mouse has left the item.
    const Touch* touch = event.touch();
    std::optional<int> touched;
    // The first item hit wins where touch areas overlap; the others are unselected, as are all of
    // them when there is no touch.
    for (int index = 0; index < STAGE_ELEMENTS_COUNT; ++index) {
        if (!touched && touch && currentItem(index).isTouchedAt(touch->position))
            touched = index;
        else
            currentItem(index).unSelect();
    }
    if (!touched)
        return;
    currentItem(*touched).select();
    if (event.touch(TouchPhase::Ended)) {
        // The pivot moves to the picked item now, so that the later zoom heads for it. The pick
        // comes before the change of state, whose entry code reads mStopperFound; after it, the
        // state test above ignores further touches.
        changePivot(*touched);
        pick(*touched, currentItem(*touched).getEffectsLayer());
        fsmChangeState(STATE_GAME_RESULTS);
    }
}

// Only prepares the tween; the caller adds the completion and hands it to the clock. The driver
// starts again from 1, since the last move left it at MOVE_DRIVER_SCALE.
std::shared_ptr<Tween> MGParallax::createTweenOnGameMoveIn() {
    mMoveDriver->setScale(1);
    const auto tween = create<Tween>(mMoveDriver, MOVE_TIME);
    tween->scaleTo(MOVE_DRIVER_SCALE).onUpdate(lifetime(), [this] { onTweenMoveUpdate(*mMoveDriver); });
    return tween;
}

// The steps add up, which makes the zoom accelerate, and go further the more updates there are.
void MGParallax::onTweenMoveUpdate(const Sprite& driver) {
    for (int depth = 0; depth < LAYER_COUNT; ++depth) {
        Sprite& layer = *mLayers[mCurrentStage][depth];
        const double rate = LAYERS_RATE[depth];
        layer.setScale(layer.scaleX() + rate * (driver.scaleX() - 1));
        // The pivot of an item layer sits on the picked item, so moving x to the middle brings
        // that item there. At rate 1, a layer 400 points away moves 10 points, then 9.75, and so
        // on.
        if (depth >= NEAR_ITEMS)
            layer.setX(layer.x() + rate * (Config::MASTER_WIDTH / 2.0 - layer.x()) * CENTERING_SHARE);
    }
}

// Polls only the states that end by time or by a finished animation of the base class. Picking
// ends by a touch, and both moves end in tween completions.
void MGParallax::extendedUpdate(int dt) {
    switch (getState()) {
    case STATE_OPENING:
        updateOpening(true);
        break;
    case STATE_SHOW_HUD:
        if (isHudShown())
            fsmChangeState(STATE_GAME_MOVE_OUT);
        break;
    case STATE_GAME_RESULTS:
        if (updateResults(dt))
            fsmChangeState(STATE_GAME_MOVE_IN);
        break;
    case STATE_CELEBRATING:
        if (countDown(dt))
            fsmChangeState(STATE_ENDING);
        break;
    case STATE_ENDING:
        updateEnding();
        break;
    }
}

void MGParallax::fsmEnterState(int state) {
    switch (state) {
    case STATE_OPENING:
        return fsmEnterStateOpening();
    case STATE_GAME_MOVE_IN:
        return fsmEnterStateGameMoveIn();
    case STATE_GAME_PICK:
        return fsmEnterStateGamePick();
    case STATE_GAME_RESULTS:
        return fsmEnterStateGameResults();
    case STATE_GAME_MOVE_OUT:
        return fsmEnterStateGameMoveOut();
    case STATE_CELEBRATING:
        return fsmEnterStateCelebrating();
    case STATE_ENDING:
        return fsmEnterStateEnding();
    }
}

void MGParallax::fsmEnterStateOpening() {
    // A game that is cut short by the next one must not move on.
    AnimationClock& clock = Engine::current().clock();
    clock.removeTweens(*mMoveDriver);
    // Its completion would change the state, and a fade stopped halfway would leave the cover
    // visible, hence the alpha of 0 below.
    clock.removeTweens(*mFade);
    mFade->setAlpha(0);

    mGoal->stop(false);
    mGoal->getGraphics()->setVisible(false);
    selectStage(NO_STAGE);
    mProgress->reset();
}

void MGParallax::fsmEnterStateGamePick() {
    for (int index = 0; index < STAGE_ELEMENTS_COUNT; ++index)
        currentItem(index).show();
    hideFeedback(FEEDBACK_AREA_HIDE_DELAY);
}

void MGParallax::fsmEnterStateGameResults() {
    if (!mStopperFound)
        mProgress->markPassed(mCurrentStage);
    const bool isFirst = mCurrentStage == 0;
    const bool isLast = mCurrentStage == STAGE_COUNT - 1;
    dealOtherPrizes(isFirst ? 0 : isLast ? 2 : 1);
}

void MGParallax::fsmEnterStateGameMoveIn() {
    hideFeedback();
    for (int index = 0; index < STAGE_ELEMENTS_COUNT; ++index)
        currentItem(index).hideResult();

    // The items have no next stage to lead to, so the zoom and the cover are skipped.
    if (mStopperFound) {
        for (const auto& layer : mLayers[mCurrentStage])
            MGUtils::fadeOut(*layer);
        fsmChangeState(STATE_ENDING);
        return;
    }
    const auto move = createTweenOnGameMoveIn();
    move->onComplete(lifetime(), [this] { fsmChangeState(STATE_GAME_MOVE_OUT); });
    Engine::current().clock().add(*move);
    // Starts after 1 of the 2 seconds, so the cover is opaque just as the move ends and the stages
    // change behind it.
    MGUtils::fadeIn(*mFade, COVER_FADE_TIME).setDelay(MOVE_TIME - COVER_FADE_TIME);
    MGUtils::fadeOut(*mHud, HUD_BLINK_TIME);
}

void MGParallax::fsmEnterStateGameMoveOut() {
    // Coming from the HUD, NO_STAGE + 1 gives stage 0; after the last stage it gives STAGE_COUNT,
    // which means arrival.
    selectStage(mCurrentStage + 1);
    const bool arrived = mCurrentStage == STAGE_COUNT;
    MGUtils::fadeOut(*mFade, COVER_FADE_TIME).onComplete(lifetime(), [this, arrived] {
        fsmChangeState(arrived ? STATE_CELEBRATING : STATE_GAME_PICK);
    });
    if (arrived) {
        mGoal->start(CELEBRATING_STATE_DELAY / 1000.0);
    } else {
        MGUtils::fadeIn(*mHud, HUD_BLINK_TIME);
        showInstructions();
    }
}

void MGParallax::fsmEnterStateCelebrating() {
    clearFeedback();
    beginCelebration();
}

void MGParallax::fsmEnterStateEnding() {
    clearFeedback();
    MGUtils::fadeOut(*mHud, HUD_BLINK_TIME);
    // Also reached through a stopper, when the goal was never started in this game.
    mGoal->stop();
    beginEnding();
}

} // namespace vespry
