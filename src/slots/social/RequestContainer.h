#pragma once

#include "engine/display/Sprite.h"

#include <string>
#include <utility>

namespace vespry {

/// A row of the inbox. A placeholder has no request id.
class RequestContainer : public Sprite {
public:
    explicit RequestContainer(std::string requestId = {}) : mRequestId(std::move(requestId)) {}

    const std::string& getRequestId() const { return mRequestId; }

private:
    std::string mRequestId;
};

} // namespace vespry
