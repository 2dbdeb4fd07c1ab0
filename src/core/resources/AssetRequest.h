#pragma once

#include "base/Lifetime.h"
#include "core/resources/AssetData.h"
#include "platform/files/FileLoader.h"
#include "platform/net/HttpMessage.h"

#include <functional>
#include <string>

namespace vespry {

/// One file to fetch and decode, tried again until its attempts are used up. A file that cannot be decoded counts as
/// a failed attempt.
struct AssetRequest {
    using Callback = std::function<void(Loaded<AssetData>)>;

    static constexpr int DEFAULT_ATTEMPTS = 3;

    std::string address = {};
    AssetType type = AssetType::Bytes;
    int attempts = DEFAULT_ATTEMPTS;
    /// Sent when the address is a web address and the file is neither image nor sound.
    HttpHeaders headers = {};

    /// Answers once, between frames, unless `owner` has ended by then.
    void send(const Lifetime& owner, Callback onDone) const;
};

} // namespace vespry
