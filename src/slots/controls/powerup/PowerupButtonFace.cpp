/*
 * Draws the button's disc as stacked pictures: a glow, a dimmed background, a fill of the same
 * texture, a label and an icon. The fill is cropped from the top to show progress, while the label
 * and disc change by swapping textures. Glow and icon have tweens of their own, and the roulette
 * runs as a tween on the face itself, so stopping everything means clearing all three.
 */
#include "slots/controls/powerup/PowerupButtonFace.h"

#include "core/display/layout/CLayoutComposer.h"
#include "core/resources/CResourceMng.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Image.h"
#include "slots/notification/SlotsEffectsConstants.h"

#include <array>
#include <cmath>

namespace vespry {

namespace {

// setLabel uses the value of Label as an index here, so the order of the names must follow that
// enumeration.
constexpr std::array LABEL_PICTURES = {"txt_powerup", "txt_powerup_ready", "txt_powerup_active_fill",
                                       "txt_powerup_buy"};
constexpr double VANISHED_SCALE = 0.01;
/// Where every label sets its words, as shares of its picture: a line 9 high about a height of 48.4, and at most 38
/// wide about the middle, in a picture 56 across.
constexpr Rect LABEL_WORDS{9.0 / 56, 43.9 / 56, 38.0 / 56, 9.0 / 56};

/// A short tween that replaces those that the picture had.
Tween& retween(Image& picture, Easing easing) {
    AnimationClock& clock = Engine::current().clock();
    clock.removeTweens(picture);
    return clock.tween(picture, SlotsEffectsConstants::BUTTON_BUMP, easing);
}

} // namespace

PowerupButtonFace::PowerupButtonFace(std::string type, CLayoutComposer& composer)
    : mType(std::move(type)), mSkin(composer.getResourceGroup()) {
    // The order of these calls is the order of drawing, from the glow at the back to the icon in
    // front.
    mGlow = addPicture("glow", texture(mType + "_fx"));
    mBackground = addPicture("background", texture(mType + "_fill"));
    mFill = addPicture("fill", mBackground->texture());
    mLabel = addPicture("label", texture(LABEL_PICTURES.front()));
    mIcon = addPicture("icon",
                       CResourceMng::getInstance().getTexture("icon_powerup_boost", CResourceConstants::GROUP_POPUPS));

    // The dimmed copy shows through wherever the fill above it does not reach.
    mBackground->setColor(COLOR_DISABLED_TEXTURE);
    // addPicture turns touches off, so the background alone takes them and the glow around it does
    // not.
    mBackground->setTouchable(true);
    mGlow->centerPivot();
    mGlow->setPosition(discBounds().center());
    mGlow->setAlpha(0);
    for (const auto& picture : {mFill, mLabel}) {
        // With the pivot on the lower edge, scaling the height makes the fill grow upwards;
        // setting y to the same height keeps the picture where it was.
        picture->setPivotY(picture->height());
        picture->setY(picture->height());
    }

    const Rect iconArea = composer.getArea("icon_powerup").rectangle();
    // Fitted by width alone and measured before any scaling: a picture 80 wide in an area 40 wide
    // gives 0.5.
    mIconScale = iconArea.width / mIcon->width();
    mIcon->centerPivot();
    mIcon->setScale(mIconScale);
    mIcon->setPosition(iconArea.center());
    mIcon->setVisible(false);
}

Rect PowerupButtonFace::discBounds() const {
    return mBackground->bounds();
}

void PowerupButtonFace::setDisc(Disc disc) {
    const TexturePtr picture = texture(disc == Disc::PLAIN ? mType : mType + "_fill");
    // Both layers change together, or the filled part would show a different picture from the
    // rest.
    mBackground->setTexture(picture);
    mFill->setTexture(picture);
}

void PowerupButtonFace::setLabel(Label label) {
    mLabel->setTexture(texture(LABEL_PICTURES.at(static_cast<std::size_t>(label))));
}

void PowerupButtonFace::setFill(double fraction) {
    // The crop must match the scale, or the picture would be squashed. At 0.25 the fill is a
    // quarter as high and its upper corners read from 0.75, so it shows the lowest quarter
    // undistorted.
    mFill->setScaleY(fraction);
    mFill->setTexCoords(Corner::TopLeft, {0, 1 - fraction});
    mFill->setTexCoords(Corner::TopRight, {1, 1 - fraction});
}

void PowerupButtonFace::setGlow(double alpha) {
    // A fade still running would overwrite the value set here.
    Engine::current().clock().removeTweens(*mGlow);
    mGlow->setAlpha(alpha);
}

void PowerupButtonFace::fadeGlow(double alpha, Easing easing) {
    retween(*mGlow, easing).fadeTo(alpha);
}

void PowerupButtonFace::roll(std::vector<TexturePtr> icons, TexturePtr result, std::function<void()> onRest) {
    mRouletteIcons = std::move(icons);
    mSettleIcon = std::move(result);
    mIcon->setVisible(true);
    // hideIcon leaves the icon shrunk and transparent, so its scale is restored before it fades in
    // again.
    mIcon->setScale(mIconScale);
    mIcon->setAlpha(0);
    retween(*mIcon, Easing::OUT).fadeTo(1);
    Engine::current()
        .clock()
        .tween(*this, TWEEN_LENGTH_ICON_ANIMATE, Easing::OUT)
        .run(0, 1, [this](double progress) { showRouletteAt(progress); })
        .onComplete(lifetime(), std::move(onRest));
}

void PowerupButtonFace::hideIcon() {
    // This stops a roulette still turning, whose updates would fight the shrinking, and drops its
    // onRest call with it.
    Engine::current().clock().removeTweens(*this);
    retween(*mIcon, Easing::IN_BACK).scaleTo(VANISHED_SCALE).fadeTo(0);
}

void PowerupButtonFace::stopAnimations() {
    AnimationClock& clock = Engine::current().clock();
    clock.removeTweens(*this);
    clock.removeTweens(*mGlow);
    clock.removeTweens(*mIcon);
}

std::optional<Rect> PowerupButtonFace::wordsOnStage() const {
    return wordsOnStageOf(*mLabel, LABEL_WORDS);
}

TexturePtr PowerupButtonFace::texture(const std::string& id) const {
    return CResourceMng::getInstance().getTexture(id, mSkin);
}

std::shared_ptr<Image> PowerupButtonFace::addPicture(const std::string& name, TexturePtr picture) {
    const auto image = addChild(create<Image>(std::move(picture)));
    image->setName(name);
    image->setTouchable(false);
    return image;
}

void PowerupButtonFace::showRouletteAt(double progress) {
    // The icon turns like a coin, and changes whenever it is seen edge-on.
    const double turns = progress * ROULETTE_STEPS;
    // Rounding changes the step at the half turns, exactly where the cosine is 0 and the icon has
    // no width: at 0.5 turns the step goes from 0 to 1. The result therefore appears half a turn
    // before the end.
    const auto step = static_cast<std::size_t>(std::lround(turns));
    // Without icons to roll, the result shows from the start, which also avoids a modulo by zero.
    const bool settled = step >= ROULETTE_STEPS || mRouletteIcons.empty();
    mIcon->setTexture(settled ? mSettleIcon : mRouletteIcons[step % mRouletteIcons.size()]);
    // The width is full at whole turns and mirrored at odd ones, where the cosine is -1.
    mIcon->setScaleX(mIconScale * std::cos(PI * turns));
}

} // namespace vespry
