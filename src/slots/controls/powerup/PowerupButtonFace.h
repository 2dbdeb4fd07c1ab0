#pragma once

#include "engine/animation/Easing.h"
#include "engine/display/PictureWords.h"
#include "engine/display/Sprite.h"
#include "engine/texture/Texture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vespry {

class CLayoutComposer;
class Image;

/// The pictures of the power-up button and their small animations: a glow, a grey disc that fills with colour from
/// below, a label, and the icon of the roulette. It knows none of the button's rules. The label's words are drawn into
/// its picture, and it tells where they lie.
class PowerupButtonFace final : public Sprite, public PictureWords {
public:
    enum class Disc { QUESTION, PLAIN };
    enum class Label { FILLING, READY, ACTIVE, BUY };

    static constexpr double TWEEN_LENGTH_ICON_ANIMATE = 3;
    static constexpr int ROULETTE_STEPS = 20;
    static constexpr std::uint32_t COLOR_DISABLED_TEXTURE = 0x898989;

    /// `type` names the disc's pictures in the composer's group.
    PowerupButtonFace(std::string type, CLayoutComposer& composer);

    Rect discBounds() const;
    void setDisc(Disc disc);
    void setLabel(Label label);
    /// From 0 to 1.
    void setFill(double fraction);

    void setGlow(double alpha);
    void fadeGlow(double alpha, Easing easing);

    /// Flips through `icons`, ever slower, and comes to rest on `result`.
    void roll(std::vector<TexturePtr> icons, TexturePtr result, std::function<void()> onRest);
    void hideIcon();
    void stopAnimations();

    std::optional<Rect> wordsOnStage() const override;

private:
    TexturePtr texture(const std::string& id) const;
    std::shared_ptr<Image> addPicture(const std::string& name, TexturePtr picture);
    void showRouletteAt(double progress);

    std::string mType;
    std::string mSkin;
    std::shared_ptr<Image> mGlow;
    std::shared_ptr<Image> mBackground;
    std::shared_ptr<Image> mFill;
    std::shared_ptr<Image> mLabel;
    std::shared_ptr<Image> mIcon;
    double mIconScale = 1;
    std::vector<TexturePtr> mRouletteIcons;
    TexturePtr mSettleIcon;
};

} // namespace vespry
