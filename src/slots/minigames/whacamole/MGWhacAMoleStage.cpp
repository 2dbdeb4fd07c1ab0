/*
 * Runs the game as a small state machine driven from two sides. Callers ask for a state through
 * setState, while the frame update carries STARTING into RUNNING when the countdown is over and
 * RUNNING into ENDING when a result is known. Within RUNNING the holes keep play going through
 * their notifications: a hit fires the weapon, and a hit target on its way back pops the next one
 * in mPopOrder. The composer must be set before the build step, because the layout's areas decide
 * where covers and targets go and which holes get a hit box.
 */
#include "slots/minigames/whacamole/MGWhacAMoleStage.h"

#include "base/Random.h"
#include "core/builder/CResourceToken.h"
#include "core/display/PKDrawingUtils.h"
#include "core/display/SpriteUtils.h"
#include "core/display/layout/CLayoutComposer.h"
#include "core/resources/CResourceMng.h"
#include "core/utils/CTextMng.h"
#include "engine/display/Image.h"
#include "platform/Runtime.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/flow/SlotsSoundList.h"
#include "slots/machine/MachineCues.h"
#include "slots/minigames/whacamole/MGWhacAMole.h"
#include "slots/minigames/whacamole/MGWhacAMoleItem.h"
#include "slots/minigames/whacamole/MGWhacAMoleWeaponHammer.h"
#include "slots/minigames/whacamole/MGWhacAMoleWeaponShot.h"
#include "slots/notification/MGWhacAMoleNotificationData.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/rules/MachineDefinition.h"
#include "texts/common.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace vespry {

namespace {

constexpr double COUNTDOWN_HOLD = 0.8;
constexpr double COUNTDOWN_FADE = 0.1;

} // namespace

MGWhacAMoleStage::MGWhacAMoleStage(MGWhacAMole& game)
    : CDrawable(SlotsComponentName::SLOT_MINIGAME_WHACAMOLE_STAGE), mGame(&game) {
    on(SlotsNotificationTask::MG_WHACAMOLE_ITEM_STATE_CHANGE, &MGWhacAMoleStage::onItemStateChange);
}

// Defined here, where MGWhacAMoleWeapon is a complete type; the header only declares it, and the
// unique_ptr needs the full class to delete it.
MGWhacAMoleStage::~MGWhacAMoleStage() = default;

void MGWhacAMoleStage::extendedInit() {
    CDrawable::extendedInit();
    mStage = STAGE_1;
    mState = STATE_CREATE;
    mResult = RESULT_UNKNOWN;
    mCanvas = create<Sprite>();
    mCanvas->setName("whacamole_stage");
    mMachine = PersistenceFacade::getInstance().getGame();
    mItems.clear();
    for (int index = 0; index < ITEMS_COUNT; ++index) {
        const auto item = create<MGWhacAMoleItem>(index, *this);
        // The composer may still be null at this point; setComposer passes a later one on to the
        // holes.
        item->setComposer(mSharedComposer);
        addChildren(item);
        mItems.push_back(item);
    }
}

TokenList MGWhacAMoleStage::getTokenList() {
    TokenList steps;
    steps.add<CResourceToken>().after(SlotsComponentName::SLOT_MINIGAME_WHACAMOLE).then([this] { build(); });
    return steps;
}

void MGWhacAMoleStage::extendedBegin() {
    CDrawable::extendedBegin();
    setState(STATE_IDLE);
}

void MGWhacAMoleStage::extendedUnbuild() {
    if (const auto weapon = std::exchange(mWeapon, nullptr))
        weapon->dispose();
    mGame = nullptr;
    mItems.clear();
    // These are raw pointers to the holes in mItems, so the two lists have to be emptied together.
    mPopOrder.clear();
    mMachine = nullptr;
    mSharedComposer = nullptr;
    releaseCanvas();
}

void MGWhacAMoleStage::setComposer(CLayoutComposer* composer) {
    mSharedComposer = composer;
    for (const auto& item : mItems)
        item->setComposer(composer);
}

// A negative stage adds up all of them, 3 + 5 + 7 + 9 = 24; a stage of 4 or more makes at() throw
// std::out_of_range.
int MGWhacAMoleStage::getNumItems(int stage) {
    if (stage < 0)
        return std::accumulate(DEF_ITEMS_PER_STAGE.begin(), DEF_ITEMS_PER_STAGE.end(), 0);
    return DEF_ITEMS_PER_STAGE.at(stage);
}

