/*
 * Finds a text by the name of its id, trying the platform's variant first.
 */
#include "slots/flow/SlotsStringUtils.h"

#include "core/config/Config.h"
#include "core/utils/CTextMng.h"
#include "texts/TextIDs.h"

namespace vespry::SlotsStringUtils {

std::string getTextWith(std::string_view name, const std::vector<std::string>& arguments) {
    const std::string plain(name);
    // Outside a browser "SHOP" is looked up as "SHOP_MOBILE", then as "SHOP"; the first id found
    // wins.
    for (const std::string& candidate : {plain + (Config::BROWSER ? "_DESKTOP" : "_MOBILE"), plain}) {
        if (const auto id = TextIDs::find(candidate))
            return CTextMng::getInstance().getTextWith(*id, arguments);
    }
    return "**TID NOT FOUND: " + plain;
}

} // namespace vespry::SlotsStringUtils
