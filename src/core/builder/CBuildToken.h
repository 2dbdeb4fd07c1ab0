#pragma once

#include "base/OrderedMap.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vespry {

class IBuildable;
struct XmlNode;

/// One build step and what it waits for: other buildables, data files, and in heirs a condition of their own.
/// TokenList shows how steps are declared.
class CBuildToken {
public:
    static constexpr int DEBUG_COUNTER_MAX = 100;

    /// By name; a file is null until the builder has it.
    using Files = OrderedMap<std::shared_ptr<const XmlNode>>;

    explicit CBuildToken(int stepNumber = 0) : step(stepNumber) {}
    virtual ~CBuildToken() = default;

    void addDependencyOnBuildable(std::string name) { mDependOnBuildable.push_back(std::move(name)); }
    const std::vector<std::string>& getDependencyOnBuildable() const { return mDependOnBuildable; }
    void addDependencyOnData(std::string_view name) { mDependOnData.set(name, nullptr); }
    Files& getDependencyOnData() { return mDependOnData; }
    /// The document of a data dependency, while the step runs.
    const XmlNode& file(std::string_view name) const;

    virtual bool externalDependencyReady() { return true; }
    virtual std::string externalDependencyName() const { return "external"; }

    int step;
    /// The buildable that the builder got the token from.
    IBuildable* object = nullptr;
    /// What the step does, unless its buildable overrides `build`.
    std::function<void()> work;
    /// Visits left until the builder traces this token again.
    int debugCounter = 0;

private:
    std::vector<std::string> mDependOnBuildable;
    Files mDependOnData;
};

} // namespace vespry
