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
    std::shared_ptr<Image> addImage(const std::string& name, const std::string& asset = {},
                                    const std::string& group = {});
    /// A tiled sprite.
    std::shared_ptr<Sprite> addSprite(const std::string& name, const std::string& asset = {},
                                      const std::string& group = {});
    std::shared_ptr<CButtonExtended> addButton(const std::string& name, ButtonAction action,
                                               const std::string& sound = {}, const std::string& labelArea = {},
                                               const std::optional<std::string>& label = {},
                                               const std::string& asset = {}, const std::string& group = {});
    std::shared_ptr<CToggleButton> addToggle(const std::string& name, bool status, ButtonAction action,
                                             const std::string& sound = {}, const std::string& asset = {},
                                             const std::string& group = {});
    /// `time` is the length of an animated change, in seconds.
    std::shared_ptr<CFillBar> addFillbar(const std::string& name, double time, const std::string& group = {});
    std::shared_ptr<TextField> addTextField(const std::string& name, std::string_view text,
                                            std::optional<Color> color = {});
    std::shared_ptr<CNumberField> addNumberField(const std::string& name, double value, double time,
                                                 std::optional<Color> color = {});

    // The first child of the canvas with that name; null when there is none or it is of another kind.
    DisplayObjectPtr getDisplayObject(const std::string& name) const;
    std::shared_ptr<CButtonExtended> getButton(const std::string& name) const;
    std::shared_ptr<Image> getImage(const std::string& name) const;
    std::shared_ptr<Sprite> getSprite(const std::string& name) const;
    std::shared_ptr<TextField> getTextField(const std::string& name) const;
    std::shared_ptr<CNumberField> getNumberField(const std::string& name) const;
    std::shared_ptr<CFillBar> getFillbar(const std::string& name) const;

    /// Stacks the canvas's children as their elements are stacked in the layout.
    void sortCanvasItems();

    std::shared_ptr<Sprite> mCanvas;
    std::unique_ptr<CLayoutComposer> mComposer;
    CLayerMng::Layer mLayer = CLayerMng::LAYER_GAME;
    CLayerMng::Align mLayerAlign = CLayerMng::CENTER;
    CResourceMng* mResourcesMng = nullptr;

private:
    template <class Element>
    std::shared_ptr<Element> addElement(const std::string& name, std::shared_ptr<Element> element);
    void sendCanvas(Task task);
};

} // namespace vespry
