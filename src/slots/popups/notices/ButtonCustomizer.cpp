/*
 * Draws a large popup button and runs the action named in its definition. trigger() compares the
 * action's name with the known ones and sends a message or opens an address, with parameters read
 * from the definition at the time of the press.
 */
#include "slots/popups/notices/ButtonCustomizer.h"

#include "core/display/layout/CLayoutComposer.h"
#include "core/display/layout/CLayoutTextArea.h"
#include "core/resources/CResourceConstants.h"
#include "core/resources/CResourceMng.h"
#include "platform/Runtime.h"
#include "slots/flow/PopupTabs.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/notification/SlotsNotificationTask.h"

#include <charconv>

namespace vespry {

namespace {

TexturePtr popupTexture(const std::string& name) {
    return CResourceMng::getInstance().getTexture(name, CResourceConstants::GROUP_POPUPS);
}

} // namespace

ButtonCustomizer::ButtonCustomizer(PKCustomizerButtonDef def)
    : CButtonExtended(popupTexture("btn_large"), popupTexture("btn_large_pressed")), mDef(std::move(def)) {}

void ButtonCustomizer::onCreate() {
    constexpr int FONT_SIZE = 14;
    CButtonExtended::onCreate();
    const CLayoutComposer library("ButtonLibrary", CResourceConstants::GROUP_POPUPS);
    setTextBounds(library.getArea("txt_btn_common_l").rectangle());
    setFontName(CResourceMng::getInstance().getFont(ResourceConstants::FONT_GROBOLD, FONT_SIZE));
    setFontSize(FONT_SIZE);
    setFontColor(WHITE);
}

void ButtonCustomizer::trigger() {
    using namespace SlotsNotificationTask;
    const std::string& action = mDef.getAction();
    if (action == "goToMachine") {
        // Without a "sku" the message still goes out, but with no machine named in it.
        if (const std::string* sku = mDef.getParams().find("sku"))
            send(FLOW_GO_TO_MACHINE, {{"sku", *sku}});
        else
            send(FLOW_GO_TO_MACHINE, pooled<>());
    } else if (action == "goToShop") {
        send(OPEN_SHOP, {{"tab", shopTab()}});
    } else if (action == "goToUrl") {
        if (const auto address = mDef.getWebAddress())
            Runtime::current().openAddress(*address);
    }
}

int ButtonCustomizer::shopTab() const {
    const std::string text = mDef.getParams().get("tab");
    int tab = ShopTab::COINS;
    // A failed parse leaves `tab` untouched, so an empty or wordy text keeps the coins tab.
    // from_chars takes no leading plus, hence the skip: "+1" gives 1. A number outside the tabs,
    // such as -1, falls back to the coins tab on the next line.
    std::from_chars(text.data() + (text.starts_with('+') ? 1 : 0), text.data() + text.size(), tab);
    return tab >= 0 && tab < ShopTab::COUNT ? tab : ShopTab::COINS;
}

} // namespace vespry
