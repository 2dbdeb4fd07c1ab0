#pragma once

#include "core/builder/TokenList.h"

#include <memory>
#include <string>
#include <vector>

namespace vespry {

/// What the builder needs of something that builds itself in steps: every component, and the text manager.
class IBuildable {
public:
    IBuildable() = default;
    IBuildable(const IBuildable&) = delete;
    IBuildable& operator=(const IBuildable&) = delete;
    virtual ~IBuildable() = default;

    virtual std::string getName() const = 0;
    virtual bool isBuilt() const = 0;
    /// The steps, made anew on each call; empty for a buildable that needs no builder.
    virtual TokenList getTokenList() = 0;
    /// The data files to load for it.
    virtual std::vector<std::string> getDependencyList() const = 0;
    virtual void build(CBuildToken& token) = 0;
    virtual void completeBuild() = 0;
    virtual void unbuild() = 0;

private:
    friend class CBuilder;

    /// Lets the builder, which owns no buildable, notice that one is gone.
    std::shared_ptr<IBuildable*> mBuilderLink = std::make_shared<IBuildable*>(this);
};

} // namespace vespry
