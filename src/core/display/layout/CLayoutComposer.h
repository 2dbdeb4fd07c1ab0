#pragma once

#include "core/display/layout/ILayoutAreaFactory.h"
#include "engine/texture/Texture.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vespry {

class CButtonExtended;
class CFillBar;
class CMessageCenter;
class CNumberField;
class CResourceMng;
class CSlider;
class CToggleButton;
class DisplayObject;
class Image;
class Sprite;
class TextField;

/// Turns the named elements of one layout into display objects, placed as the layout says (see docs/layouts.md). It
/// does not keep what it returns. Only buttons, toggles and sliders are touchable.
///
/// Wherever `asset` is left empty it is the element's name up to the first "$", and an empty `group` is the
/// composer's own. An element that the layout lacks is an error; ask `areaExist` for optional ones.
class CLayoutComposer {
public:
    /// Over the embedded layout of that name.
    CLayoutComposer(std::string_view layoutName, std::string resourceGroup, std::string soundGroup = {});
    /// With `saveReferences`, asking twice for the same tiled sprite gives the same object.
    CLayoutComposer(std::unique_ptr<ILayoutAreaFactory> factory, CResourceMng& resources, std::string resourceGroup,
                    std::string soundGroup = {}, bool saveReferences = false);
    virtual ~CLayoutComposer();

    /// The composer is of no use afterwards. Safe to repeat.
    void dispose();

    const std::string& getResourceGroup() const { return mResourceGroup; }
    /// The group of the click sounds of this layout's buttons; empty for the default one.
    const std::string& getSoundGroup() const { return mSoundGroup; }
    /// These two hold for what is composed from now on.
    void setScaleFactor(double factor) { mScaleFactor = factor; }
    void setMessageCenter(CMessageCenter* center) { mMessageCenter = center; }

    bool areaExist(const std::string& name) const;
    CLayoutArea getArea(const std::string& name) const;
    CLayoutTextArea getTextArea(const std::string& name) const;
    int getElementIndex(const std::string& name) const { return getArea(name).index; }
    /// The areas read so far, in the layout's stacking order.
    std::vector<CLayoutArea> getSortedAreasArray() const;

    /// Position, scale, flips and rotation.
    void applyTransformations(DisplayObject& object, const CLayoutArea& area) const;
    void applyTransformationsByName(DisplayObject& object, const std::string& name) const;
    /// Stretches the object over the area.
    void applySizeAndPos(DisplayObject& object, const std::string& name) const;

    /// From the resource manager's pool: add it to the display before asking for the same asset again.
    std::shared_ptr<Image> getImage(const std::string& name, const std::string& asset = {},
                                    const std::string& group = {});
    std::shared_ptr<Image> getImageWithoutPooling(const std::string& name, const std::string& asset = {},
                                                  const std::string& group = {});
    std::shared_ptr<Image> getImageFromTexture(const std::string& name, TexturePtr texture);
    std::shared_ptr<Image> getImageAndAdjustSize(const std::string& name, const std::string& asset = {},
                                                 const std::string& group = {}, bool pooled = true);

    /// Fills the area with the asset's pieces (see `TileSet`); empty when the group has none of them.
    std::shared_ptr<Sprite> getTiledSprite(const std::string& name, const std::string& asset = {},
                                           const std::string& group = {}, bool replicate = false);
    /// `suffix` ends the id of every piece, as in "popup_tab_top_disabled".
    std::shared_ptr<Sprite> getTiledSpriteFromArea(const CLayoutArea& area, const std::string& asset,
                                                   const std::string& group = {}, bool replicate = false,
                                                   const std::string& suffix = {});

    /// `labelName` is the text element that places and formats the label; the caller sets its text.
    std::shared_ptr<CButtonExtended> getButton(const std::string& name, const std::string& labelName = {},
                                               const std::string& asset = {}, const std::string& group = {});
    std::shared_ptr<CToggleButton> getToggle(const std::string& name, bool status, const std::string& asset = {},
                                             const std::string& group = {});
    std::shared_ptr<CSlider> getSlider(const std::string& name, bool status, const std::string& asset = {},
                                       const std::string& group = {});
    std::shared_ptr<TextField> getTextField(const std::string& name, std::string_view text);
    /// `time` is how many seconds a change of value takes.
    std::shared_ptr<CNumberField> getNumberField(const std::string& name, double value, double time);
    std::shared_ptr<CFillBar> getFillBar(const std::string& name, double time, const std::string& group = {});

protected:
    static std::string decodeAssetName(const std::string& name) { return name.substr(0, name.find('$')); }
    /// Null when the group lacks it.
    TexturePtr findTexture(const std::string& id, const std::string& group) const;

private:
    ILayoutAreaFactory& factory() const;
    const std::string& groupOrOwn(const std::string& group) const { return group.empty() ? mResourceGroup : group; }
    static std::string assetOrOwn(const std::string& asset, const std::string& name);
    TexturePtr requireTexture(const std::string& id, const std::string& group) const;
    std::string fontOf(const CLayoutTextArea& area) const;
    void scale(CLayoutArea& area) const;

    /// Places a picture or a text: transformed, named and untouchable.
    void place(DisplayObject& object, const CLayoutArea& area) const;
    void applyTextProperties(TextField& field, const CLayoutTextArea& area) const;
    void applyLabel(CButtonExtended& button, const CLayoutTextArea& label) const;
    std::shared_ptr<Sprite> tile(const CLayoutArea& area, const std::string& asset, const std::string& group,
                                 bool replicate, const std::string& suffix);

    std::unique_ptr<ILayoutAreaFactory> mFactory;
    CResourceMng& mResources;
    std::string mResourceGroup;
    std::string mSoundGroup;
    bool mSaveReferences;
    std::map<std::string, std::shared_ptr<Sprite>> mSavedSprites;
    double mScaleFactor = 1;
    CMessageCenter* mMessageCenter = nullptr;
};

} // namespace vespry
