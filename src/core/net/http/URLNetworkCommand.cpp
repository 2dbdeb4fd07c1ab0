/*
 * Wraps a URLConnection as a network command and translates its outcome into a URLEvent. The
 * constructor registers the listeners and subscribes to the connection, a derived class starts the
 * request with call, and onOutcome dispatches the event and closes the connection.
 */
#include "core/net/http/URLNetworkCommand.h"

#include <utility>

namespace vespry {

URLNetworkCommand::URLNetworkCommand(ServiceClass service, URLListeners listeners) : NetworkCommand(service) {
    addListener(URLEvent::COMPLETED, std::move(listeners.onCompleted));
    addListener(URLEvent::TIMEOUT, std::move(listeners.onTimeout));
    addListener(URLEvent::ERROR, std::move(listeners.onError));
    // Bound to the command's own lifetime, since the callback uses this.
    mConnection.ended.connect(lifetime(), [this](const ConnectionEvent& outcome) { onOutcome(outcome); });
}

void URLNetworkCommand::call(const std::string& url, const ValueMap& params, HttpHeaders headers, HttpMethod method) {
    // Has to come first, because it resets the headers and method that the next two lines set;
    // send comes last, as it copies the request as it stands.
    mConnection.open(url);
    mConnection.setRequestHeader(std::move(headers));
    mConnection.setRequestMethod(method);
    mConnection.send(params);
}

void URLNetworkCommand::onOutcome(const ConnectionEvent& outcome) {
    // Anything that is neither complete nor timed out is reported as an error.
    const std::string_view type = outcome.type == ConnectionEvent::COMPLETE   ? URLEvent::COMPLETED
                                  : outcome.type == ConnectionEvent::TIME_OUT ? URLEvent::TIMEOUT
                                                                              : URLEvent::ERROR;
    // Dispatched before the close, so isUnderWay() still returns true while the listeners run.
    dispatch(URLEvent(type, *this, outcome.httpStatus, outcome.response));
    mConnection.close();
}

} // namespace vespry
