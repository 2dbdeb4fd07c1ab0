/*
 * Runs a pick game in stages: the player picks one item per stage, a stopper ends the run, and
 * surviving every stage leads to a celebration. `getTokenList` builds the game in steps. After
 * that `extendedUpdate` advances the current state, `fsmEnterState` does the work due once on
 * entering a state, and touches count only while picking. A stage passes through intro, pick,
 * results and clean, and `mCurrentStage` says which stage's items are meant. The optional
 * decoration follows the same course: started with the HUD, moved on by each win, stopped at the
 * end.
 */
#include "slots/minigames/narrative/MGNarrative.h"

#include "base/Random.h"
#include "core/display/layout/CLayoutComposer.h"
#include "core/display/ui/CUIMng.h"
#include "core/notification/CNotificationTask.h"
#include "core/resources/CResourceConstants.h"
#include "core/resources/CResourceMng.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Image.h"
#include "engine/input/TouchEvent.h"
#include "platform/Runtime.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/minigames/decorations/MGBarMan.h"
#include "slots/minigames/decorations/MGCauldron.h"
#include "slots/minigames/decorations/MGJengi.h"
#include "slots/minigames/narrative/MGNarrativeItem.h"
#include "slots/notification/SlotsEffectsList.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/rules/MachineDefinition.h"

#include <fmt/format.h>

#include <algorithm>

