/*
 * Manages a component's canvas: fills it with composed layout elements, finds them again by name,
 * and has it put into or taken out of a layer by notification. The add methods all go through
 * addElement, which names the element, and that name is what the typed getters and sortCanvasItems
 * search for. Both mCanvas and mComposer must therefore exist before anything is added, and
 * releaseCanvas drops them together.
 */
#include "core/display/CDrawable.h"

#include "core/display/layout/CLayoutComposer.h"
#include "core/display/widgets/CFillBar.h"
#include "core/display/widgets/CNumberField.h"
#include "core/display/widgets/CToggleButton.h"
#include "core/notification/CNotificationTask.h"
#include "core/resources/CResourceMng.h"

namespace vespry {

namespace {

std::optional<std::string> noneIfEmpty(std::string_view text) {
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

} // namespace

CDrawable::CDrawable(std::string name) : CComponent(std::move(name)) {
    // The lambda makes the virtual call when the notification arrives, so an heir's override of
    // resize runs.
    on(CNotificationTask::RESIZE, [this] { resize(); });
}

CDrawable::~CDrawable() = default;

void CDrawable::setVisible(bool visible) {
    if (mCanvas)
        mCanvas->setVisible(visible);
}

// Overwrites layer and alignment on each call, so a choice that an heir makes before calling this
// is lost.
void CDrawable::extendedInit() {
    mLayer = CLayerMng::LAYER_GAME;
    mLayerAlign = CLayerMng::CENTER;
    mResourcesMng = &CResourceMng::getInstance();
}

void CDrawable::addIntoDisplayList() {
    sendCanvas(CNotificationTask::ADD_CHILD_IN_LAYER);
}

void CDrawable::removeFromDisplayList() {
    sendCanvas(CNotificationTask::REMOVE_CHILD_IN_LAYER);
}

// Adding and removing send the same three values. The receiver finds the area from layer and
// alignment, so if either changed in between, the removal would go to an area that does not hold
// the canvas.
void CDrawable::sendCanvas(Task task) {
    send(task, {{"layer", mLayer}, {"align", mLayerAlign}, {"displayObject", mCanvas}});
}

// Does nothing harmful when no canvas was made or it is already released. Afterwards the getters
// return null and setVisible is ignored, but the add methods need a new canvas and composer.
void CDrawable::releaseCanvas() {
    if (mCanvas) {
        mCanvas->removeFromParent(true);
        mCanvas->removeChildren();
    }
    mCanvas = nullptr;
    mComposer = nullptr;
}

template <class Element>
std::shared_ptr<Element> CDrawable::addElement(const std::string& name, std::shared_ptr<Element> element) {
    // Named after the layout element, not the asset, so that lookups and sorting can match it to
    // its area.
    element->setName(std::string(name));
    return mCanvas->addChild(std::move(element));
}

std::shared_ptr<Image> CDrawable::addImage(const std::string& name, const std::string& asset,
                                           const std::string& group) {
    return addElement(name, mComposer->getImage(name, asset, group));
}

std::shared_ptr<Sprite> CDrawable::addSprite(const std::string& name, const std::string& asset,
                                             const std::string& group) {
    return addElement(name, mComposer->getTiledSprite(name, asset, group));
}

std::shared_ptr<CButtonExtended> CDrawable::addButton(const std::string& name, ButtonAction action,
                                                      const std::string& sound, const std::string& labelArea,
                                                      const std::optional<std::string>& label, const std::string& asset,
                                                      const std::string& group) {
    auto button = addElement(name, mComposer->getButton(name, labelArea, asset, group));
    button->setTrigger(std::move(action));
    // An empty sound becomes nullopt here, which means no sound, and an empty sound group is
    // passed on the same way.
    button->setTriggerSound(noneIfEmpty(sound), noneIfEmpty(mComposer->getSoundGroup()));
    // An absent label leaves the text that the composer gave the button, whereas a present but
    // empty one is still set.
    if (label)
        button->setText(*label);
    button->setMessageCenter(mMessageCenter);
    return button;
}

std::shared_ptr<CToggleButton> CDrawable::addToggle(const std::string& name, bool status, ButtonAction action,
                                                    const std::string& sound, const std::string& asset,
                                                    const std::string& group) {
    auto toggle = addElement(name, mComposer->getToggle(name, status, asset, group));
    toggle->setTrigger(std::move(action));
    toggle->setTriggerSound(noneIfEmpty(sound));
    toggle->setMessageCenter(mMessageCenter);
    return toggle;
}

std::shared_ptr<CFillBar> CDrawable::addFillbar(const std::string& name, double time, const std::string& group) {
    return addElement(name, mComposer->getFillBar(name, time, group));
}

std::shared_ptr<TextField> CDrawable::addTextField(const std::string& name, std::string_view text,
                                                   std::optional<Color> color) {
    auto field = addElement(name, mComposer->getTextField(name, text));
    // Without a colour the field is given its own colour again, so the one from the composer
    // stays.
    field->setColor(color.value_or(field->color()));
    return field;
}

std::shared_ptr<CNumberField> CDrawable::addNumberField(const std::string& name, double value, double time,
                                                        std::optional<Color> color) {
    auto field = addElement(name, mComposer->getNumberField(name, value, time));
    field->setColor(color.value_or(field->color()));
    return field;
}

// Also null before the canvas exists and for an empty name. The typed getters need no check of
// their own, since casting a null pointer gives null.
DisplayObjectPtr CDrawable::getDisplayObject(const std::string& name) const {
    return mCanvas && !name.empty() ? mCanvas->childByName(name) : nullptr;
}

std::shared_ptr<CButtonExtended> CDrawable::getButton(const std::string& name) const {
    return std::dynamic_pointer_cast<CButtonExtended>(getDisplayObject(name));
}

std::shared_ptr<Image> CDrawable::getImage(const std::string& name) const {
    return std::dynamic_pointer_cast<Image>(getDisplayObject(name));
}

std::shared_ptr<Sprite> CDrawable::getSprite(const std::string& name) const {
    return std::dynamic_pointer_cast<Sprite>(getDisplayObject(name));
}

std::shared_ptr<TextField> CDrawable::getTextField(const std::string& name) const {
    return std::dynamic_pointer_cast<TextField>(getDisplayObject(name));
}

std::shared_ptr<CNumberField> CDrawable::getNumberField(const std::string& name) const {
    return std::dynamic_pointer_cast<CNumberField>(getDisplayObject(name));
}

std::shared_ptr<CFillBar> CDrawable::getFillbar(const std::string& name) const {
    return std::dynamic_pointer_cast<CFillBar>(getDisplayObject(name));
}

void CDrawable::sortCanvasItems() {
    if (!mCanvas)
        return;
    // Areas that were only read for their place leave no gap, which would let a later child slip under an earlier one.
    int index = 0;
    // The index advances only for areas that have a child. With areas a, b and c and no child for
    // b, a goes to 0 and c to 1.
    for (const CLayoutArea& area : mComposer->getSortedAreasArray()) {
        if (const auto child = getDisplayObject(area.name))
            mCanvas->setChildIndex(child, index++);
    }
}

} // namespace vespry
