/*
 * Runs a ring of machine cards that can be dragged or set to a given machine. mMachinesPos holds
 * the flat offset of each card from the centre, under the same index as mCards, and placeCard
 * turns it into position, scale and alpha. Touches only add to mScroll, the distance still to
 * turn; update works it off step by step, and settled is emitted once it is used up and no touch
 * is held. Cards must be added before begin, which centres the selected one.
 */
#include "slots/lobby/LobbyCarousel.h"

#include "core/display/layout/CLayoutComposer.h"
#include "engine/display/Image.h"
#include "engine/input/TouchEvent.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/lobby/MachineContainer.h"

#include <algorithm>
#include <cmath>

namespace vespry {

namespace {

// How the cards recede: larger numbers pull them in and lift them less.
constexpr double INWARD_PULL_WIDTHS = 3;
constexpr double RISE_FLATNESS = 1.5;
constexpr double LOCKED_LOGO_ALPHA = 0.8;
/// A release before this share of a card step takes the step back.
constexpr double SNAP_THRESHOLD_DIVISOR = 3;

} // namespace

// Both machine pointers start equal, so a first touch that turns nothing settles as unchanged.
LobbyCarousel::LobbyCarousel(Sprite& canvas, const Rect& area, MachinePtr selected)
    : mArea(area),
      mContainer(canvas.addChild(create<Sprite>())),
      mSelectedMachine(selected),
      mLastSelectedMachine(std::move(selected)) {
    mContainer->setName("machinesContainer");
    mContainer->setPosition(area.topLeft());
    // Takes the touches between the cards.
    mContainer->addChild(create<Quad>(area.width, area.height))->setAlpha(0);
}

void LobbyCarousel::addCards(const MachineList& machines, TaskSender& sender) {
    CLayoutComposer composer("SlotsMachineButton", ResourceConstants::GROUP_LOBBY);
    mMachineWidth = composer.getArea("area_body").width;
    for (const MachinePtr& machine : machines) {
        const auto card = mContainer->addChild(create<MachineContainer>(machine, sender));
        card->build(composer);
        card->touched.connect(mLifetime, [this, &card = *card](TouchEvent& event) { onCardTouch(card, event); });
        // The size is read before the card is pushed, so the offsets are 0, one width, two widths
        // and so on. They stay provisional until begin places the cards.
        mMachinesPos.push_back(mMachineWidth * static_cast<double>(mCards.size()));
        mCards.push_back(card);
    }
}

void LobbyCarousel::begin() {
    mContainer->touched.connect(mLifetime, [this](TouchEvent& event) { onTouch(event); });
    scrollTo(indexOf(mSelectedMachine));
}

void LobbyCarousel::update() {
    if (mScroll != 0) {
        scrollOneStep();
    } else if (mSettlePending && !mBeginTouchLoc) {
        mSettlePending = false;
        mScrollDistance = 0;
        // Stores the new selection and compares the old one with it in a single step, so listeners
        // learn whether the machine differs from the one at the last settling.
        settled.emit(std::exchange(mLastSelectedMachine, mSelectedMachine) != mSelectedMachine);
    }
}

MachineContainer* LobbyCarousel::findCard(std::string_view sku) const {
    const auto card = std::ranges::find(mCards, sku, &MachineContainer::getMachineDefSku);
    return card != mCards.end() ? card->get() : nullptr;
}

bool LobbyCarousel::goTo(std::string_view sku) {
    const MachineContainer* card = findCard(sku);
    if (!card)
        return false;
    const std::size_t from = indexOf(std::exchange(mSelectedMachine, card->getDef()));
    // Adding the ring's size first keeps the unsigned difference from going below zero: from card
    // 4 to card 1 of 5 is (1 + 5 - 4) % 5 = 2 steps. The ring jumps there without animation and
    // without emitting scrolled or settled.
    scrollTo((indexOf(mSelectedMachine) + mCards.size() - from) % mCards.size());
    return true;
}

void LobbyCarousel::setScrollDisabled(bool disabled) {
    mScrollDisabled = disabled;
    // The release of a touch that is down now will not be heard.
    if (disabled && mBeginTouchLoc)
        snap();
}

// Falls off exponentially from 1 at the centre to about 0.37 one area width away. alphaOf squares
// it, so a card there has an alpha of about 0.14.
double LobbyCarousel::scaleOf(const MachineContainer& card) const {
    return std::exp(-std::abs(mMachinesPos[indexOf(card.getDef())]) / mArea.width);
}

double LobbyCarousel::alphaOf(const MachineContainer& card) const {
    return std::pow(scaleOf(card), 2);
}

// Returns mCards.size() for a machine that has no card, so callers that use the result as an index
// must pass one from the ring.
std::size_t LobbyCarousel::indexOf(const MachinePtr& machine) const {
    return static_cast<std::size_t>(std::ranges::find(mCards, machine, &MachineContainer::getDef) - mCards.begin());
}

// At an offset of one area width, x is about 0.72 widths from the centre instead of 1, and the
// card is raised by 1 / 1.5, or two thirds, of the area's height.
void LobbyCarousel::placeCard(std::size_t index) {
    MachineContainer& card = *mCards[index];
    const double place = mMachinesPos[index];
    const double widths = std::abs(place) / mArea.width;
    card.setPosition(place * std::exp(-widths / INWARD_PULL_WIDTHS) + mArea.width / 2,
                     mArea.height * (LOGO_VERTICAL_OFFSET - widths * widths / RISE_FLATNESS));
    card.setScale(scaleOf(card));
    card.setAlpha(alphaOf(card));
}

void LobbyCarousel::scrollTo(std::size_t steps) {
    for (std::size_t index = 0; index < mCards.size(); ++index) {
        double& place = mMachinesPos[index];
        place -= mMachineWidth * static_cast<double>(steps);
        if (hasLeftOnTheRight(place))
            place -= ringLength();
        // A loop, because a shift of several steps can carry a card far beyond the left edge.
        while (hasLeftOnTheLeft(place))
            place += ringLength();
        placeCard(index);
    }
}

void LobbyCarousel::scrollOneStep() {
    // The last step equals what is left of mScroll, so the subtraction below ends at exactly 0,
    // which update tests for.
    const double step = std::clamp(mScroll, -SCROLL_STEP, SCROLL_STEP);
    for (std::size_t index = 0; index < mCards.size(); ++index) {
        double& place = mMachinesPos[index];
        place += step;
        if (step > 0 && hasLeftOnTheRight(place))
            place -= ringLength();
        else if (step < 0 && hasLeftOnTheLeft(place))
            place += ringLength();
        placeCard(index);

        MachineContainer& card = *mCards[index];
        if (Lobby::isLocked(card.getDef()))
            card.logo().setAlpha(std::min(card.alpha(), LOCKED_LOGO_ALPHA));
        // Uses the drawn position, so the selection already changes during a turn, as soon as
        // another card is within half a card width of the centre.
        if (std::abs(card.x() - mArea.width / 2) < mMachineWidth / 2)
            mSelectedMachine = card.getDef();
    }
    mScrollDistance += step;
    mScroll -= step;
    scrolled.emit();
}

// Replaces mScroll with the way to the nearest resting place. With cards 300 wide the threshold is
// 100: after turning 120 it adds 180 to finish the step, after 80 it goes back by 80, and after
// -120 it goes on by -180.
void LobbyCarousel::snap() {
    // Only what has been turned counts; drag that was still waiting is dropped.
    const double partStep = std::fmod(mScrollDistance, mMachineWidth);
    const bool completes = std::abs(partStep) >= mMachineWidth / SNAP_THRESHOLD_DIVISOR;
    mScroll = (completes ? std::copysign(mMachineWidth, partStep) : 0) - partStep;
    // Marks the touch as over, which lets update settle the ring.
    mBeginTouchLoc.reset();
}

void LobbyCarousel::onTouch(const TouchEvent& event) {
    if (mScrollDisabled)
        return;
    if (const Touch* touch = event.touch(TouchPhase::Began)) {
        mBeginTouchLoc = touch->position;
        mSettlePending = true;
        // A ring that is caught between two cards keeps its offset, so that the release centres one again.
        mScrollDistance = std::fmod(mScrollDistance, mMachineWidth);
        touchBegan.emit();
    } else if (!mBeginTouchLoc) {
        // Without a recorded start, as after setScrollDisabled has ended a touch, moves and
        // releases are ignored until the next touch begins.
        return;
    } else if (const Touch* move = event.touch(TouchPhase::Moved)) {
        if (mArea.contains(move->locationIn(mContainer->parent())))
            mScroll += move->position.x - move->previousPosition.x;
    } else if (event.touch(TouchPhase::Ended)) {
        snap();
    }
}

// A tap counts only on the selected, unlocked card and when neither axis has moved more than
// MAX_TOUCH_MOVE. It needs mBeginTouchLoc, which onTouch clears on release through snap, so the
// card has to hear the event before the container does.
void LobbyCarousel::onCardTouch(const MachineContainer& card, const TouchEvent& event) {
    const Touch* touch = event.touch(TouchPhase::Ended);
    if (!touch || !mBeginTouchLoc || !mSelectedMachine || card.getDef() != mSelectedMachine)
        return;
    const Point move = touch->position - *mBeginTouchLoc;
    if (std::max(std::abs(move.x), std::abs(move.y)) <= MAX_TOUCH_MOVE && !Lobby::isLocked(mSelectedMachine))
        tapped.emit();
}

} // namespace vespry
