#pragma once

#include "core/component/CComponent.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vespry {

/// A component that does nothing but note its steps, as "name.step", and run what a test hooks into them. Without
/// `tokens` it is built as soon as it is initialised.
class StubComponent : public CComponent {
public:
    using Journal = std::vector<std::string>;

    explicit StubComponent(const std::string& name, Journal* journal = nullptr) : CComponent(name), mJournal(journal) {}

    using CComponent::addChildren;
    using CComponent::on;
    using CComponent::removeChildren;

    TokenList getTokenList() override {
        TokenList steps;
        if (tokens)
            tokens(steps);
        return steps;
    }
    std::vector<std::string> getDependencyList() const override { return files; }

    std::function<void(TokenList&)> tokens;
    std::vector<std::string> files;
    std::function<void()> onBegin;
    std::function<void()> onUpdate;
    int updates = 0;
    int lastDt = 0;
    /// Of all its updates.
    long totalDt = 0;

protected:
    void extendedInit() override {
        note("init");
        if (!tokens)
            completeBuild();
    }
    void extendedBegin() override { note("begin", onBegin); }
    void extendedUpdate(int dt) override {
        ++updates;
        lastDt = dt;
        totalDt += dt;
        note("update", onUpdate);
    }
    void extendedEnd() override { note("end"); }
    void extendedUnbuild() override { note("unbuild"); }

private:
    void note(const char* step, const std::function<void()> hook = {}) {
        if (mJournal)
            mJournal->push_back(getName() + "." + step);
        if (hook)
            hook();
    }

    Journal* mJournal;
};

} // namespace vespry
