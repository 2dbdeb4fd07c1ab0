#pragma once

#include "base/Value.h"
#include "core/net/platform/GameSettings.h"

namespace vespry {

/// The variables of a servlet call made in a game account's name.
inline ValueMap withAccount(const GameSettings& account, ValueMap params = {}) {
    params.set("uid", account.getUserId());
    params.set("token", account.getToken());
    return params;
}

} // namespace vespry