namespace vespry {
namespace {

/// Around the gradient, the frame of the bonus panel.
constexpr double PANEL_BORDER = 7;

} // namespace

MGNarrative::MGNarrative()
    : MGPickGame(SlotsComponentName::SLOT_MINIGAME_NARRATIVE, "LayoutMinigameNarrative_",
                 {.stageCount = STAGE_COUNT,
                  .changeStateDelay = CHANGE_STATE_DELAY,
                  .otherPrizesDelay = SHOW_OTHER_PRIZES_DELAY,
                  .otherPrizesDelayVariation = SHOW_OTHER_PRIZES_DELAY_VARIATION}) {}

MGNarrative::~MGNarrative() = default;

TokenList MGNarrative::getTokenList() {
    std::vector<std::function<void()>> steps;
    steps.emplace_back([this] {
        // First of all, since the steps that follow take their areas from the composer.
        buildComposer();
        buildOpeningPopup(MGUtils::buildProgressIcons);
        buildDecoration();
    });
    // One step per stage spreads the loading. The number is captured by value, because the step
    // runs after the loop has moved on.
    for (int stage = 0; stage < STAGE_COUNT; ++stage)
        steps.emplace_back([this, stage] { buildStage(stage); });
    steps.emplace_back([this] { buildHud(); });
    // The last waits for the slot machine, so that a bonus cannot find the game half built.
    steps.emplace_back([] {});
    return makeSteps(std::move(steps));
}

void MGNarrative::buildDecoration() {
    const std::string& kind = mMachine->getMinigameProgressItem();
    const CLayoutArea area = mComposer->getArea("area_progress_item");
    // Any other kind leaves the pointer null, and the game then runs without a decoration; hence
    // the checks wherever it is used.
    if (kind == "cauldron")
        mProgressItem = std::make_unique<MGCauldron>(area, mComposer->getArea("area_progress_item_anim"), mSkin);
    else if (kind == "jengi")
        mProgressItem = std::make_unique<MGJengi>(area, std::nullopt, mSkin);
    else if (kind == "barman")
        mProgressItem = std::make_unique<MGBarMan>(area, std::nullopt, mSkin);
    if (mProgressItem)
        mCanvas->addChild(mProgressItem->getGraphics());
}

void MGNarrative::buildStage(int stage) {
    const std::string number = std::to_string(stage + 1);
    // Places run downwards while positions count up from 0. With five places, position 0 is place
    // 5 and position 4 is place 1, which is added last and drawn over the others.
    for (int place = STAGE_ELEMENTS_COUNT; place >= 1; --place) {
        // The layout decides whether a place is on a shelf. The prefix then selects both the area
        // and the pictures, such as `stage_1_item_shelf_2`.
        const std::string shelf =
            mComposer->areaExist(fmt::format("stage_{}_area_shelf_{}", number, place)) ? "shelf_" : "";
        const std::string pictures = fmt::format("stage_{}_item_{}", number, shelf);
        std::vector<TexturePtr> textures;
        std::vector<TexturePtr> overTextures;
        std::vector<TexturePtr> stoppers;
        // Variants are counted from 1 until a picture is missing, so a gap in the numbering hides
        // all those after it.
        for (int variant = 1; TexturePtr texture = mResourcesMng->getTexture(pictures + std::to_string(variant), mSkin);
             ++variant) {
            textures.push_back(std::move(texture));
            // The highlighted picture has no shelf version, so its name leaves the prefix out.
            overTextures.push_back(
                mResourcesMng->getTexture(fmt::format("stage_{}_item_{}_over", number, variant), mSkin));
            // The same stopper is repeated for each variant, which keeps the three lists equally
            // long and lets one index serve them all.
            stoppers.push_back(mResourcesMng->getTexture(pictures + "stop", mSkin));
        }
        const auto item = mCanvas->addChild(
            create<MGNarrativeItem>(mComposer->getArea(fmt::format("stage_{}_area_{}{}", number, shelf, place)),
                                    std::move(textures), std::move(overTextures), std::move(stoppers)));
        // Taken before the item is stored, so it is the index the item is about to get.
        const int position = static_cast<int>(mStageItems[stage].size());
        item->touched.connect(lifetime(),
                              [this, stage, position](TouchEvent& event) { onItemTouch(stage, position, event); });
        CUIMng::getInstance().registerElement(item);
        mStageItems[stage].push_back(item);
    }
}

void MGNarrative::buildHud() {
    // Built with the dimmed marks but added to the HUD further down, after the panel, so that it
    // lies on top.
    mProgressAreaSpr = MGUtils::buildProgressIcons(mComposer->getArea("area_progress"), mSkin, true, true);
    mProgressAreaSpr->setName("progress");

    buildWinFrame();
    const auto gradient = mHud->addChild(
        mComposer->getImageAndAdjustSize("area_bg", "popup_bg_gradient", CResourceConstants::GROUP_POPUPS));
    gradient->setName("area_bg_gradient");
    // Inset by the border on all sides: 300 by 100 becomes 286 by 86, moved by 7 each way.
    gradient->setPosition(gradient->x() + PANEL_BORDER, gradient->y() + PANEL_BORDER);
    gradient->setSize(gradient->width() - 2 * PANEL_BORDER, gradient->height() - 2 * PANEL_BORDER);
    mHud->addChild(mComposer->getTiledSprite("area_bg", "area_frame", CResourceConstants::GROUP_POPUPS));
    buildWinCounter();
    mHud->addChild(mProgressAreaSpr);

    // The lit marks, one icon and one arrow per stage, wait invisibly until `markStageWon` places
    // them over the dimmed ones.
    for (int stage = 1; stage <= STAGE_COUNT; ++stage) {
        const auto add = [this](TexturePtr texture, std::string name) {
            const auto image = mProgressAreaSpr->addChild(create<Image>(std::move(texture)));
            image->setName(std::move(name));
            image->centerPivot();
            image->setAlpha(0);
            return image;
        };
        mProgressIcons.push_back(add(mResourcesMng->getTexture(MGUtils::progressIconName(stage, false), mSkin),
                                     fmt::format("won_icon_{}", stage)));
        mProgressArrows.push_back(add(mResourcesMng->getTexture("arrow_progress", CResourceConstants::GROUP_POPUPS),
                                      fmt::format("won_arrow_{}", stage)));
    }
    mCanvas->addChild(mHud);
    buildFeedback();
}

void MGNarrative::extendedUnbuild() {
    CUIMng& elements = CUIMng::getInstance();
    // The canvas is missing if the game is torn down before it was built. Its children are
    // unregistered while it still holds them.
    if (mCanvas) {
        for (const auto& child : mCanvas->children())
            elements.unregisterElement(child);
    }
    // The member is already null while the decoration is being disposed, and the object itself is
    // freed at the end of this block.
    if (const auto decoration = std::exchange(mProgressItem, nullptr))
        decoration->dispose();
    for (const auto& stage : mStageItems) {
        for (const auto& item : stage)
            item->dispose();
    }
    mProgressIcons.clear();
    mProgressArrows.clear();
    mProgressAreaSpr = nullptr;
    MGPickGame::extendedUnbuild();
}

MGNarrativeItem& MGNarrative::item(int position) const {
    // The cast holds because `buildStage` creates nothing but this kind of item.
    return static_cast<MGNarrativeItem&>(*currentItems().at(position));
}

void MGNarrative::onItemTouch(int stage, int position, const TouchEvent& event) {
    // Items of every stage stay connected, so a touch on one from another stage has to be turned
    // away here.
    if (getState() != STATE_GAME_PICK || stage != mCurrentStage)
        return;
    MGNarrativeItem& touched = item(position);
    const Touch* touch = event.touch();
    // No touch means that the pointer has left the item.
    if (!touch) {
        touched.unSelect();
        resetIdleHints();
    } else if ((touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Hover) &&
               (!touched.isSelected() || mItemGlowDelay <= 0)) {
        // One item at a time stands out. While the idle glow is on, every item is selected, so
        // this is also what ends the glow in favour of the touched one.
        for (const auto& other : currentItems())
            other->unSelect();
        touched.select();
        resetIdleHints();
    } else if (touch->phase == TouchPhase::Ended) {
        // Letting go within `MAX_DRAG_DIST` of the item still counts as a pick, the limit itself
        // included. Further away the touch is called off and the stage goes on.
        touched.unSelect();
        const Rect bounds = touched.boundsIn(nullptr);
        const Point at = touch->position;
        if (at.x < bounds.x - MAX_DRAG_DIST || at.x > bounds.right() + MAX_DRAG_DIST ||
            at.y < bounds.y - MAX_DRAG_DIST || at.y > bounds.bottom() + MAX_DRAG_DIST)
            return;
        // The pick comes before the change of state, because entering the results deals the prizes
        // that were not picked.
        pick(position, currentItems().at(position));
        send(SlotsNotificationTask::MINIGAME_CLICK);
        fsmChangeState(STATE_GAME_RESULTS);
    }
}

void MGNarrative::resetIdleHints() {
    // Both delays start out equal, so the first bounce comes together with the glow.
    mItemGlowDelay = ITEM_GLOW_MAX_DELAY;
    mItemShakeDelay = ITEM_GLOW_MAX_DELAY;
}

// A player who does nothing sees every item glow and bounce; one who holds or hovers an item does not.
void MGNarrative::updateIdleHints(int dt) {
    mItemGlowDelay -= dt;
    mItemShakeDelay -= dt;
    const MGPickable* selected = nullptr;
    // The search makes sense only before the glow begins, since the glow itself selects every
    // item. An item held or hovered pushes the glow back at each update.
    if (mItemGlowDelay > 0) {
        const auto found = std::ranges::find_if(currentItems(), &MGPickable::isSelected);
        if (found != currentItems().end()) {
            selected = found->get();
            mItemGlowDelay = ITEM_GLOW_MAX_DELAY;
        }
    }
    for (int position = 0; position < STAGE_ELEMENTS_COUNT; ++position) {
        MGNarrativeItem& each = item(position);
        if (mItemGlowDelay <= 0) {
            each.select();
            if (mItemShakeDelay <= 0)
                each.bounce();
        } else if (&each != selected) {
            each.unSelect();
        }
    }
    // Only the shake delay is renewed. The glow delay stays below zero, so the items keep glowing
    // and bounce again at intervals until a touch resets both.
    if (mItemShakeDelay <= 0)
        mItemShakeDelay = ITEM_SHAKE_MAX_DELAY;
}

void MGNarrative::extendedUpdate(int dt) {
    switch (getState()) {
    case STATE_OPENING:
        updateOpening(false);
        break;
    case STATE_SHOW_HUD:
        // The state changes in the same update, so the decoration is started once per game.
        if (isHudShown()) {
            if (mProgressItem)
                mProgressItem->start();
            fsmChangeState(STATE_GAME_INTRO);
        }
        break;
    case STATE_GAME_INTRO:
        updateIntro(dt);
        break;
    case STATE_GAME_PICK:
        updateIdleHints(dt);
        break;
    case STATE_GAME_RESULTS:
        if (updateResults(dt))
            fsmChangeState(STATE_GAME_CLEAN);
        break;
    case STATE_GAME_CLEAN:
        updateClean(dt);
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

void MGNarrative::updateIntro(int dt) {
    for (int position = 0; position < STAGE_ELEMENTS_COUNT; ++position) {
        int& delay = mItemAnimationDelay[position];
        // Below zero the item has had its turn. With a delay of 30 and updates of 16 it goes to
        // 14, then to -2, and appears on the second update.
        if (delay < 0)
            continue;
        delay -= dt;
        // A delay that lands exactly on 0 comes by once more, and the test for hidden prevents a
        // second `show`.
        if (delay <= 0 && item(position).isHidden())
            item(position).show();
    }
    // Picking opens for all items together, when the slowest is ready.
    if (std::ranges::all_of(currentItems(), &MGPickable::isReady))
        fsmChangeState(STATE_GAME_PICK);
}

void MGNarrative::updateClean(int dt) {
    // The countdown below does not begin until the last item has gone.
    for (int position = 0; position < STAGE_ELEMENTS_COUNT; ++position) {
        if (!item(position).isHidden())
            return;
    }
    if (!countDown(dt))
        return;
    if (mStopperFound) {
        fsmChangeState(STATE_ENDING);
        return;
    }
    // Stages count from 0. After the last one the number equals `STAGE_COUNT` and names no stage,
    // until the next opening sets it back.
    ++mCurrentStage;
    fsmChangeState(mCurrentStage < STAGE_COUNT ? STATE_GAME_INTRO : STATE_CELEBRATING);
}

void MGNarrative::fsmEnterState(int state) {
    switch (state) {
    case STATE_OPENING:
        return fsmEnterStateOpening();
    case STATE_GAME_INTRO:
        return fsmEnterStateGameIntro();
    case STATE_GAME_PICK:
        return fsmEnterStateGamePick();
    case STATE_GAME_RESULTS:
        return fsmEnterStateGameResults();
    case STATE_GAME_CLEAN:
        return fsmEnterStateGameClean();
    case STATE_CELEBRATING:
        return fsmEnterStateCelebrating();
    case STATE_ENDING:
        return fsmEnterStateEnding();
    }
}

void MGNarrative::fsmEnterStateOpening() {
    mCurrentStage = 0;
    // The lit marks of the previous game are still there and would show wins not yet earned.
    for (const auto& mark : mProgressIcons)
        mark->setAlpha(0);
    for (const auto& mark : mProgressArrows)
        mark->setAlpha(0);
    // A game that the next one cut short leaves nothing standing.
    for (const auto& stage : mStageItems) {
        for (const auto& each : stage)
            static_cast<MGNarrativeItem&>(*each).hide(false);
    }
}

void MGNarrative::fsmEnterStateGameIntro() {
    Random& random = Runtime::current().random();
    // Each item draws its own delay, so that they appear scattered and not in a row.
    for (int& delay : mItemAnimationDelay)
        delay = random.below(SHOW_ITEMS_DELAY_VARIATION);
    showInstructions();
}

void MGNarrative::fsmEnterStateGamePick() {
    hideFeedback(FEEDBACK_AREA_HIDE_DELAY);
    resetIdleHints();
}

void MGNarrative::fsmEnterStateGameResults() {
    // A stopper leaves the marks and the decoration as they were.
    if (!mStopperFound) {
        markStageWon(mCurrentStage);
        // The index becomes a count: winning stage 0 means one stage passed.
        if (mProgressItem)
            mProgressItem->setProgress(mCurrentStage + 1);
    }
    // Stage k shows k stoppers, the one that was picked included.
    dealOtherPrizes(mCurrentStage);
}

void MGNarrative::markStageWon(int stage) {
    const auto centreOn = [this](Image& mark, const std::string& place) {
        // Mark and dimmed picture share a parent, so the bounds can be used as they are. The
        // mark's pivot is in its middle, hence the centre. The names have to match those given by
        // `MGUtils::buildProgressIcons`.
        const auto dimmed = mProgressAreaSpr->childByName(place);
        mark.setPosition(dimmed->bounds().center());
    };
    Image& icon = *mProgressIcons.at(stage);
    // Names count from 1 and the lists from 0: stage 2 lights the third icon.
    centreOn(icon, MGUtils::progressIconName(stage + 1, true));
    MGUtils::animateProgressIcon(icon);
    // An arrow leads to the next stage, so the last one lights none.
    if (stage + 1 < STAGE_COUNT) {
        Image& arrow = *mProgressArrows.at(stage);
        centreOn(arrow, MGUtils::progressArrowName(stage + 1));
        MGUtils::animateProgressArrow(arrow);
    }
}

void MGNarrative::fsmEnterStateGameClean() {
    // This only sets the items leaving; `updateClean` waits until they are hidden.
    for (int position = 0; position < STAGE_ELEMENTS_COUNT; ++position)
        item(position).hide();
    hideFeedback();
}

void MGNarrative::fadeOutHud() {
    // Any other tween on the HUD would compete with the fade for its alpha.
    Engine::current().clock().removeTweens(*mHud);
    MGUtils::fadeOut(*mHud, HUD_FADE_OUT_TIME);
}

void MGNarrative::fsmEnterStateCelebrating() {
    fadeOutHud();
    beginCelebration();
    // State delays are milliseconds, the decoration expects seconds.
    if (mProgressItem)
        mProgressItem->endProgress(CELEBRATING_STATE_DELAY / 1000.0);
    send(SlotsNotificationTask::EFFECT_FULL_SCREEN, {{"type", SlotsEffectsList::FIREWORKS}});
}

void MGNarrative::fsmEnterStateEnding() {
    // After a celebration the HUD has normally faded already. After a stopper it is still up and
    // fades here.
    if (mHud->alpha() > 0)
        fadeOutHud();
    if (mProgressItem)
        mProgressItem->stop(mStopperFound);
    beginEnding();
}

} // namespace vespry
