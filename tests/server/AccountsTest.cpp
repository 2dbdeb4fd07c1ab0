/*
 * Checks how identities, each a platform, an id and a token, lead to accounts, by sending requests
 * to the server that the fixture runs on a temporary directory. The client acts for one account at
 * a time: join() turns it to the account of another identity, and a copy of the client goes its
 * own way. start() brings the server up again on the same directory, so what a test finds
 * afterwards was read from the files. The tests cover finding, linking and transferring accounts,
 * then what the server stores and why it may refuse to start.
 */
#include "ServerFixture.h"
#include "server/ServerError.h"
#include "server/storage/DataDirectory.h"
#include "support/LogCapture.h"

namespace vespry::server {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class AccountsTest : public ServerFixture {
protected:
    ProtocolClient::Reply whois(const ProtocolClient::Identity& identity) {
        return client.get("whois", identity.as("platform"));
    }

    // Both identities travel in one query: the inner as() writes the target's parameters and the
    // outer one adds the source's.
    int transfer(const ProtocolClient::Identity& from, const ProtocolClient::Identity& to) {
        return client.get("transfer", from.as("srcPlatform", to.as("targetPlatform"))).status;
    }
};

TEST_F(AccountsTest, ADeviceFindsItsAccountAndProgressAfterARestart) {
    // A device without an account is no error: the answer is 200 with an empty object.
    const auto fresh = whois(client.newDevice());
    EXPECT_EQ(fresh.status, 200);
    EXPECT_EQ(fresh.body, "{}");

    client.act("SetFlag", ValueMap{{"sku", "music"}, {"value", false}});
    // The three scatters win the 5 free spins that the last check finds after the restart.
    forceSpin({.lines = ForcedSpin::ONE_LINE, .scatters = 3});
    const Value profile = client.act("uprofile");
    start();

    EXPECT_EQ(whois(client.identity).json(), Value(ValueMap{{"userId", client.uid}, {"token", client.token}}));
    client.join(client.identity);
    EXPECT_EQ(client.act("uprofile"), profile);
    // Checked by value too, since two profiles that had both lost the flag would still be equal.
    EXPECT_EQ(profile["flags"]["music"], false);
    EXPECT_EQ(client.act("zero")["freespins"], 5);
}

TEST_F(AccountsTest, AnIdentityNeedsItsOwnToken) {
    const auto device = client.identity;
    const auto user = client.newSocialUser();
    const auto other = client.newSocialUser();
    // A token holds for its platform and id together. The rows pair an id with another device's
    // token, put SQL text in place of the id, swap the platform both ways and take another user's
    // token.
    for (const ProtocolClient::Identity& forged :
         std::vector<ProtocolClient::Identity>{{"android", device.id, client.newDevice().token},
                                               {"android", "' OR 1=1 --", device.token},
                                               {"facebook", device.id, device.token},
                                               {"android", user.id, user.token},
                                               {"facebook", user.id, other.token}}) {
        EXPECT_EQ(whois(forged).status, 401) << forged.id;
        EXPECT_EQ(client.get("account/create", forged.as("platform")).status, 401);
        EXPECT_EQ(client.call("api/mapping/add", forged.as("targetPlatform")).status, 401);
        // The two sides of a transfer are checked separately, so a sound source does not help a
        // bad target, nor the reverse.
        EXPECT_EQ(transfer(forged, other), 401);
        EXPECT_EQ(transfer(device, forged), 401);
    }
    // No identity at all is a malformed request, 400, not a failed check, 401.
    EXPECT_EQ(client.get("whois").status, 400);
}

TEST_F(AccountsTest, EveryApiRouteChecksTheAccountToken) {
    ProtocolClient other = client;
    other.join(other.newDevice());
    // The token is a valid one, but of another account: the routes must compare it with the
    // account named, not merely recognise it.
    client.token = other.token;
    for (const char* route :
         {"mapping/add", "mapping/remove", "android/verify", "android/confirm", "ios/verifyReceipt",
          "ios/confirmReceipt", "social/getNeighbourInfo", "tabs/inboxMessages", "gift/whitelistBySku", "gift/send",
          "gift/accept", "gift/ignore", "neighbour/add", "neighbour/accept", "neighbour/ignore"})
        EXPECT_EQ(client.call(std::string("api/") + route).status, 401) << route;
}

TEST_F(AccountsTest, ASocialLoginTakesOverAGuestAccountButNoAccountIsOrphaned) {
    const auto device = client.identity;
    const auto user = client.newSocialUser();
    // The device is still the account's one identity, and without it nobody could reach the
    // account again. Once the social user is linked, the same request succeeds.
    EXPECT_EQ(client.call("api/mapping/remove", device.as("targetPlatform")).status, 409);
    EXPECT_EQ(client.call("api/mapping/add", user.as("targetPlatform")).status, 200);
    EXPECT_EQ(client.call("api/mapping/remove", device.as("targetPlatform")).status, 200);
    // Removing what is already gone succeeds too, so a client may repeat the request.
    EXPECT_EQ(client.call("api/mapping/remove", device.as("targetPlatform")).status, 200);
    EXPECT_EQ(whois(device).body, "{}");
    EXPECT_EQ(client.act("uprofile")["firstName"], "Robin");

    ProtocolClient other = client;
    other.join(other.newDevice());
    // The user is now the first account's last identity, so even force may not move it away.
    EXPECT_EQ(other.call("api/mapping/add", user.as("targetPlatform", {{"force", "true"}})).status, 409);
    // The answer is left unchecked; what counts is that the user still leads to the first account.
    other.call("api/mapping/remove", user.as("targetPlatform"));
    EXPECT_EQ(whois(user).json()["userId"], client.uid);
}

TEST_F(AccountsTest, ATransferFillsAnUnplayedAccountAndNeverOverwritesAPlayedOne) {
    const auto device = client.identity;
    client.act("spin", spinArgs());
    const Player progress = player();
    // The accounts joined from here on must count as unplayed, or the transfer would not fill
    // them.
    skipsTutorial = false;
    client.join(client.newSocialUser());
    const auto user = client.identity;

    // The second round finds a target that is already filled: a repeated transfer answers 200 and
    // changes nothing.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(transfer(device, user), 200);
        EXPECT_EQ(player(), progress);
    }
    client.join(device);
    // The progress was moved, not copied, so the device starts again from nothing.
    EXPECT_EQ(player().xp, 0);
    client.act("spin", spinArgs());
    const Player second = player();
    // Both sides have been played by now. The answer is still 200, but each keeps its own
    // progress.
    EXPECT_EQ(transfer(device, user), 200);
    EXPECT_EQ(player(), second);
    client.join(user);
    EXPECT_EQ(player(), progress);
}

