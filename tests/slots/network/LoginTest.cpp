/*
 * Checks how a player gets into the game, as a guest with a device identity or with a social
 * account that may take over the guest's. A login is a chain of requests: generateid if a guest
 * has no stored identity, whois, account/create if the identity is unknown, and at last the post
 * to game. A typical test scripts one link of this chain, connects and logs in on a fresh
 * NetworkRig, and compares the routes called, the stored identity and the announced error. A
 * stored identity changes the chain, so it has to be in place before the connect.
 */
#include "NetworkRig.h"
#include "core/config/StartParameters.h"
#include "server/GameServer.h"
#include "slots/online/network/LogoutError.h"
#include "support/HttpPeer.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

namespace vespry {
namespace {

const Verdict KNOWN_ACCOUNT = json(ValueMap{{"userId", "9"}, {"token", "k-key"}});

// Gives an error the shape of the logout task's payload, so that whole payloads can be compared. A
// default LogoutError matches a logout that was asked for.
Value announcementOf(const LogoutError& error) {
    return ValueMap{{"type", error.type}, {"text", error.text}};
}

void knowOnly(NetworkRig& rig, const std::string& platform) {
    // An empty object means that the identity has no account, which is not a failure: the login
    // goes on to create or map one. The platform is copied because the route outlives this call.
    rig.routes["whois"] = [platform](const HttpRequest& request) {
        return variablesOf(request)["platform"] == platform ? KNOWN_ACCOUNT : json(ValueMap{});
    };
}

TEST(GuestLogin, FetchesAnIdentityAndCreatesItsAccount) {
    NetworkRig rig;
    ASSERT_TRUE(rig.logInAsGuest());

    EXPECT_EQ(rig.calledRoutes(), (Texts{"generateid", "whois", "account/create", "game"}));
    // The look-up finds no account for the new identity, so the very same three values go on to
    // account/create.
    const Value identity = ValueMap{{"platform", "android"}, {"platformId", "D1"}, {"platformToken", "d-key"}};
    EXPECT_EQ(rig.lastCall("generateid"), Value(ValueMap{{"platform", "android"}}));
    EXPECT_EQ(rig.lastCall("whois"), identity);
    EXPECT_EQ(rig.lastCall("account/create"), identity);
    // The headers go with each request, including the one made before there is an identity.
    for (const HttpRequest& request : rig.network().requests())
        EXPECT_EQ(request.headers, (HttpHeaders{{"Version", "46.17"}, {"Platform", "android"}}));
    EXPECT_EQ(rig.lastCall("game")["data"],
              R"({"cmd":"login","data":{"args":{"buildPlatform":"android","platformId":null}}})");

    EXPECT_TRUE(rig.facade->isLogged());
    EXPECT_EQ(flashVars().get("purchaseKey"), "public");
    EXPECT_EQ(rig.tasks.orderOf({TRACK_START_SESSION, SERVER_LOG_IN_RESPONSE, TRACK}),
              (TaskList{TRACK_START_SESSION, TRACK_START_SESSION, SERVER_LOG_IN_RESPONSE, TRACK, TRACK}));
    EXPECT_EQ(rig.tasks.last(TRACK_START_SESSION)["userID"], "42");
}

TEST(GuestLogin, FindsTheSameAccountOnTheRealServerAtTheNextStart) {
    // Both directories are declared before the server, so they still exist while it is being
    // destroyed.
    const TempDirectory serverFiles;
    const TempDirectory deviceFiles;
    // The salt is part of the signature of a game post, so server and client must share it.
    const server::GameServer server(
        {.dataDir = serverFiles.path(), .gameDataDir = projectDirectory() / "data", .salt = NetworkRig::SALT});
    const auto play = [&](const Texts& expectedRoutes) {
        // The rig is new in each run and only the directory is shared, so the second run can know
        // the identity only from the files of the first.
        NetworkRig rig({.settings = {.dataDir = deviceFiles.path()}}, server.baseUrl());
        EXPECT_TRUE(rig.logInAsGuest());
        EXPECT_EQ(rig.calledRoutes(), expectedRoutes);
        rig.facade->sendGameMessage("uprofile", ValueMap{});
        return rig.await(SERVER_ON_RESPONSE)["data"]["uid"];
    };

    const Value account = play({"generateid", "whois", "account/create", "game"});
    // Two missing ids would compare equal, so the first must be shown to exist.
    EXPECT_FALSE(account.isNone());
    EXPECT_EQ(play({"whois", "game"}), account);
}

TEST(GuestLogin, KeepsTheIdentityThroughEveryFailureThatIsNoRejection) {
    struct Case {
        const char* route;
        Verdict verdict;
        // A function and not a value, so a row can leave it out and expect outOfSync.
        LogoutError (*error)() = LogoutError::outOfSync;
    };
    // None of these may count as a rejected identity, since replacing it would cut the guest off
    // from the account. For whois, 401 and 403 are missing here because they do reject it; at
    // account/create even a 401 does not. Only 404 and 503 from whois have an announcement of
    // their own.
    const Case cases[] = {
        {"whois", status(404), LogoutError::cannotConnect},
        {"whois", status(503), LogoutError::maintenance},
        {"whois", status(500)},
        {"whois", status(502)},
        {"whois", status(408)},
        {"whois", status(429)},
        {"whois", noConnection()},
        {"whois", silence()},
        {"whois", status(200, "<html>Please sign in to the hotel network</html>")},
        {"whois", status(200, "[]")},
        {"account/create", status(401)},
        {"account/create", silence()},
        {"account/create", json(ValueMap{})},
        {"game", refusal(3)},
        {"game", noConnection()},
        {"game", status(200, "{\"service\":")},
        {"game", gameReply("login", ValueList{})},
        {"game", gameReply("actionList", ValueMap{{"pid", 1}, {"res", ValueList{1}}})},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        NetworkRig rig;
        rig.storeIdentity();
        // Copied before the failure is scripted, so that the retry below meets working answers.
        const auto soundRoutes = rig.routes;
        rig.reply(each.route, each.verdict);

        EXPECT_FALSE(rig.logInAsGuest());
        EXPECT_EQ(rig.tasks.last(SERVER_LOG_OUT_RESPONSE), announcementOf(each.error()));
        // The chain must stop at the failing route; a generateid after it would mean that the
        // identity was being replaced.
        EXPECT_EQ(rig.calledRoutes().back(), each.route);
        EXPECT_EQ(rig.storedId(), "D0");

        rig.routes = soundRoutes;
        rig.center.send(SERVER_LOG_IN_RETRY);
        EXPECT_NO_THROW(rig.await(SERVER_LOG_IN_RESPONSE));
    }
}

TEST(GuestLogin, KeepsTheIdentityWhenARealConnectionBreaksAtAnyStep) {
    const std::string login =
        R"({"service":"Command","data":"{\"cmd\":\"login\",\"data\":{\"res\":{\"status\":\"OK\"}}}"})";
    struct Case {
        const char* route;
        Texts calledRoutes;
    };
    // A break in whois or account/create ends the login at the first try, while the game post is
    // tried four times, hence its four entries.
    const Case cases[] = {{"whois", {"whois"}},
                          {"account/create", {"whois", "account/create"}},
                          {"game", {"whois", "account/create", "game", "game", "game", "game"}}};
    for (const auto& [route, calledRoutes] : cases) {
        SCOPED_TRACE(route);
        HttpPeer peer;
        peer.reply("/vespry/whois", {.body = "{}"});
        peer.reply("/vespry/account/create", {.body = R"({"userId": 9, "token": "k-key"})"});
        peer.reply("/vespry/game", {.body = login});
        // Replaces one of the three answers above. For whois and account/create the text describes
        // a whole account, so only the broken connection can make that step fail.
        peer.reply(std::string("/vespry/") + route, {.body = R"({"userId": 9, "token": "k-key"})", .cutOff = true});
        NetworkRig rig({}, peer.url("/vespry/"));
        rig.storeIdentity();
        EXPECT_FALSE(rig.logInAsGuest());
        EXPECT_EQ(rig.tasks.last(SERVER_LOG_OUT_RESPONSE), announcementOf(LogoutError::outOfSync()));
        EXPECT_EQ(rig.calledRoutes(), calledRoutes);
        EXPECT_EQ(rig.storedId(), "D0");
        EXPECT_EQ(peer.requests().at(0).query, "platform=android&platformId=D0&platformToken=d0-key");
    }
}

TEST(GuestLogin, ReplacesARejectedIdentityOnlyOnce) {
    NetworkRig rig;
    rig.storeIdentity();
    // The fresh identity is rejected as well. Replacing it after each rejection would go round
    // between generateid and whois without end, so the login gives up after the second one and D1
    // stays stored.
    rig.reply("whois", status(401));
    EXPECT_FALSE(rig.logInAsGuest());
    EXPECT_EQ(rig.calledRoutes(), (Texts{"whois", "generateid", "whois"}));
    EXPECT_EQ(rig.tasks.payloads(SERVER_LOG_OUT_RESPONSE), ValueList{announcementOf(LogoutError::outOfSync())});
    EXPECT_EQ(rig.storedId(), "D1");

    rig.reply("generateid", json(ValueMap{{"id", "D2"}, {"token", "d-key"}}));
    // A new login may replace the identity once more: D1 is rejected, this time with 403, and D2
    // is fetched. An empty answer with status 200 counts as an unknown account, so account/create
    // follows.
    rig.routes["whois"] = [](const HttpRequest& request) {
        return variablesOf(request)["platformId"] == "D2" ? status(200, "") : status(403);
    };
    EXPECT_TRUE(rig.logIn());
    EXPECT_EQ(rig.lastCall("account/create")["platformId"], "D2");
}

TEST(GuestLogin, IsNotAvailableWithoutAWholeIdentity) {
    // The third verdict has an id but no token, and the fourth is not JSON. Half an identity must
    // not be stored, or a later start would use it and not ask for a new one.
    for (const Verdict& verdict : {status(500), silence(), json(ValueMap{{"id", "D1"}}), status(200, "OK")}) {
        NetworkRig rig;
        rig.reply("generateid", verdict);
        // Asking for ios concerns the same device account that the check below knows as android.
        EXPECT_FALSE(rig.connect("ios"));
        EXPECT_EQ(rig.storedId(), std::nullopt);
        EXPECT_FALSE(rig.facade->isLoggedWith("android"));
    }
}

TEST(GuestLogin, IgnoresAnAnswerThatComesAfterALogout) {
    // Without a delay the answer arrives between the logout task and the next update.
    for (const double delayMs : {0.0, 500.0}) {
        NetworkRig rig;
        rig.reply("whois", json(ValueMap{}, delayMs));
        ASSERT_TRUE(rig.connect("android"));
        rig.center.send(SERVER_LOG_IN);
        // Starts the login, so the whois request is already made when the logout comes.
        rig.step();
        rig.center.send(SERVER_LOG_OUT);
        rig.wait(2);

        // The answer reports an unknown account, so account/create would follow if it were still
        // heeded. The one announcement belongs to the logout itself.
        EXPECT_EQ(rig.calledRoutes(), (Texts{"generateid", "whois"}));
        EXPECT_EQ(rig.tasks.payloads(SERVER_LOG_OUT_RESPONSE), ValueList{announcementOf({})});
    }
}

TEST(GuestLogin, GoesOnWhenAskedAgainDuringTheLookUp) {
    NetworkRig rig;
    rig.reply("whois", json(ValueMap{}, 500));
    ASSERT_TRUE(rig.connect("android"));
    rig.center.send(SERVER_LOG_IN);
    rig.step(3);
    // The second request falls within the 500 ms of the look-up and joins the login under way, so
    // whois is asked only once.
    EXPECT_TRUE(rig.logIn());
    EXPECT_EQ(rig.network().requestsTo("whois").size(), 1U);
}

TEST(GuestLogin, StartsAgainWhenAskedJustAfterAFailure) {
    NetworkRig rig;
    rig.reply("whois", status(500));
    ASSERT_TRUE(rig.connect("android"));
    rig.center.send(SERVER_LOG_IN);
    rig.step();
    // The failure arrives between frames, and a Reload tapped then asks before the next update has announced it.
    rig.runtime().timers().nextFrame(rig.lifetime(), [&rig] {
        // With the failing route gone, whois reports an unknown account again and the second
        // attempt can reach the game.
        rig.routes.erase("whois");
        rig.center.send(SERVER_LOG_IN_RETRY);
    });
    EXPECT_NO_THROW(rig.await(SERVER_LOG_IN_RESPONSE, 60));
    // One generateid for two attempts: the failed look-up left the identity in place, so the retry
    // begins at whois.
    EXPECT_EQ(rig.calledRoutes(), (Texts{"generateid", "whois", "whois", "account/create", "game"}));
}

TEST(GuestLogin, WithNoAccountConnectedConnectsTheDeviceFirstOrSaysItCannotConnect) {
    // As after a social logout whose device connect failed.
    for (const bool deviceReachable : {false, true}) {
        SCOPED_TRACE(deviceReachable);
        NetworkRig rig;
        if (!deviceReachable)
            rig.reply("generateid", status(500));
        // There is no connect call before this, so the login has to connect the device itself, and
        // a failing generateid stops it there.
        EXPECT_EQ(rig.logIn(), deviceReachable);
        if (deviceReachable) {
            EXPECT_EQ(rig.calledRoutes(), (Texts{"generateid", "whois", "account/create", "game"}));
            EXPECT_TRUE(rig.facade->isLogged());
        } else {
            EXPECT_EQ(rig.tasks.last(SERVER_LOG_OUT_RESPONSE), announcementOf(LogoutError::cannotConnect()));
        }
    }
}

TEST(DeviceIdentity, IsKeptWhileDisconnectedAndForgottenWhenDeleted) {
    NetworkRig rig;
    NetworkRig::storeIdentity();
    ASSERT_TRUE(rig.connect("ios"));
    EXPECT_TRUE(rig.facade->isLoggedWith("android"));
    // The device is already connected; after this request there is still only one connect response
    // in all.
    rig.center.send(PLATFORM_CONNECT, {{"service", "android"}});
    rig.step(3);
    EXPECT_EQ(rig.tasks.count(PLATFORM_CONNECT_RESPONSE), 1);

    // Reads the answer without a step in between, so it must be given while the request is being
    // sent.
    const auto deviceId = [&rig] {
        rig.center.send(DEVICE_ID_REQUEST);
        return rig.tasks.last(DEVICE_ID_RESPONSE);
    };
    rig.center.send(PLATFORM_DISCONNECT, {{"service", "android"}});
    // The disconnect takes effect as soon as it is sent; its response is looked for only after the
    // next step.
    EXPECT_FALSE(rig.facade->isLoggedWith("android"));
    EXPECT_EQ(deviceId(),
              Value(ValueMap{{"service", "android"}, {"device_id", "D0"}, {"token", "d0-key"}, {"status", "idle"}}));
    rig.step();
    EXPECT_EQ(rig.tasks.count(PLATFORM_DISCONNECT_RESPONSE), 1);

    // Connects with the identity that was kept, so no generateid is needed. The empty list of
    // routes at the end covers the whole test.
    ASSERT_TRUE(rig.connect("android"));
    rig.center.send(DEVICE_ID_DELETE);
    rig.step(2);
    EXPECT_FALSE(rig.facade->isLoggedWith("android"));
    EXPECT_EQ(rig.tasks.count(PLATFORM_DISCONNECT_RESPONSE), 2);
    // Deleting clears the id and the token, whereas the disconnect above kept both with the status
    // idle.
    EXPECT_EQ(deviceId(),
              Value(ValueMap{{"service", "android"}, {"device_id", Value()}, {"token", Value()}, {"status", Value()}}));
    EXPECT_EQ(rig.calledRoutes(), Texts{});
}

TEST(SocialLogin, TakesOverTheAccountOfTheGuestWhoIsPlaying) {
    NetworkRig rig;
    ASSERT_TRUE(rig.logInAsGuest() && rig.connect("facebook") && rig.logIn());

    // The first four calls are the guest's login. The social identity is unknown, so it is added
    // to the guest's account, and only then is the device identity removed. In this order the
    // account has an identity at each moment; the other way round, a failure between the two calls
    // would leave it with none.
    EXPECT_EQ(rig.calledRoutes(), (Texts{"generateid", "whois", "account/create", "game", "whois", "api/mapping/add",
                                         "api/mapping/remove", "game"}));
    EXPECT_EQ(rig.lastCall("api/mapping/add"), Value(ValueMap{{"targetPlatform", "facebook"},
                                                              {"targetPlatformId", "S1"},
                                                              {"targetPlatformToken", "s-key"},
                                                              {"force", "true"},
                                                              {"uid", "42"},
                                                              {"token", "a-key"}}));
    EXPECT_EQ(rig.lastCall("api/mapping/remove"), Value(ValueMap{{"targetPlatform", "android"},
                                                                 {"targetPlatformId", "D1"},
                                                                 {"targetPlatformToken", "d-key"},
                                                                 {"uid", "42"},
                                                                 {"token", "a-key"}}));
    EXPECT_EQ(rig.lastCall("game")["platform"], "facebook");
    // The device must forget the identity too, or the next guest login would present one that no
    // longer leads to this account.
    EXPECT_EQ(rig.storedId(), std::nullopt);
    EXPECT_FALSE(rig.facade->isLoggedWith("android"));
}

TEST(SocialLogin, TakesOverTheAccountOfAStoredIdentity) {
    for (const bool deviceIsConnected : {false, true}) {
        NetworkRig rig;
        rig.storeIdentity();
        knowOnly(rig, "android");
        // Connects the device in the second round only. The stored identity is found either way,
        // so both rounds expect the same routes.
        ASSERT_TRUE(!deviceIsConnected || rig.connect("android"));
        ASSERT_TRUE(rig.connect("facebook") && rig.logIn());

        // No guest is playing, so the account has to be found first: whois knows nothing for
        // facebook but returns account 9 for android. A game login as android then comes before
        // the mapping, and a second one after it.
        EXPECT_EQ(rig.calledRoutes(),
                  (Texts{"whois", "whois", "game", "api/mapping/add", "api/mapping/remove", "game"}));
        EXPECT_EQ(variablesOf(rig.network().requests()[2])["platform"], "android");
        EXPECT_EQ(rig.lastCall("game")["uid"], "9");
    }
}

TEST(SocialLogin, GetsANewAccountWhenThereIsNoGuest) {
    NetworkRig rig;
    ASSERT_TRUE(rig.connect("facebook") && rig.logIn());
    // Without a stored identity there is nothing to take over, so neither a second whois nor a
    // mapping appears, and no device identity is fetched for the purpose.
    EXPECT_EQ(rig.calledRoutes(), (Texts{"whois", "account/create", "game"}));
    EXPECT_EQ(rig.lastCall("account/create")["platformId"], "S1");
}

TEST(SocialLogin, TransfersTheGuestToAKnownAccountAndLogsInWhateverComesOfIt) {
    for (const Verdict& verdict : {json(ValueMap{}), status(500), silence()}) {
        NetworkRig rig;
        rig.storeIdentity();
        knowOnly(rig, "facebook");
        // The verdicts are a success, a server error and no answer at all. The login goes on in
        // each case, so a failed transfer cannot keep the player out.
        rig.reply("transfer", verdict);
        ASSERT_TRUE(rig.connect("facebook") && rig.logIn());

        EXPECT_EQ(rig.calledRoutes(), (Texts{"whois", "transfer", "game"}));
        // The social identity already has an account, so nothing is mapped. The request names the
        // two identities and carries neither a uid nor an account token.
        EXPECT_EQ(rig.lastCall("transfer"), Value(ValueMap{{"srcPlatform", "android"},
                                                           {"srcPlatformId", "D0"},
                                                           {"srcPlatformToken", "d0-key"},
                                                           {"targetPlatform", "facebook"},
                                                           {"targetPlatformId", "S1"},
                                                           {"targetPlatformToken", "s-key"}}));
        rig.center.send(DEVICE_ID_REQUEST);
        // Unlike after a mapping, the guest's identity stays stored and is merely idle.
        EXPECT_EQ(rig.tasks.last(DEVICE_ID_RESPONSE)["device_id"], "D0");
        EXPECT_EQ(rig.tasks.last(DEVICE_ID_RESPONSE)["status"], "idle");
    }
}

TEST(SocialLogin, LeavesTheGuestAloneWhenTheLookUpOrTheMappingFails) {
    for (const char* route : {"whois", "api/mapping/add"}) {
        for (const Verdict& verdict : {status(401), status(503), silence(), status(200, "<html>")}) {
            NetworkRig rig;
            ASSERT_TRUE(rig.logInAsGuest() && rig.connect("facebook"));
            // Scripted only after the guest's login, which calls whois as well.
            rig.reply(route, verdict);
            EXPECT_FALSE(rig.logIn());
            rig.step(3);
            EXPECT_EQ(rig.tasks.last(SERVER_LOG_OUT_RESPONSE), announcementOf(LogoutError::outOfSync()));
            // Nothing follows the failing route, so the guest's mapping is not removed and no game
            // login is tried. Even a 401 for the social identity leaves the stored device identity
            // alone.
            EXPECT_EQ(rig.calledRoutes().back(), route);
            EXPECT_EQ(rig.storedId(), "D1");
        }
    }
}

TEST(SocialLogin, EndsWhenTheGuestsMappingCannotBeRemovedInTime) {
    NetworkRig rig;
    // The addition has gone through by then, but the login waits for the removal as well and fails
    // when no answer comes.
    rig.reply("api/mapping/remove", silence());
    ASSERT_TRUE(rig.logInAsGuest() && rig.connect("facebook"));
    EXPECT_FALSE(rig.logIn());
}

TEST(SocialConnection, ShowsTheFormOnlyWhenAllowedAndNothingIsRemembered) {
    {
        NetworkRig rig;
        // The second argument forbids the form, so both attempts fail quietly. The SDK is started
        // only once for the two.
        EXPECT_FALSE(rig.connect("facebook", true));
        EXPECT_FALSE(rig.connect("facebook", true));
        EXPECT_EQ(rig.sdk->calls, Texts{"init"});

        // The error leads to a logout between the two forms, and init is not repeated.
        rig.sdk->form = SocialAnswer::failure(ValueMap{{"error", ValueMap{{"code", 190}}}});
        EXPECT_FALSE(rig.connect("facebook"));
        rig.sdk->form = ScriptedSdk::validLogin();
        EXPECT_TRUE(rig.connect("facebook"));
        EXPECT_EQ(rig.sdk->calls, (Texts{"init", "login", "logout", "login"}));
    }
    NetworkRig rig;
    // A remembered login is enough after init, so no form is shown although this call would allow
    // one.
    rig.sdk->remembered = ScriptedSdk::validLogin();
    EXPECT_TRUE(rig.connect("facebook"));
    EXPECT_EQ(rig.sdk->calls, Texts{"init"});
}

TEST(SocialConnection, LogsOutOfTheSdkAndTheWebSite) {
    NetworkRig rig;
    ASSERT_TRUE(rig.connect("facebook"));
    rig.center.send(PLATFORM_DISCONNECT, {{"service", "facebook"}});
    EXPECT_EQ(rig.await(PLATFORM_DISCONNECT_RESPONSE)["service"], "facebook");
    EXPECT_FALSE(rig.facade->isLoggedWith("facebook"));
    EXPECT_EQ(rig.sdk->calls.back(), "logout");
    // The web site is told as well, with the token of the login that is ending.
    EXPECT_EQ(rig.lastCall("social/logout.php"), Value(ValueMap{{"next", rig.serverUrl()}, {"access_token", "s-key"}}));
}

} // namespace
} // namespace vespry
