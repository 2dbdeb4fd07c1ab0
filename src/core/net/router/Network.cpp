/*
 * Passes each command to the one service of its kind; the function pointer that names the kind
 * also builds the service.
 */
#include "core/net/router/Network.h"

#include <stdexcept>
#include <utility>

namespace vespry {

Network::Network(std::shared_ptr<SocialSdk> socialSdk) : mSocialSdk(std::move(socialSdk)) {}

void Network::send(const CommandPtr& command) {
    const ServiceClass kind = command->getServiceClass();
    // Later commands of the kind reuse the service, and with it any queue it keeps.
    if (!mServices.has(kind))
        mServices.add(kind, kind(*this));
    mServices.get(kind)->send(command);
}

SocialSdk& Network::socialSdk() const {
    if (!mSocialSdk)
        throw std::logic_error("The network has no social SDK");
    return *mSocialSdk;
}

} // namespace vespry