// Refused during the countdown and the play, because checkEnd looks up the number of holes by
// mStage on every update: going from stage 1 to stage 2 in mid-play would raise the hits needed
// from 3 to 5 with only 3 holes in the pop order.
bool MGWhacAMoleStage::setStage(int stage) {
    if (mState != STATE_IDLE && mState != STATE_ENDING)
        return false;
    mStage = stage;
    return true;
}

// Holes, covers, targets and hit boxes stack as their elements do in the layout; the weapon goes over them all.
void MGWhacAMoleStage::build() {
    std::vector<CLayoutArea> areas;
    Collected objects;
    for (const auto& item : mItems) {
        createCoverDO(*item, areas, objects);
        createTargetDO(*item, areas, objects);
    }
    // Areas with equal indices keep the order in which they were collected: cover, target, hit
    // box, hole by hole. Each area needs an entry in objects under its own name, or at() throws.
    std::ranges::stable_sort(areas, {}, &CLayoutArea::index);
    for (const CLayoutArea& area : areas)
        mCanvas->addChild(objects.at(area.name));
    createWeapon();
}

// Tries the possible area names in a fixed order and stops at the first that exists: hole 0 tries
// area_a_1, area_a_1_flip, area_b_1 and area_b_1_flip. The prefix that matched also selects the
// pictures, so an area_b_ match draws from cover_b_1 and cover_b_2.
void MGWhacAMoleStage::createCoverDO(MGWhacAMoleItem& item, std::vector<CLayoutArea>& areas, Collected& objects) {
    const std::string number = std::to_string(item.getIndex() + 1);
    std::optional<CLayoutArea> found;
    std::size_t kind = 0;
    for (std::size_t tried = 0; tried < AREA_COVER_PREFIXES.size() && !found; ++tried) {
        for (const char* suffix : AREA_COVER_SUFFIXES) {
            const std::string name = AREA_COVER_PREFIXES[tried] + number + suffix;
            if (mSharedComposer->areaExist(name)) {
                found = mSharedComposer->getArea(name);
                kind = tried;
                break;
            }
        }
    }
    if (!found)
        throw std::logic_error("No cover areas were found.");
    CLayoutArea area = *found;

    std::vector<std::string> candidates;
    for (int variant = 1; variant <= RESOURCE_COVER_MAX_VARIANTS; ++variant)
        candidates.push_back(RESOURCE_COVER_PREFIXES[kind] + std::to_string(variant));
    // Each hole has a cover of its own: the covers wait for the sort before they have a parent, and a pooled image
    // without one would be handed out again.
    const auto cover = mSharedComposer->getImageWithoutPooling(
        area.name, drawValidAsset(std::move(candidates), Runtime::current().random()));
    cover->setTouchable(false);
    // Only this copy of the area changes: when the cover came back with a negative scaleX, an area
    // scaleX of 1 becomes -1 before the hole receives it.
    if (cover->scaleX() < 0)
        area.scaleX = -area.scaleX;
    if (cover->scaleY() < 0)
        area.scaleY = -area.scaleY;
    item.setCover(cover, area);
    areas.push_back(area);
    objects[area.name] = cover;
}

