#pragma once

#include "core/builder/CBuildToken.h"

namespace vespry {

/// A build step that waits until the resource manager is loading nothing.
class CResourceToken : public CBuildToken {
public:
    using CBuildToken::CBuildToken;

    bool externalDependencyReady() override;
    std::string externalDependencyName() const override { return "resource manager"; }
};

} // namespace vespry
