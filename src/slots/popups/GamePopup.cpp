/*
 * Gives popups footer buttons that close them by default, a way to close without an effect, and
 * pictures scaled into the rectangle of a layout element.
 */
#include "slots/popups/GamePopup.h"

#include "core/display/layout/CLayoutComposer.h"
#include "core/display/widgets/CButtonExtended.h"
#include "core/resources/CResourceMng.h"
#include "engine/display/Image.h"
#include "slots/flow/SlotsSoundList.h"
#include "slots/popups/FooterButton.h"

#include <algorithm>

namespace vespry {

std::shared_ptr<CButtonExtended> GamePopup::addFooterButton(const std::string& skin, std::string_view label,
                                                            ButtonAction action) {
    if (!action)
        action = [this] { onClose(); };
    const auto button = createFooterButton(skin);
    addButton(button, label, std::move(action), SlotsSoundList::FX_CLICK);
    return button;
}

void GamePopup::closeAtOnce() {
    setCloseEffect(CLOSE_EFFECT_NONE);
    onClose();
}

DisplayObjectPtr GamePopup::fittedPicture(const CLayoutComposer& composer, const std::string& element,
                                          const std::string& asset, const std::string& group) {
    const Rect box = composer.getArea(element).rectangle();
    // Without an asset, the element's name up to the '$' is the texture's: "icon$left" asks for
    // "icon", and a name with no '$' is used whole.
    const TexturePtr texture =
        CResourceMng::getInstance().getTexture(asset.empty() ? element.substr(0, element.find('$')) : asset,
                                               group.empty() ? composer.getResourceGroup() : group);

    DisplayObjectPtr picture = create<Sprite>();
    if (texture) {
        picture = create<Image>(texture);
        // The smaller ratio keeps the proportions and fits both sides: a 200 by 100 texture in a
        // 100 by 100 box gets min(0.5, 1) = 0.5. A small picture is enlarged the same way.
        picture->setScale(std::min(box.width / texture->width(), box.height / texture->height()));
    }
    picture->setPosition(box.center().x - picture->width() / 2, box.center().y - picture->height() / 2);
    picture->setName(element);
    picture->setTouchable(false);
    return picture;
}

} // namespace vespry