// Puts the normal and the hit picture into one sprite, so that the hole can move them together and
// find each by its name. The sprite, and a hit box if the layout has one for this hole, are placed
// here but reach the canvas only after the sort in build.
void MGWhacAMoleStage::createTargetDO(MGWhacAMoleItem& item, std::vector<CLayoutArea>& areas, Collected& objects) {
    const std::string number = std::to_string(item.getIndex() + 1);
    std::vector<std::string> candidates;
    for (int variant = 1; variant <= RESOURCE_TARGET_MAX_VARIANTS; ++variant)
        candidates.push_back(RESOURCE_TARGET_PREFIX + std::to_string(variant));
    const std::string picture = drawValidAsset(std::move(candidates), Runtime::current().random());

    CResourceMng& resources = *mResourcesMng;
    const std::string& group = mSharedComposer->getResourceGroup();
    const auto target = create<Sprite>();
    const auto normal = target->addChild(resources.getImage(picture, group));
    normal->setName(MGWhacAMoleItem::ID_TARGET_NORMAL);
    // A picture may have a hit version of its own: for target_3 that is target_3_target_done.
    // Otherwise the shared target_done is used.
    const std::string ownHit = picture + "_" + RESOURCE_TARGET_HIT;
    const auto hit = target->addChild(
        resources.getImage(resources.isAssetValid(ownHit, group) ? ownHit : RESOURCE_TARGET_HIT, group));
    hit->setName(MGWhacAMoleItem::ID_TARGET_HIT);
    SpriteUtils::alignDisplayObjects(*hit, *normal);

    std::string name = AREA_TARGET_PREFIX + number;
    std::optional<CLayoutArea> found;
    for (const char* suffix : AREA_TARGET_SUFFIXES) {
        const std::string tried = name + suffix;
        if (mSharedComposer->areaExist(tried)) {
            name = tried;
            found = mSharedComposer->getArea(name);
        }
    }
    if (!found)
        throw std::logic_error(fmt::format("The hole {} has no target area.", number));
    mSharedComposer->applyTransformations(*target, *found);
    target->setName(found->name);
    areas.push_back(*found);
    objects[found->name] = target;

    std::shared_ptr<Image> hitBox;
    const std::string touchName = AREA_TARGET_HIT_BOX_PREFIX + number;
    if (mSharedComposer->areaExist(touchName)) {
        const CLayoutArea touch = mSharedComposer->getArea(touchName);
        // The rectangle is drawn at its size before scaling, because applyTransformations brings
        // the scale in: a width of 200 at scale 2 is drawn 100 wide. A scale of 0 leaves the
        // length as it is, which avoids a division by zero.
        const auto unscaled = [](double length, double scale) { return scale == 0 ? length : length / scale; };
        hitBox = PKDrawingUtils::fillRectImage(unscaled(touch.width, touch.scaleX),
                                               unscaled(touch.height, touch.scaleY), BLACK, 0);
        hitBox->setAlpha(0);
        mSharedComposer->applyTransformations(*hitBox, touch);
        hitBox->setName(touchName);
        areas.push_back(touch);
        objects[touchName] = hitBox;
    }
    item.setTarget(target, *found, hitBox);
}

// Draws without putting back, so a picture that the group lacks costs one more draw, and the loop
// ends after at most as many draws as there are candidates.
std::string MGWhacAMoleStage::drawValidAsset(std::vector<std::string> candidates, Random& random) const {
    const std::string& group = mSharedComposer->getResourceGroup();
    while (!candidates.empty()) {
        const auto drawn = candidates.begin() + random.below(static_cast<int>(candidates.size()));
        // The name is moved out first, because erase invalidates the iterator.
        std::string name = std::move(*drawn);
        candidates.erase(drawn);
        if (mResourcesMng->isAssetValid(name, group))
            return name;
    }
    throw std::logic_error(fmt::format("The group {} has none of the pictures that a hole may show.", group));
}

// The shot is the fallback: it is taken for any value other than hammer, and also when there is no
// machine.
void MGWhacAMoleStage::createWeapon() {
    const std::string& group = mSharedComposer->getResourceGroup();
    if (mMachine && mMachine->getMinigameWeapon() == MGWhacAMoleWeapon::WEAPON_HAMMER)
        mWeapon = MGWhacAMoleWeapon::make<MGWhacAMoleWeaponHammer>(*mCanvas, group);
    else
        mWeapon = MGWhacAMoleWeapon::make<MGWhacAMoleWeaponShot>(*mCanvas, group);
}

// Does the entry work first and records the state last, so whatever the holes announce meanwhile
// still meets the old mState. Calls made before the component is built are dropped.
void MGWhacAMoleStage::setState(int state) {
    if (!isBuilt())
        return;
    switch (state) {
    case STATE_IDLE:
        for (const auto& item : mItems)
            item->setState(MGWhacAMoleItem::STATE_HIDDEN);
        break;
    case STATE_STARTING:
        enterStarting();
        break;
    case STATE_RUNNING:
        // Only the first target is popped here; onItemStateChange pops the others.
        if (!mPopOrder.empty())
            mPopOrder.front()->setState(MGWhacAMoleItem::STATE_TARGET_IN);
        break;
    }
    mState = state;
}

// Prepares a fresh round for mStage. In stage 2, holes 0 to 4 wait with 3 seconds each to be hit,
// and holes 5 to 8 are hidden.
void MGWhacAMoleStage::enterStarting() {
    mResult = RESULT_UNKNOWN;
    const int playing = DEF_ITEMS_PER_STAGE.at(mStage);
    std::vector<MGWhacAMoleItem*> left;
    for (int index = 0; index < ITEMS_COUNT; ++index) {
        MGWhacAMoleItem& item = *mItems[index];
        if (index < playing) {
            item.setVulnerabilityDuration(DEF_ITEM_DELAY.at(mStage));
            item.setState(MGWhacAMoleItem::STATE_WAITING);
            left.push_back(&item);
        } else {
            item.setState(MGWhacAMoleItem::STATE_HIDDEN);
        }
    }
    Random& random = Runtime::current().random();
    mPopOrder.clear();
    // Each pass moves one random hole from left to mPopOrder, so every hole that takes part comes
    // up exactly once.
    while (!left.empty()) {
        const auto taken = left.begin() + random.below(static_cast<int>(left.size()));
        mPopOrder.push_back(*taken);
        left.erase(taken);
    }
    mCountdown = COUNTDOWN_MS;
    mTickTimer = TICK_MS;
}

