/*
 * Builds a badge with its text and makes both swell and shrink together. The constructor only
 * stores what it needs; the children and the tween are made in onCreate, so the cell's composer
 * must still be alive then.
 */
#include "slots/shop/FreeSticker.h"

#include "core/display/SpriteUtils.h"
#include "core/display/layout/CLayoutComposer.h"
#include "core/resources/CResourceConstants.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

namespace vespry {

namespace {

constexpr char BADGE_ASSET[] = "icon_best_value_free";

} // namespace

FreeSticker::FreeSticker(CLayoutComposer& cell, const std::string& text) : mCreatingComposer(cell), mText(text) {
    setName("sticker_free");
    setTouchable(false);
}

void FreeSticker::onCreate() {
    Sprite::onCreate();
    const auto badge = addChild(mCreatingComposer.getImage("icon_free", BADGE_ASSET, CResourceConstants::GROUP_POPUPS));
    addChild(mCreatingComposer.getTextField("text_free", mText));
    // The badge's middle is where the sticker grows from.
    const Point middle = badge->bounds().center();
    // Pivot and position get the same point, so the sticker stays where the layout put it.
    setPivot(middle.x, middle.y);
    setPosition(middle);

    // Grows to 1.2 times its size in 0.4 seconds and back again, without end.
    mPulse = create<Tween>(this, PULSE_SECONDS, Easing::OUT);
    mPulse->scaleTo(PULSE_SCALE).setReverse(true).setRepeatCount(Tween::FOREVER);
    Engine::current().clock().add(*mPulse);
}

void FreeSticker::dispose() {
    // The tween repeats forever, so it has to leave the clock here. It is null if onCreate never
    // ran.
    if (mPulse)
        Engine::current().clock().remove(*mPulse);
    Sprite::dispose();
}

} // namespace vespry