TEST_F(AccountsTest, NoSecretIsStoredOrLoggedAndTheFilesAreTheOwnersAlone) {
    const LogCapture log;
    const auto user = client.newSocialUser();
    client.call("api/mapping/add", user.as("targetPlatform"));
    client.codeOf("nonsense");
    std::string stored = log.text();
    for (const auto& file : std::filesystem::directory_iterator(directory.path())) {
        using std::filesystem::perms;
        EXPECT_EQ(file.status().permissions() & (perms::group_all | perms::others_all), perms::none) << file.path();
        stored += readFile(file.path());
    }
    // The id is stored openly, so finding it proves that the search below reads the right text; on
    // an empty text it would pass for nothing.
    ASSERT_NE(stored.find(user.id), std::string::npos);
    for (const std::string& secret : {client.token, client.identity.token, user.token, client.salt})
        EXPECT_EQ(stored.find(secret), std::string::npos);
}

TEST_F(AccountsTest, TokensDependOnTheServerKey) {
    server.reset();
    std::filesystem::remove(directory.path() / "server.key");
    start();
    // Code 3 is the refusal of the old account token. The identity's own token does not hang on
    // the server key and still opens the same account.
    EXPECT_EQ(client.codeOf("zero"), 3);
    const std::string uid = client.uid;
    client.join(client.identity);
    EXPECT_EQ(client.uid, uid);
}

TEST_F(AccountsTest, AServerThatCannotStartSaysWhy) {
    // The matcher needs something to call, so this returns a function that holds its own copy of
    // the options.
    const auto starting = [](ServerOptions options) { return [options] { GameServer second(options); }; };
    EXPECT_THAT(starting({directory.path(), sourceData()}), ThrowsMessage<ServerError>(HasSubstr("already running")));
    EXPECT_EQ(client.codeOf("zero"), 0);

    const TempDirectory other;
    // The directory is a fresh one, so the port is what stands in the way.
    EXPECT_THAT(starting({.dataDir = other.path(), .gameDataDir = sourceData(), .port = server->port()}),
                ThrowsMessage<ServerError>(HasSubstr("cannot listen")));
    // In the second round server.db is still rubbish, and yet the message must name server.key.
    // Neither file may be overwritten by the failed start.
    for (const char* file : {"server.db", "server.key"}) {
        const std::string rubbish(5000, 'x');
        other.write(file, rubbish);
        EXPECT_THAT(starting({other.path(), sourceData()}), ThrowsMessage<ServerError>(HasSubstr(file)));
        EXPECT_EQ(readFile(other.path() / file), rubbish);
    }
}

} // namespace
} // namespace vespry::server
