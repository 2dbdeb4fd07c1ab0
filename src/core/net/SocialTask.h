#pragma once

/// The names of the social network's requests that go to the hosting page rather than through the message center.
namespace vespry::SocialTask {

/// Posts a feed story with the publish data of a `CFeedNotificationData`.
inline constexpr char POST_FEED[] = "postFeed";

} // namespace vespry::SocialTask