void MGWhacAMoleStage::extendedUpdate(int dt) {
    if (mState == STATE_STARTING)
        updateCountdown(dt);
    else if (mState == STATE_RUNNING)
        checkEnd();
}

// With frames shorter than a second this shows 3, 2, 1 and the go text. The first tick comes after
// a full second, when 4000 has dropped to 3000; a late frame that leaves 2984 still gives 3,
// because the quotient is rounded up. The fourth tick finds 0 or less, and the same update goes on
// to RUNNING.
void MGWhacAMoleStage::updateCountdown(int dt) {
    mCountdown -= dt;
    mTickTimer -= dt;
    if (mTickTimer <= 0) {
        const int seconds = static_cast<int>(std::ceil(mCountdown / TICK_MS));
        const std::string text =
            seconds > 0 ? std::to_string(seconds) : CTextMng::getInstance().getText(TextIDs::TID_GEN_MINIGAME_GO_TITLE);
        if (mGame)
            mGame->showFeedback(text, COUNTDOWN_HOLD, 0, COUNTDOWN_FADE);
        // Adding instead of resetting keeps the overshoot: a timer at -16 becomes 984, so late
        // frames do not add up to a drift.
        mTickTimer += TICK_MS;
    }
    if (mCountdown <= 0)
        setState(STATE_RUNNING);
}

// Counts only holes that are FINISHED, so the stage is not won until the last hit target has
// completed its turn. One finished miss ends the stage at once, whatever the other holes are
// doing.
void MGWhacAMoleStage::checkEnd() {
    const int playing = DEF_ITEMS_PER_STAGE.at(mStage);
    int hits = 0;
    for (int index = 0; index < playing; ++index) {
        const MGWhacAMoleItem& item = *mItems[index];
        if (item.getState() != MGWhacAMoleItem::STATE_FINISHED)
            continue;
        if (item.getResult() == MGWhacAMoleItem::RESULT_FAILURE) {
            // Set before the state, so that the result is there as soon as ENDING can be seen.
            mResult = RESULT_FAILURE;
            setState(STATE_ENDING);
            return;
        }
        hits += item.getResult() == MGWhacAMoleItem::RESULT_SUCCESS;
    }
    if (hits >= playing) {
        mResult = RESULT_SUCCESS;
        setState(STATE_ENDING);
    }
}

bool MGWhacAMoleStage::isInPopOrder(const MGWhacAMoleItem& item) const {
    return std::ranges::find(mPopOrder, &item) != mPopOrder.end();
}

// Ignores holes outside the current pop order. A missed target that goes back pops nothing, which
// leaves the end of the stage to checkEnd.
void MGWhacAMoleStage::onItemStateChange(const MGWhacAMoleNotificationData& change) {
    const std::shared_ptr<MGWhacAMoleItem> item = change.item();
    if (!item || !isInPopOrder(*item))
        return;
    if (change.newState() == MGWhacAMoleItem::STATE_TARGET_HIT) {
        // The sound comes when the strike is over, not at the touch.
        mWeapon->launchHitAnimation(*item->getTargetDO(), [this] {
            MachineCues::playSound(*this, SlotsSoundList::FX_MINIGAME_GOOD, mMachine->getSoundGroup());
        });
        // The hole has done its entry work by now, so this replaces its timer: with the hammer the
        // hit state gets 0.15 seconds, or 150 ms.
        item->setHitStateDuration(mWeapon->getAnimDuration());
    } else if (change.newState() == MGWhacAMoleItem::STATE_TARGET_OUT &&
               item->getResult() == MGWhacAMoleItem::RESULT_SUCCESS) {
        // The check at the top guarantees a match, so next + 1 is valid; for the last hole it is
        // the end, and no more targets pop.
        const auto next = std::ranges::find(mPopOrder, item.get());
        if (next + 1 != mPopOrder.end())
            next[1]->setState(MGWhacAMoleItem::STATE_TARGET_IN);
    }
}

} // namespace vespry
