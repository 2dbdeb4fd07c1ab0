#include "quillon/Tracking.h"

#include "base/Md5.h"
#include "base/Strings.h"
#include "base/Url.h"

#include <algorithm>

namespace quillon {
namespace {

std::string plainText(const Value& value) {
    return value.isNone() ? "null" : value.toText();
}

std::string escape(std::string_view text) {
    // All that an address may hold as it is, but for "&", "=", "+" and "#", which would change the query.
    return vespry::Url::encode(text, "!*'();/?:@$,");
}

std::string sign(const ParamsHelper& params, std::string_view key) {
    auto names = params.returnKeys();
    std::ranges::stable_sort(names, {}, vespry::toLower);
    std::string text;
    for (const auto& name : names)
        text += plainText(params.getValue(name));
    return vespry::md5Hex(text.append(key));
}

} // namespace

std::string Tracking::getServerUrl(std::string_view key) const {
    ParamsHelper params;
    params.addParam("app_id", app_id).addParam("app_uid", app_uid).addParam("env", env);
    params.addParam("p_id", p_id).addParam("p_uid", p_uid);
    params.addParam("group", group).addParam("type", type).addParam("user_action", label).addParam("ts", time);
    const auto signaturePlace = std::ssize(params.build());
    params.addParam("callback", "reqwest_0");
    for (const auto& extra : extras)
        params.addParam(extra.key, extra.value);

    std::vector<std::string> query;
    for (const auto& pair : params.build())
        query.push_back(escape(pair.key) + "=" + escape(plainText(pair.value)));
    query.insert(query.begin() + signaturePlace, "sig=" + sign(params, key));
    return server + "event/track/?" + vespry::join(query, "&");
}

} // namespace quillon
