/*
 * Turns an actionButton element into a button: its label and action, the attributes of its params
 * children in one map, and its tracking children keyed by event.
 */
#include "core/customizer/PKCustomizerButtonDef.h"

#include "base/Url.h"

namespace vespry {

PKCustomizerButtonDef::PKCustomizerButtonDef(const XmlNode& actionButton)
    : mLabel(actionButton.attribute("label")), mAction(actionButton.attribute("action")) {
    for (const XmlNode* params : actionButton.childrenNamed("params")) {
        for (const auto& [name, value] : params->attributes)
            addParam(name, value);
    }
    for (const XmlNode* tracking : actionButton.childrenNamed("tracking")) {
        // Without an event there is no key to look the tracking up by, so the element is skipped.
        if (const auto event = tracking->findAttribute("event")) {
            mTrackingEvents.set(*event, {tracking->attribute("type"), tracking->attribute("group"),
                                         tracking->attribute("label"), tracking->attribute("product")});
        }
    }
}

std::optional<std::string> PKCustomizerButtonDef::getWebAddress() const {
    // A repeated url was stored as url1, so the first one counts here.
    const std::string& address = mParams.get("url");
    return Url::isWebAddress(address) ? std::optional(address) : std::nullopt;
}

void PKCustomizerButtonDef::addParam(const std::string& name, const std::string& value) {
    std::string freeName = name;
    // With sku and sku1 taken, another sku tries sku1 and is stored as sku2; set() under a taken
    // name would lose the earlier value.
    for (int number = 1; mParams.contains(freeName); ++number)
        freeName = name + std::to_string(number);
    mParams.set(freeName, value);
}

} // namespace vespry
