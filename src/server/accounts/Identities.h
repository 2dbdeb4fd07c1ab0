#pragma once

#include "server/Units.h"

#include <optional>
#include <string>
#include <string_view>

namespace vespry::server {

class Database;
class Rows;

/// The name under which the client knows the social network. Any other platform is a device.
inline constexpr std::string_view SOCIAL_PLATFORM = "facebook";

/// A device, or a user of the simulated social network.
struct Identity {
    std::string id;
    std::string name;
    /// The game account that it leads to; 0 for none.
    AccountId account = 0;
    /// The user likes the game's page.
    bool isFan = false;
};

/// The stored identities and the social network's access tokens. Only hashes of their secrets are kept.
class Identities {
public:
    enum Kind { DEVICE, SOCIAL };

    struct Credentials {
        std::string id;
        std::string secret;
    };

    explicit Identities(Database& database) : mDatabase(database) {}

    Credentials create(Kind kind, std::string_view name = "");
    /// Nothing unless the secret is that identity's.
    std::optional<Identity> findBySecret(Kind kind, std::string_view id, std::string_view secret);

    std::string issueAccessToken(std::string_view user);
    void revokeAccessToken(std::string_view token);
    std::optional<Identity> findByAccessToken(std::string_view token);

    std::optional<Identity> socialUserOf(AccountId account);
    int countLinkedTo(AccountId account);
    /// Stores its account and whether it is a fan.
    void save(const Identity& identity);

private:
    Database& mDatabase;
};

} // namespace vespry::server
