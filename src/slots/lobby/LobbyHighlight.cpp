/*
 * Grows and shrinks the marks of the middle card by tweening their scale from and to 0. The scale
 * doubles as the state: an element can grow below 1 and shrink above 0, but only while its tween
 * is at rest. show() therefore leaves alone what is already up, and a change of card needs
 * showAnew(), which finishes, collapses and grows again.
 */
#include "slots/lobby/LobbyHighlight.h"

#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Image.h"
#include "slots/lobby/LobbyCarousel.h"
#include "slots/lobby/MachineContainer.h"
#include "slots/lobby/UnlockOffer.h"
#include "slots/rules/MachineDefinition.h"

namespace vespry {

namespace {

// Over an open machine the beam is longer, in heights of the carousel, and wider.
constexpr double FULL_BEAM_HEIGHTS = 3;
constexpr double FULL_BEAM_SCALE = 1.5;

} // namespace

// Collapsing at once means that the first show() finds a scale of 0 and can grow the element.
LobbyHighlight::Element::Element(DisplayObjectPtr shown, Change changed) : object(std::move(shown)), change(changed) {
    collapse();
}

void LobbyHighlight::Element::collapse() const {
    if (!object)
        return;
    object->setScaleX(0);
    if (change != WIDTH)
        object->setScaleY(0);
    if (change == SIZE_AND_ALPHA)
        object->setAlpha(0);
}

// Needs an object that is not null, which canGrow and canShrink ensure for the callers. The tween
// is returned so that a caller can still add a delay.
Tween& LobbyHighlight::Element::animateTo(double scale, double seconds, Easing easing) const {
    tween->reset(object, seconds, easing).scaleXTo(scale);
    if (change != WIDTH)
        tween->scaleYTo(scale);
    if (change == SIZE_AND_ALPHA)
        tween->fadeTo(scale);
    Engine::current().clock().add(tween);
    return *tween;
}

LobbyHighlight::LobbyHighlight(const Parts& parts, double areaHeight, const LobbyCarousel& carousel, UnlockOffer& offer)
    : mAreaHeight(areaHeight),
      mCarousel(carousel),
      mOffer(offer),
      mSpotlight(parts.spotlight, Element::WIDTH),
      mPlay(parts.play, Element::SIZE),
      mPlayForReal(parts.playForReal, Element::SIZE),
      mCharacter(offer.character(), Element::SIZE_AND_ALPHA),
      mBubble(offer.bubble(), Element::SIZE_AND_ALPHA) {}

void LobbyHighlight::show() {
    const MachinePtr& machine = mCarousel.selectedMachine();
    const bool locked = Lobby::isLocked(machine);

    // The height is set outright, as the beam's tween changes only its width. With an area 400
    // high, the beam is 400 over a locked card and 1200 over an open one.
    mSpotlight.object->setHeight(locked ? mAreaHeight : FULL_BEAM_HEIGHTS * mAreaHeight);
    if (mSpotlight.canGrow())
        mSpotlight.animateTo(locked ? 1 : FULL_BEAM_SCALE, TWEEN_DURATION_APPEAR, Easing::OUT_BACK);
    // The coming-soon card gets the beam but neither Play nor an offer.
    if (!machine)
        return;

    if (!locked) {
        if (const Element& play = machine->isBetable() ? mPlayForReal : mPlay; play.canGrow())
            play.animateTo(1, TWEEN_DURATION_APPEAR, Easing::OUT_BACK).setDelay(TWEEN_DELAY);
    } else if (mOffer.fillFor(*mCarousel.findCard(machine->getSku()))) {
        if (mCharacter.canGrow())
            mCharacter.animateTo(1, TWEEN_DURATION_APPEAR - TWEEN_DELAY, Easing::OUT_BACK);
        if (mBubble.canGrow()) {
            // The character takes 0.5 - 0.2 = 0.3 seconds, which leaves 0.5 - 0.3 = 0.2 for the
            // bubble; it starts 0.2 in and is done at 0.4.
            mBubble.animateTo(1, TWEEN_DURATION_APPEAR - mCharacter.tween->totalTime(), Easing::OUT_BACK)
                .setDelay(TWEEN_DELAY);
        }
    }
}

// Finishing must come first: a running tween would keep canGrow false, and finishing after the
// collapse would bring the old end size back.
void LobbyHighlight::showAnew() {
    finishTweens();
    for (const Element* element : elements())
        element->collapse();
    show();
}

// Called in every frame in which the ring turns. The first call starts the tweens; later ones find
// them running, or the scale at 0, and do nothing.
void LobbyHighlight::hide() {
    for (const Element* element : elements()) {
        if (element->canShrink())
            element->animateTo(0, TWEEN_DURATION_DISAPPEAR, Easing::LINEAR);
    }
}

void LobbyHighlight::finishTweens() {
    for (const Element* element : elements())
        element->tween->finish();
}

} // namespace vespry
