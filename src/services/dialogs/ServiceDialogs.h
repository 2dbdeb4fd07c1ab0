#pragma once

#include "base/Lifetime.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vespry {

/// What a simulated service asks the player. The title, the buttons and the fixed wording follow from the kind.
struct ServiceDialog {
    enum class Kind { SOCIAL_LOGIN, SOCIAL_LOGIN_NEEDED, SOCIAL_REQUEST, SOCIAL_FEED, SOCIAL_LIKE, STORE_PURCHASE };

    struct Person {
        std::string id;
        std::string name;
        std::string pictureUrl;
        bool picked = false;
    };

    Kind kind;
    /// What it is about: an account's name, a post's title, a product.
    std::string subject = {};
    /// A request's message, a post's text, a price.
    std::string detail = {};
    std::string pictureUrl = {};
    /// Whom a request may go to.
    std::vector<Person> people = {};
};

/// The screens that a real SDK would bring along, for the stand-ins of the social network and the store. They lie over
/// everything else, the screen lock included.
class ServiceDialogs {
public:
    /// The ids of the people picked, if there were any to pick; nothing when the player declined.
    using Answer = std::optional<std::vector<std::string>>;

    virtual ~ServiceDialogs() = default;

    /// Answers once, between frames. The dialog closes unanswered when its owner goes.
    virtual void show(const Lifetime& owner, ServiceDialog dialog, std::function<void(const Answer&)> onAnswer) = 0;
};

} // namespace vespry
