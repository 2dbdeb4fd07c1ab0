/*
 * Builds the popup from the machine's own layout group, while the well behind the symbols comes
 * from the shared popup art. The content is gathered in one sprite, which is flattened once the
 * symbol row and the text below it have their final places. Title, button and the closing build
 * step follow.
 */
#include "slots/popups/rewards/PopupFreeSpins.h"

#include "core/display/layout/CLayoutComposer.h"
#include "core/resources/CResourceConstants.h"
#include "core/resources/CResourceMng.h"
#include "core/utils/CTextMng.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "texts/common.h"

#include <algorithm>

namespace vespry {

void PopupFreeSpins::build(const std::string& texture, int images, int freeSpins) {
    using namespace TextIDs;
    const CTextMng& texts = CTextMng::getInstance();
    CLayoutComposer composer("FreeSpinsPopup", mSkin);

    const auto content = create<Sprite>();
    content->addChild(composer.getTiledSprite("area_well", "area_bg", CResourceConstants::GROUP_POPUPS));
    content->addChild(composer.getTextField("text_title", texts.getText(TID_GEN_FREESPINS_POPUP_SUBTITLE)));
    const auto row = content->addChild(createSymbolRow(texture, images, composer.getArea("area_bg").rectangle()));
    const auto body =
        content->addChild(composer.getTextField("text_info", texts.getText(TID_GEN_FREESPINS_POPUP_BODY, freeSpins)));
    // The text is centred under the row as scaled, not under the box. An empty row has no width to
    // go by, so the text keeps its layout place.
    if (row->numChildren() > 0)
        body->setX(row->x() + (row->width() - body->width()) / 2);
    content->flatten();
    addContentElement(content);

    setTitle(texts.getText(TID_GEN_FREESPINS_POPUP_TITLE));
    addFooterButton(SKIN_ACCEPT, texts.getText(TID_GEN_FREESPINS_POPUP_BUTTON));
    finishBuild();
}

std::shared_ptr<Sprite> PopupFreeSpins::createSymbolRow(const std::string& texture, int images, const Rect& box) const {
    const auto row = create<Sprite>();
    row->setName("symbols");
    row->setPosition(box.x, box.y);
    const TexturePtr symbol = CResourceMng::getInstance().getTexture(texture, mSkin);
    // The early return also keeps the scale below from dividing by the size of an empty row.
    if (!symbol || images <= 0)
        return row;
    for (int i = 0; i < images; ++i)
        row->addChild(create<Image>(symbol))->setX(i * symbol->width());
    // The tighter side decides: a row of 300 by 100 in a box of 150 by 80 gets min(0.8, 0.5) =
    // 0.5.
    row->setScale(std::min(box.height / row->height(), box.width / row->width()));
    return row;
}

} // namespace vespry
