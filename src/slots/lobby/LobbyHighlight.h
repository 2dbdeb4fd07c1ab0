#pragma once

#include "engine/animation/Tween.h"
#include "engine/display/DisplayObject.h"

#include <array>
#include <memory>

namespace vespry {

class LobbyCarousel;
class UnlockOffer;

/// What marks the carousel's middle card: the spotlight, and with it Play for an open machine or the offer for a
/// locked one. Each element has one tween, which is reset for every use.
class LobbyHighlight {
public:
    static constexpr double TWEEN_DURATION_APPEAR = 0.5;
    static constexpr double TWEEN_DURATION_DISAPPEAR = TWEEN_DURATION_APPEAR / 4;
    static constexpr double TWEEN_DELAY = 0.2;

    struct Parts {
        DisplayObjectPtr spotlight;
        DisplayObjectPtr play;
        /// Null unless real money applies.
        DisplayObjectPtr playForReal;
    };

    /// Everything starts hidden. `areaHeight` is the carousel's.
    LobbyHighlight(const Parts& parts, double areaHeight, const LobbyCarousel& carousel, UnlockOffer& offer);

    /// Grows what is hidden and at rest.
    void show();
    /// Grows everything from nothing.
    void showAnew();
    /// Shrinks what is shown and at rest.
    void hide();
    void finishTweens();

private:
    struct Element {
        enum Change { WIDTH, SIZE, SIZE_AND_ALPHA };

        Element(DisplayObjectPtr shown, Change changed);

        bool isAtRest() const { return object && tween->isComplete(); }
        bool canGrow() const { return isAtRest() && object->scaleX() < 1; }
        bool canShrink() const { return isAtRest() && object->scaleX() > 0; }
        void collapse() const;
        Tween& animateTo(double scale, double seconds, Easing easing) const;

        DisplayObjectPtr object;
        Change change;
        std::shared_ptr<Tween> tween = create<Tween>();
    };

    std::array<const Element*, 5> elements() const {
        return {&mSpotlight, &mPlay, &mPlayForReal, &mCharacter, &mBubble};
    }

    double mAreaHeight;
    const LobbyCarousel& mCarousel;
    UnlockOffer& mOffer;
    Element mSpotlight;
    Element mPlay;
    Element mPlayForReal;
    Element mCharacter;
    Element mBubble;
};

} // namespace vespry
