#pragma once

#include "core/component/CComponent.h"
#include "core/display/CLayerMng.h"
#include "core/display/widgets/ButtonAction.h"
#include "engine/display/Sprite.h"
#include "engine/render/Color.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vespry {

class CFillBar;
class CLayoutComposer;
class CNumberField;
class CResourceMng;
class CToggleButton;
class Image;
class TextField;

/// A component that shows something: its canvas is in a layer from `begin` to `end`.
///
/// An heir calls `CDrawable::extendedInit()` and then picks its `mLayer` and `mLayerAlign`; creates `mCanvas` and
/// `mComposer` and fills the canvas in its build steps; and provides `extendedUpdate` and `extendedUnbuild`. Canvas,
/// layer and area must not change while it runs.
class CDrawable : public CComponent {
public:
    explicit CDrawable(std::string name);
    ~CDrawable() override;

    virtual bool visible() const { return mCanvas && mCanvas->visible(); }
    virtual void setVisible(bool visible);

protected:
    void extendedInit() override;
    void extendedDestroy() override {}
    void extendedBegin() override { addIntoDisplayList(); }
    void extendedEnd() override { removeFromDisplayList(); }
    /// Runs on `RESIZE`.
    virtual void resize() {}

    void addIntoDisplayList();
    void removeFromDisplayList();
    /// Disposes and drops the canvas, with all that is on it, and the composer: the usual `extendedUnbuild`.
    void releaseCanvas();

    // Each composes the layout element of that name, names it so and puts it on top of the canvas. An empty asset or
    // group stands for the element's own asset and the composer's group; an empty sound or label area for none.
    std::shared_ptr<Image> addImage(std::string_view name, std::string_view asset = {}, std::string_view group = {});
    /// A tiled sprite.
    std::shared_ptr<Sprite> addSprite(std::string_view name, std::string_view asset = {}, std::string_view group = {});
    std::shared_ptr<CButtonExtended> addButton(std::string_view name, ButtonAction action, std::string_view sound = {},
                                               std::string_view labelArea = {},
                                               const std::optional<std::string>& label = {},
                                               std::string_view asset = {}, std::string_view group = {});
    std::shared_ptr<CToggleButton> addToggle(std::string_view name, bool status, ButtonAction action,
                                             std::string_view sound = {}, std::string_view asset = {},
                                             std::string_view group = {});
    /// `time` is the length of an animated change, in seconds.
    std::shared_ptr<CFillBar> addFillbar(std::string_view name, double time, std::string_view group = {});
    std::shared_ptr<TextField> addTextField(std::string_view name, std::string_view text,
                                            std::optional<Color> color = {});
    std::shared_ptr<CNumberField> addNumberField(std::string_view name, double value, double time,
                                                 std::optional<Color> color = {});

    // The first child of the canvas with that name; null when there is none or it is of another kind.
    DisplayObjectPtr getDisplayObject(std::string_view name) const;
    std::shared_ptr<CButtonExtended> getButton(std::string_view name) const;
    std::shared_ptr<Image> getImage(std::string_view name) const;
    std::shared_ptr<Sprite> getSprite(std::string_view name) const;
    std::shared_ptr<TextField> getTextField(std::string_view name) const;
    std::shared_ptr<CNumberField> getNumberField(std::string_view name) const;
    std::shared_ptr<CFillBar> getFillbar(std::string_view name) const;

    /// Stacks the canvas's children as their elements are stacked in the layout.
    void sortCanvasItems();

    std::shared_ptr<Sprite> mCanvas;
    std::unique_ptr<CLayoutComposer> mComposer;
    CLayerMng::Layer mLayer = CLayerMng::LAYER_GAME;
    CLayerMng::Align mLayerAlign = CLayerMng::CENTER;
    CResourceMng* mResourcesMng = nullptr;

private:
    template <class Element>
    std::shared_ptr<Element> addElement(std::string_view name, std::shared_ptr<Element> element);
    void sendCanvas(Task task);
};

} // namespace vespry
