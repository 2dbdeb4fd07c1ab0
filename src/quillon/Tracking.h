#pragma once

#include "quillon/ParamsHelper.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

using Text = std::optional<std::string>;

/// One event, with all that the service needs to file it. What is missing is sent as the text null.
struct Tracking {
    std::string env;
    int p_id = 0;
    std::string p_uid;
    int app_id = 0;
    std::string app_uid;
    /// Kept with the record, not sent.
    std::string locale;
    /// Ends in "/".
    std::string server;

    Text group;
    Text type;
    Text label;
    /// In whole seconds of the server's clock; set when the record is sent.
    std::int64_t time = 0;
    std::vector<Pair> extras;

    const std::string& getBaseUrl() const { return server; }
    /// The address that reports this event, signed with the player's key.
    std::string getServerUrl(std::string_view key) const;
};

} // namespace quillon
