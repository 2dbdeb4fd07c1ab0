#pragma once

#include "core/component/CComponent.h"
#include "core/net/IExternalConnector.h"

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vespry {

/// The base of the one component through which the game reaches the outside. It holds the reply queue, where answers
/// are parked by key for the build steps that wait for them.
class CExternalConnector : public CComponent, public IExternalConnector {
public:
    std::optional<Value> popQueuedMessage(std::string_view key) override;
    void pushQueuedMessage(std::string_view key, Value value);
    void clearQueuedMessages(std::string_view key);
    bool hasQueuedMessage(std::string_view key) const;

    virtual void login() {}
    bool isLogged() const override { return false; }
    bool isLoggedWith(std::string_view) const override { return false; }
    void flashReady() override {}
    virtual bool isBrowserAvailable() const { return false; }
    virtual bool isPersistencePaused() const { return false; }
    virtual void pausePersistence() {}
    virtual void resumePersistence() {}
    virtual bool isLoaded() const { return false; }
    void setRequestsEnabled(bool) override {}
    bool requestTask(std::string_view, const Value& = {}) override { return false; }

protected:
    using CComponent::CComponent;

    void extendedInit() override { mReplies.clear(); }
    /// Sends one action to the game server; false when it was dropped.
    virtual bool request(const std::string& /*action*/, const Value& /*args*/ = {}) { return false; }

private:
    std::map<std::string, std::deque<Value>, std::less<>> mReplies;
};

} // namespace vespry
