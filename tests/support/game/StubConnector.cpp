/*
 * Answers the game's server tasks from memory. Each handler puts a canned reply into the queue of
 * its name, and popQueuedMessage() hands the replies out in order of arrival.
 */
#include "support/game/StubConnector.h"

#include "core/builder/CBuilder.h"
#include "core/customizer/PKCustomizerMng.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/notification/SlotsNotificationTask.h"

namespace vespry {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;

StubConnector::StubConnector() : StubComponent(SlotsComponentName::EXTERNAL_CONNECTOR_ONLINE) {
    // Only what the builder has built can be waited for.
    tokens = [](TokenList& steps) { steps.add().then([] {}); };
    on(SERVER_LOG_IN, [this] {
        // Set before the response goes out, so that a receiver asking isLogged() already gets
        // true.
        logged = true;
        send(SERVER_LOG_IN_RESPONSE);
    });
    on(SERVER_PROFILE_REQUEST, [this] {
        replies["uprofile"].push_back(profile);
        CBuilder::getInstance().setFile(PKCustomizerMng::DATA_FILE, {});
    });
    on(SERVER_ISFAN, [this] { replies["isfan"].push_back(false); });
    // Replaces the queue instead of appending, so repeated requests leave a single reply waiting.
    on(SERVER_JACKPOT_REQUEST, [this] { replies["jackpot"] = {Value(ValueMap{})}; });
}

std::optional<Value> StubConnector::popQueuedMessage(std::string_view name) {
    // An unknown name creates an empty queue here and so counts as having no reply yet.
    std::deque<Value>& queue = replies[std::string(name)];
    if (queue.empty())
        return std::nullopt;
    Value reply = std::move(queue.front());
    queue.pop_front();
    return reply;
}

bool StubConnector::requestTask(std::string_view task, const Value&) {
    pageTasks.emplace_back(task);
    return true;
}

} // namespace vespry
