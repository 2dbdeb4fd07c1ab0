/*
 * Builds display objects from layout elements in two steps: an area is fetched from the factory
 * and multiplied by the scale factor, then textures or a font from the resource manager go into an
 * object that is placed on that area. Pictures, texts and tiled sprites are placed through
 * applyTransformations(), while buttons, toggles and sliders get their position set directly and
 * receive the message center. After dispose() a request for an area throws.
 */
#include "core/display/layout/CLayoutComposer.h"

#include "base/Numbers.h"
#include "core/config/EmbeddedAssets.h"
#include "core/display/layout/CLayoutAreaFactorySWF.h"
#include "core/display/layout/TileSet.h"
#include "core/display/widgets/CFillBar.h"
#include "core/display/widgets/CNumberField.h"
#include "core/display/widgets/CSlider.h"
#include "core/display/widgets/CToggleButton.h"
#include "core/resources/CResourceMng.h"

#include <algorithm>
#include <fmt/core.h>
#include <stdexcept>
#include <utility>

namespace vespry {
namespace {

constexpr char PRESSED_SUFFIX[] = "_pressed";
constexpr char OVER_SUFFIX[] = "_over";
constexpr char DISABLED_SUFFIX[] = "_disabled";
constexpr char FILL_SUFFIX[] = "_fill";
constexpr char SLIDER_STRIP[] = "area_slide";
constexpr char SLIDER_MASK[] = "area_mask_slide";
/// Gives away a label whose owner has forgotten to set it.
constexpr char UNSET_LABEL[] = ".:COMPOSER:.";

/// A flipped area is placed by its far edge, one size away, and a button moves back by two when it mirrors its face.
void flip(CButtonExtended& button, const CLayoutArea& area) {
    // For a flipped area at x = 100 and a button 40 wide, x becomes 140 here; the flip then takes
    // off 80, and the button covers 60 to 100.
    button.setPosition(button.x() + (area.flipH ? button.width() : 0), button.y() + (area.flipV ? button.height() : 0));
    button.flip(area.flipH, area.flipV);
}

} // namespace

// Leaves saveReferences off, so a composer made this way builds a new tiled sprite for each
// request.
CLayoutComposer::CLayoutComposer(std::string_view layoutName, std::string resourceGroup, std::string soundGroup)
    : CLayoutComposer(std::make_unique<CLayoutAreaFactorySWF>(EmbeddedAssets::layout(layoutName)),
                      CResourceMng::getInstance(), std::move(resourceGroup), std::move(soundGroup)) {}

CLayoutComposer::CLayoutComposer(std::unique_ptr<ILayoutAreaFactory> factory, CResourceMng& resources,
                                 std::string resourceGroup, std::string soundGroup, bool saveReferences)
    : mFactory(std::move(factory)),
      mResources(resources),
      mResourceGroup(std::move(resourceGroup)),
      mSoundGroup(std::move(soundGroup)),
      mSaveReferences(saveReferences) {}

CLayoutComposer::~CLayoutComposer() = default;

// Both members are emptied before their contents are disposed, so a repeated call finds nothing
// left to do. Saved sprites are disposed even if a caller still holds them.
void CLayoutComposer::dispose() {
    if (const auto areas = std::move(mFactory))
        areas->dispose();
    for (const auto& [key, sprite] : std::exchange(mSavedSprites, {}))
        sprite->dispose();
    mMessageCenter = nullptr;
}

ILayoutAreaFactory& CLayoutComposer::factory() const {
    if (!mFactory)
        throw std::logic_error("A layout composer is used after its dispose");
    return *mFactory;
}

bool CLayoutComposer::areaExist(const std::string& name) const {
    return factory().areaExist(name);
}

// Works on a copy, so the factory's cached area stays unscaled. A later setScaleFactor() therefore
// applies to the layout's own numbers and does not build on an earlier factor.
CLayoutArea CLayoutComposer::getArea(const std::string& name) const {
    CLayoutArea area = factory().getArea(name);
    scale(area);
    return area;
}

CLayoutTextArea CLayoutComposer::getTextArea(const std::string& name) const {
    CLayoutTextArea area = factory().getTextArea(name);
    scale(area);
    // scale() handles only the four lengths of an area, so the font size has to follow separately.
    area.fontSize *= mScaleFactor;
    return area;
}

// With a factor of 0.5, an x of 100 becomes 50. The area's scaleX and scaleY are left alone, so an
// image placed by its transformations moves with the factor but keeps its size.
void CLayoutComposer::scale(CLayoutArea& area) const {
    for (int* length : {&area.x, &area.y, &area.width, &area.height})
        *length = toInt(*length * mScaleFactor);
}

std::vector<CLayoutArea> CLayoutComposer::getSortedAreasArray() const {
    std::vector<CLayoutArea> areas;
    // These areas come straight from the factory's collection, so the scale factor is not applied
    // to them.
    for (const auto& [name, area] : factory().getAreaCollection())
        areas.push_back(area);
    std::ranges::sort(areas, {}, &CLayoutArea::index);
    return areas;
}

// Puts the flips back as negative scales. An element turned by 170 degrees is stored as both flips
// and -10 degrees, and two negative scales with -10 degrees show the same picture.
void CLayoutComposer::applyTransformations(DisplayObject& object, const CLayoutArea& area) const {
    object.setPosition(area.x, area.y);
    object.setScaleX(area.flipH ? -area.scaleX : area.scaleX);
    object.setScaleY(area.flipV ? -area.scaleY : area.scaleY);
    object.setRotation(area.rotation);
}

void CLayoutComposer::applyTransformationsByName(DisplayObject& object, const std::string& name) const {
    applyTransformations(object, getArea(name));
}

void CLayoutComposer::applySizeAndPos(DisplayObject& object, const std::string& name) const {
    const CLayoutArea area = getArea(name);
    object.setPosition(area.x, area.y);
    object.setSize(area.width, area.height);
}

void CLayoutComposer::place(DisplayObject& object, const CLayoutArea& area) const {
    applyTransformations(object, area);
    object.setTouchable(false);
    object.setName(area.name);
}

std::string CLayoutComposer::assetOrOwn(const std::string& asset, const std::string& name) {
    return asset.empty() ? decodeAssetName(name) : asset;
}

TexturePtr CLayoutComposer::findTexture(const std::string& id, const std::string& group) const {
    return mResources.getTexture(id, groupOrOwn(group));
}

// For textures a widget cannot do without; optional ones go through findTexture() and may be null.
// The message names the group actually searched, even when the caller left it empty.
TexturePtr CLayoutComposer::requireTexture(const std::string& id, const std::string& group) const {
    if (TexturePtr texture = findTexture(id, group))
        return texture;
    throw std::runtime_error(fmt::format("There is no texture \"{}\" in the group \"{}\"", id, groupOrOwn(group)));
}

std::shared_ptr<Image> CLayoutComposer::getImage(const std::string& name, const std::string& asset,
                                                 const std::string& group) {
    // The area is read first, so a missing element throws before an image is taken from the pool.
    const CLayoutArea area = getArea(name);
    auto image = mResources.getImage(assetOrOwn(asset, name), groupOrOwn(group));
    place(*image, area);
    return image;
}

// Creates a new image on each call, so several of the same asset can be held before any is added
// to the display.
std::shared_ptr<Image> CLayoutComposer::getImageWithoutPooling(const std::string& name, const std::string& asset,
                                                               const std::string& group) {
    return getImageFromTexture(name, requireTexture(assetOrOwn(asset, name), group));
}

std::shared_ptr<Image> CLayoutComposer::getImageFromTexture(const std::string& name, TexturePtr texture) {
    auto image = create<Image>(std::move(texture));
    place(*image, getArea(name));
    return image;
}

std::shared_ptr<Image> CLayoutComposer::getImageAndAdjustSize(const std::string& name, const std::string& asset,
                                                              const std::string& group, bool pooled) {
    auto image = pooled ? getImage(name, asset, group) : getImageWithoutPooling(name, asset, group);
    // Runs after the image has been placed, so the area's size replaces the one that came from the
    // texture and the scale.
    applySizeAndPos(*image, name);
    return image;
}

std::shared_ptr<Sprite> CLayoutComposer::getTiledSprite(const std::string& name, const std::string& asset,
                                                        const std::string& group, bool replicate) {
    return getTiledSpriteFromArea(getArea(name), asset, group, replicate);
}

std::shared_ptr<Sprite> CLayoutComposer::getTiledSpriteFromArea(const CLayoutArea& area, const std::string& asset,
                                                                const std::string& group, bool replicate,
                                                                const std::string& suffix) {
    // The area's size already includes its scale, and applyTransformations() scales the sprite
    // again. A width of 200 at scaleX 2 is therefore tiled as 100 and shown as 200. Neither scale
    // may be 0.
    CLayoutArea unscaled = area;
    unscaled.width = toInt(area.width / area.scaleX);
    unscaled.height = toInt(area.height / area.scaleY);
    auto sprite = tile(unscaled, assetOrOwn(asset, area.name), groupOrOwn(group), replicate, suffix);
    sprite->setTouchable(false);
    applyTransformations(*sprite, area);
    return sprite;
}

std::shared_ptr<Sprite> CLayoutComposer::tile(const CLayoutArea& area, const std::string& asset,
                                              const std::string& group, bool replicate, const std::string& suffix) {
    // Area "panel$1" with asset "panel" and suffix "_disabled" gives "panel$1#panel_disabled". The
    // suffix keeps sprites of one area apart when they differ only in their set of pieces.
    const std::string key = area.name + "#" + asset + suffix;
    if (const auto saved = mSavedSprites.find(key); saved != mSavedSprites.end())
        return saved->second;

    auto sprite = TileSet::build(area.width, area.height, replicate, [&](std::string_view code) {
        const std::string id = asset + std::string(code) + suffix;
        return mResources.isLoaded(id, group) ? findTexture(id, group) : nullptr;
    });
    // An empty sprite is not saved, so a request made before the textures are loaded does not stop
    // a later one from building the real sprite. A saved sprite is shared: whoever asks again gets
    // the same object, with any changes made to it since.
    if (mSaveReferences && sprite->numChildren() > 0)
        mSavedSprites[key] = sprite;
    return sprite;
}

std::shared_ptr<CButtonExtended> CLayoutComposer::getButton(const std::string& name, const std::string& labelName,
                                                            const std::string& asset, const std::string& group) {
    const CLayoutArea area = getArea(name);
    const std::string id = assetOrOwn(asset, name);
    // Only the normal face is required; the pressed, over and disabled faces are passed as null
    // when the group lacks them.
    auto button =
        create<CButtonExtended>(requireTexture(id, group), findTexture(id + PRESSED_SUFFIX, group),
                                findTexture(id + OVER_SUFFIX, group), findTexture(id + DISABLED_SUFFIX, group));
    button->setPosition(area.x, area.y);
    button->setMessageCenter(mMessageCenter);
    button->setScaleX(area.scaleX);
    button->setScaleY(area.scaleY);
    // The scale is set before this, since the flip shifts the button by its current width and
    // height. The rotation follows, so that those are measured on an unrotated button.
    flip(*button, area);
    button->setRotation(area.rotation);
    if (!labelName.empty())
        applyLabel(*button, getTextArea(labelName));
    button->setName(name);
    return button;
}

// The button must already be placed, scaled and flipped, because its position and scale are read
// here to express the label's box in the button's own units. With the button at x = 100 and scale
// 2, a label at 120 that is 80 wide gets x = 10 and width 40.
void CLayoutComposer::applyLabel(CButtonExtended& button, const CLayoutTextArea& label) const {
    button.setFontName(fontOf(label));
    button.setFontColor(label.fontColor);
    button.setFontSize(label.fontSize);
    button.setFontBold(label.bold);
    button.setHAlign(label.hAlign);
    button.setVAlign(label.vAlign);
    button.setText(UNSET_LABEL);
    button.setTextBounds({(label.x - button.x()) / button.scaleX(), (label.y - button.y()) / button.scaleY(),
                          label.width / button.scaleX(), label.height / button.scaleY()});
    button.textRotation(label.rotation);
}

std::shared_ptr<CToggleButton> CLayoutComposer::getToggle(const std::string& name, bool status,
                                                          const std::string& asset, const std::string& group) {
    const CLayoutArea area = getArea(name);
    const std::string id = assetOrOwn(asset, name);
    // Unlike for a plain button, the "_disabled" texture is required here.
    auto toggle = create<CToggleButton>(requireTexture(id, group), requireTexture(id + DISABLED_SUFFIX, group), status);
    // Centers the toggle on the area without stretching it. For an area at (100, 0) of 50 by 30
    // and a toggle of 40 by 20, the center (125, 15) gives the position (105, 5).
    toggle->setPosition(area.rectangle().center() - Point{toggle->width(), toggle->height()} * 0.5);
    toggle->setMessageCenter(mMessageCenter);
    flip(*toggle, area);
    return toggle;
}

std::shared_ptr<CSlider> CLayoutComposer::getSlider(const std::string& name, bool status, const std::string& asset,
                                                    const std::string& group) {
    const CLayoutArea area = getArea(name);
    // The strip and the mask have fixed names, so each group that is used for sliders must contain
    // both; only the third texture depends on the element or `asset`.
    auto slider = create<CSlider>(requireTexture(SLIDER_STRIP, group), requireTexture(SLIDER_MASK, group),
                                  requireTexture(assetOrOwn(asset, name), group), status, area);
    slider->setPosition(area.x, area.y);
    slider->setMessageCenter(mMessageCenter);
    return slider;
}

// Takes the size after scaling, since getTextArea() has already applied the factor.
std::string CLayoutComposer::fontOf(const CLayoutTextArea& area) const {
    return mResources.getFont(area.fontName, toInt(area.fontSize));
}

void CLayoutComposer::applyTextProperties(TextField& field, const CLayoutTextArea& area) const {
    field.setHAlign(area.hAlign);
    field.setVAlign(area.vAlign);
    field.setAutoScale(area.autoScale);
    // A text area has scale 1, so placing the field does not stretch the box it was created with.
    place(field, area);
}

std::shared_ptr<TextField> CLayoutComposer::getTextField(const std::string& name, std::string_view text) {
    const CLayoutTextArea area = getTextArea(name);
    auto field =
        create<TextField>(area.width, area.height, text, fontOf(area), area.fontSize, area.fontColor, area.bold);
    applyTextProperties(*field, area);
    return field;
}

std::shared_ptr<CNumberField> CLayoutComposer::getNumberField(const std::string& name, double value, double time) {
    const CLayoutTextArea area = getTextArea(name);
    auto field = create<CNumberField>(area.width, area.height, value, time, fontOf(area), area.fontSize, area.fontColor,
                                      area.bold);
    applyTextProperties(*field, area);
    return field;
}

std::shared_ptr<CFillBar> CLayoutComposer::getFillBar(const std::string& name, double time, const std::string& group) {
    const CLayoutArea area = getArea(name);
    const std::string asset = decodeAssetName(name);
    // The background and the fill are two sprites over the same area. FILL_SUFFIX gives them
    // different keys in tile(); without it a composer that saves references would hand the bar one
    // sprite twice.
    auto bar = create<CFillBar>(tile(area, asset, groupOrOwn(group), false, ""),
                                tile(area, asset, groupOrOwn(group), false, FILL_SUFFIX), time);
    bar->setTouchable(false);
    applyTransformations(*bar, area);
    return bar;
}

} // namespace vespry
