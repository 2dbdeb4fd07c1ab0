#pragma once

#include "core/net/IExternalConnector.h"
#include "support/game/StubComponent.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace vespry {

/// The least that takes the game into the lobby without any server: it logs in when asked and answers with `profile`.
class StubConnector : public StubComponent, public IExternalConnector {
public:
    StubConnector();

    bool isLogged() const override { return logged; }
    bool isLoggedWith(std::string_view) const override { return false; }
    void setRequestsEnabled(bool) override {}
    std::optional<Value> popQueuedMessage(std::string_view name) override;
    void flashReady() override { pageTasks.push_back("flashReady"); }
    bool requestTask(std::string_view task, const Value&) override;

    bool logged = false;
    Value profile =
        ValueMap{{"uid", "1"}, {"name", "Ada Byron"}, {"coins", 5000}, {"xp", 0}, {"tutorialCompleted", true}};
    /// The queues that build steps take their replies from.
    std::map<std::string, std::deque<Value>> replies;
    std::vector<std::string> pageTasks;
};

} // namespace vespry
