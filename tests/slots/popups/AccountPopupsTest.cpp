#include "PopupGame.h"
#include "base/Url.h"
#include "core/component/CComponentName.h"
#include "core/config/Config.h"
#include "core/config/StartParameters.h"
#include "core/display/widgets/CButtonExtended.h"
#include "core/display/widgets/CSlider.h"
#include "core/net/IExternalConnector.h"
#include "core/net/game/ServerEcho.h"
#include "core/net/platform/Platform.h"
#include "core/net/router/Network.h"
#include "core/sound/CSoundBox.h"
#include "platform/Runtime.h"
#include "server/http/Fault.h"
#include "services/social/LocalSocialSdk.h"
#include "services/store/LocalStore.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/online/connector/ExternalConnectorOnline.h"
#include "slots/online/dialogs/SimulatedDialogs.h"
#include "slots/online/network/LogoutError.h"
#include "slots/profile/Profile.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/SettingsDef.h"
#include "support/TempDirectory.h"
#include "support/game/Checkout.h"
#include "support/game/LobbyWalk.h"

#include <algorithm>
#include <functional>
#include <gmock/gmock.h>
#include <map>

namespace vespry {
namespace {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;

/// The lobby's preferences, opened and answered by touches.
class PreferencesGame : public PopupGame {
public:
    explicit PreferencesGame(GameOptions options, LobbyWalk::Account account = LobbyWalk::Account::GUEST)
        : PopupGame(LobbyWalk::skippingGreetings(std::move(options))) {
        LobbyWalk::logIn(*this, account);
        wait(1);
    }

    void openPreferences() {
        tap("btn_preferences");
        awaitOpen(SlotsComponentName::POPUP_PREFERENCES);
    }

    /// Through the confirmation and, for a connect, the account's own dialog.
    void confirmChange() {
        tapAndSettle("btn_fb_connect");
        tap("btn_common_l");
        if (!isSocial()) {
            waitFor("ServiceDialog");
            wait(1);
            tap("ServiceDialog/btn_accept");
        }
    }
    /// Longer than a change of account waits for the session that it leaves.
    static constexpr double CHANGE_SECONDS = ServerEcho::TIME_OUT / 1000.0 + DEFAULT_TIMEOUT_SECONDS;

    void awaitNewLobby(double seconds = DEFAULT_TIMEOUT_SECONDS) {
        waitForState(SlotsFlow::STATE_LOADING, seconds);
        waitForState(SlotsFlow::STATE_MENU);
        wait(1);
    }
    void changeAccount(double seconds = DEFAULT_TIMEOUT_SECONDS) {
        openPreferences();
        confirmChange();
        awaitNewLobby(seconds);
    }

    bool isSocial() const {
        return PersistenceFacade::getInstance().getExternalConnector()->isLoggedWith(Platform::FACEBOOK);
    }
    bool isLocked() const { return isShown(SlotsComponentName::SCREEN_LOCK); }
    /// Whether the device can get an account of its own. Once its own is deleted and it can't, a Disconnect leaves the
    /// game with no account at all.
    void reachDevice(bool reachable) {
        network().intercept([this, reachable](const HttpRequest& request) {
            const bool newDevice = request.url.find("generateid") != std::string::npos;
            return TestNetwork::Verdict{newDevice && !reachable ? HttpResponse::failure("refused")
                                                                : network().forward(request)};
        });
    }
    bool canChangeAccount() const { return get<CButtonExtended>("btn_fb_connect")->enabled(); }
    /// Music is the upper one.
    CSlider& musicSlider() const { return slider(0); }
    CSlider& soundSlider() const { return slider(1); }
    bool musicPlays() const { return component<CSoundBox>(CComponentName::SOUND_MNG).isMusicOn(); }

private:
    CSlider& slider(std::size_t index) const {
        auto knobs = findAll(std::string(SlotsComponentName::POPUP_PREFERENCES) + "/knob");
        std::ranges::sort(knobs, {}, [&](const DisplayObjectPtr& knob) { return pointOn(*knob).y; });
        return dynamic_cast<CSlider&>(*knobs.at(index)->parent());
    }
};

TEST(PreferencesPopup, MusicSwitchedOffStaysOffAfterARestart) {
    const TempDirectory data;
    const GameOptions options{.dataDir = data.path()};
    {
        PreferencesGame game(options);
        game.openPreferences();
        game.tap(*game.musicSlider().findByName<DisplayObject>("knob"));
        game.wait(PopupGame::EFFECT_SECONDS);
        EXPECT_EQ(game.tasks().last(SOUND_STATUS)["type"], CSoundBox::TYPE_MUSIC);
        EXPECT_EQ(game.tasks().last(SOUND_STATUS)["status"], "stop");
        EXPECT_FALSE(game.musicPlays());
        game.tapAndSettle("btn_back");
        EXPECT_FALSE(game.isShown(SlotsComponentName::POPUP_PREFERENCES));
        game.wait(2);
    }
    PreferencesGame game(options);
    EXPECT_FALSE(game.player().music());
    EXPECT_TRUE(game.player().sfx());
    EXPECT_FALSE(game.musicPlays());
    game.openPreferences();
    EXPECT_FALSE(game.musicSlider().getStatus());
    EXPECT_TRUE(game.soundSlider().getStatus());
}

TEST(PreferencesPopup, MusicSwitchedOffWhileAProfileIsOnItsWayStaysOff) {
    PreferencesGame game({});
    game.openPreferences();
    // The server reckons the profile before the switch, and answers it late.
    game.network().delayNextReply("/game", 4000);
    game.send(SERVER_PROFILE_REQUEST);
    game.wait(2.5);
    game.tap(*game.musicSlider().findByName<DisplayObject>("knob"));
    game.wait(8);

    EXPECT_FALSE(game.player().music());
    EXPECT_FALSE(game.musicSlider().getStatus());
    game.tapAndSettle("btn_back");
    game.openPreferences();
    EXPECT_FALSE(game.musicSlider().getStatus()) << "the popup shows the music on again";
}

TEST(PreferencesPopup, EachSwitchFlipsAtATapOnItsTrackAwayFromTheKnob) {
    PreferencesGame game({});
    game.openPreferences();
    const std::pair<CSlider*, int> switches[] = {{&game.musicSlider(), CSoundBox::TYPE_MUSIC},
                                                 {&game.soundSlider(), CSoundBox::TYPE_SFX}};
    for (const auto& [slider, type] : switches) {
        const Rect track = slider->findByName<DisplayObject>("track")->boundsIn(&game.stage());
        const auto knobObject = slider->findByName<DisplayObject>("knob");
        const Rect knob = knobObject->boundsIn(&game.stage());
        const bool knobOnRight = knob.center().x > track.center().x;
        const Point farEnd{knobOnRight ? track.x + knob.width / 2 : track.x + track.width - knob.width / 2,
                           track.center().y};
        const DisplayObject* hit = game.stage().hitTest(farEnd);
        ASSERT_TRUE(hit && hit->isWithin(slider));
        ASSERT_FALSE(hit->isWithin(knobObject.get()));

        const bool before = slider->getStatus();
        game.tasks().clear();
        game.tap(farEnd);
        game.wait(PopupGame::EFFECT_SECONDS);
        EXPECT_NE(slider->getStatus(), before) << "switch of sound type " << type;
        ASSERT_EQ(game.tasks().count(SOUND_STATUS), 1) << "switch of sound type " << type;
        EXPECT_EQ(game.tasks().last(SOUND_STATUS)["type"], type);
        EXPECT_EQ(game.tasks().last(SOUND_STATUS)["status"], before ? "stop" : "play");
    }
}

TEST(PreferencesPopup, ConnectsAndDisconnectsTheSocialAccountWithoutLosingProgress) {
    PreferencesGame game({.coins = 4321});
    game.openPreferences();
    EXPECT_EQ(game.text("btn_fb_connect"), "Connect");
    game.tapAndSettle("btn_fb_connect");
    EXPECT_FALSE(game.canChangeAccount());
    game.tapAndSettle("btn_close");
    EXPECT_TRUE(game.canChangeAccount());
    EXPECT_FALSE(game.isSocial());
    game.tapAndSettle("btn_back");

    game.changeAccount();
    EXPECT_TRUE(game.isSocial());
    EXPECT_FALSE(game.isLocked());
    EXPECT_EQ(game.player().getCoins(), 4321);
    game.openPreferences();
    EXPECT_EQ(game.text("btn_fb_connect"), "Disconnect");
    game.player().setCoins(5000);
    game.tapAndSettle("btn_back");
    game.wait(2);

    game.changeAccount();
    EXPECT_FALSE(game.isSocial());
    EXPECT_FALSE(game.isLocked());
    EXPECT_FALSE(game.isShown(SlotsComponentName::POPUP_PREFERENCES));
    EXPECT_EQ(game.player().getCoins(), 4321);
}

// What the device alone knows of a player stays with its account across changes of account. The other account's
// profile that comes while this one's player is shown, as a new login's does before its lobby is built, is not read
// into it: it once made the player that account's, and this account came back as a player new to the device.
TEST(PreferencesPopup, EachAccountKeepsItsOwnPlayerAcrossChangesOfAccount) {
    PreferencesGame game({}, LobbyWalk::Account::SOCIAL);
    const std::string social = game.player().getID();
    game.player().shownRateUsPopup = true;
    game.changeAccount();
    ASSERT_FALSE(game.isSocial());
    const std::string device = game.player().getID();
    ASSERT_NE(device, social);
    EXPECT_FALSE(game.player().shownRateUsPopup) << "that account's player is its own";
    game.changeAccount();
    ASSERT_TRUE(game.isSocial());
    const double coins = game.player().getCoins();

    game.send(SERVER_PROFILE_RECEIVED, {{"data", ValueMap{{"uid", device}, {"name", "Guest"}, {"coins", coins + 1}}}});
    game.wait(1);
    EXPECT_EQ(game.player().getID(), social);
    EXPECT_EQ(game.player().getCoins(), coins);
    EXPECT_TRUE(game.player().shownRateUsPopup) << "the social account's player came back";
    game.changeAccount();
    EXPECT_EQ(game.player().getID(), device);
    EXPECT_FALSE(game.player().shownRateUsPopup);
}

TEST(PreferencesPopup, ItsButtonsDoNothingWhileItCloses) {
    PreferencesGame game({});
    game.openPreferences();
    game.tap("btn_back");
    ASSERT_TRUE(game.isShown("btn_fb_connect")) << "it closes with an effect";
    // A change begun now would lock the screen for good: nothing would be left to hear its answer.
    game.tap("btn_fb_connect");
    game.wait(PopupGame::EFFECT_SECONDS);
    EXPECT_FALSE(game.isShown("btn_common_l"));
    EXPECT_FALSE(game.isShown(SlotsComponentName::POPUP_PREFERENCES));
    EXPECT_FALSE(game.isLocked());
}

TEST(PreferencesPopup, RestoreEndsInANewLobbyAndMoreGamesOpensThePartnersPage) {
    PreferencesGame game({});
    game.openPreferences();
    game.tapAndSettle("btn_social_l");
    EXPECT_THAT(game.desktop().openedAddresses, testing::ElementsAre(Config::TEVOLA_AD_URL));
    EXPECT_TRUE(game.isShown(SlotsComponentName::POPUP_PREFERENCES));

    game.tap("btn_skip_l");
    EXPECT_EQ(game.tasks().count(PURCHASE_SERVICE_RESTORE_PRODUCT_REQUEST), 1);
    EXPECT_TRUE(game.player().getFlag(Profile::FLAG_HAS_RESTORED_PURCHASES_THIS_SESSION));
    game.awaitNewLobby();
    EXPECT_FALSE(game.isLocked());
    EXPECT_FALSE(game.isShown(SlotsComponentName::POPUP_PREFERENCES));
    // The new lobby has a new profile, which has restored nothing yet.
    game.openPreferences();
    EXPECT_TRUE(game.get<CButtonExtended>("btn_skip_l")->enabled());
}

/// A social network whose logout fails while `refusing`.
class RefusingSdk final : public LocalSocialSdk {
public:
    using LocalSocialSdk::LocalSocialSdk;

    void logout(const Lifetime& owner, const std::string& returnUrl, Callback onAnswer) override {
        if (!refusing)
            return LocalSocialSdk::logout(owner, returnUrl, std::move(onAnswer));
        Runtime::current().timers().nextFrame(owner, [onAnswer] { onAnswer(SocialAnswer::failure()); });
    }

    bool refusing = true;
};

TEST(PreferencesPopup, AChangeThatNothingWouldAnswerGivesTheChoiceBack) {
    std::shared_ptr<RefusingSdk> sdk;
    PreferencesGame game({.coins = 777,
                          .prepare =
                              [&](GameDriver&) {
                                  Factories::getInstance().connectorOnline = [&sdk] {
                                      sdk = std::make_shared<RefusingSdk>(Config::SERVER_URL,
                                                                          std::make_shared<SimulatedDialogs>());
                                      return create<ExternalConnectorOnline>(flashVars(), sdk);
                                  };
                              }},
                         LobbyWalk::Account::SOCIAL);
    const auto disconnect = [&] {
        game.confirmChange();
        game.wait(1.5);
    };

    game.openPreferences();
    disconnect();
    EXPECT_FALSE(game.isLocked());
    EXPECT_TRUE(game.canChangeAccount());
    EXPECT_TRUE(game.isSocial());
    EXPECT_EQ(game.text("btn_fb_connect"), "Disconnect");

    // Without a device account to fall back on, the server is left but can't be entered again.
    sdk->refusing = false;
    game.send(DEVICE_ID_DELETE);
    game.tasks().clear();
    game.network().intercept([&](const HttpRequest& request) {
        const bool newDevice = request.url.find("generateid") != std::string::npos;
        return TestNetwork::Verdict{newDevice ? HttpResponse::failure("refused") : game.network().forward(request)};
    });
    game.wait(1);
    disconnect();
    EXPECT_FALSE(game.isLocked());
    EXPECT_TRUE(game.canChangeAccount());
    EXPECT_FALSE(game.isSocial());
    EXPECT_EQ(game.text("btn_fb_connect"), "Connect");
    EXPECT_EQ(game.tasks().count(SERVER_LOG_IN), 0);

    game.confirmChange();
    game.awaitNewLobby();
    EXPECT_TRUE(game.isSocial());
    EXPECT_FALSE(game.isLocked());
    EXPECT_EQ(game.player().getCoins(), 777);
}

TEST(PreferencesPopup, LeftWithoutAnyAccountItLogsInWithTheDevicesOnceClosed) {
    PreferencesGame game({.coins = 777}, LobbyWalk::Account::SOCIAL);
    game.send(DEVICE_ID_DELETE);
    game.reachDevice(false);
    game.wait(1);
    game.openPreferences();
    game.confirmChange();
    game.wait(1.5);
    ASSERT_TRUE(game.canChangeAccount());
    ASSERT_FALSE(game.isSocial());

    // Without an account the lobby could reach nothing: no machine would load, nor a new lobby.
    game.tapAndSettle("btn_back");
    game.awaitOpen("btn_large");
    EXPECT_FALSE(game.isLocked());
    game.reachDevice(true);
    game.tap("btn_large");
    game.awaitNewLobby();
    EXPECT_TRUE(PersistenceFacade::getInstance().getExternalConnector()->isLogged());
    EXPECT_FALSE(game.isLocked());
    game.enterMachine("000");
}

// A pack paid while the server could not verify it waits at the store. Left without an account, the game has nobody
// to verify it for, and the restore that the player asks for meanwhile must not wait for that: the screen would stay
// locked for good under the popup. The pack comes with the next login.
TEST(PreferencesPopup, ARestoreWithoutAnyAccountEndsAndItsPurchaseComesWithTheNextLogin) {
    PreferencesGame game({.coins = 777}, LobbyWalk::Account::SOCIAL);
    Checkout checkout(game);
    game.controls().addFault({.kind = server::Fault::HTTP_ERROR, .route = "api/android/verify"});
    checkout.store().script(LocalStore::Outcome::SUCCEED);
    checkout.buy("coins_1");
    checkout.waitForUnlock();
    ASSERT_EQ(checkout.store().unfinishedCount(), 1u);
    ASSERT_TRUE(game.controls().orders().empty());

    // The device's account is new, and the server that would make it is down.
    game.send(DEVICE_ID_DELETE);
    game.localServer().stopListening();
    game.openPreferences();
    game.confirmChange();
    game.wait(1.5);
    const IExternalConnector& connector = *PersistenceFacade::getInstance().getExternalConnector();
    ASSERT_FALSE(connector.isLogged());
    ASSERT_FALSE(game.isSocial());
    ASSERT_FALSE(game.isLocked());

    game.tasks().clear();
    game.tap("btn_skip_l");
    game.waitForTask(PURCHASE_SERVICE_RESTORE_PRODUCT_COMPLETE);
    game.wait(1);
    EXPECT_FALSE(game.isLocked());
    EXPECT_TRUE(game.isShown(SlotsComponentName::POPUP_PREFERENCES));
    EXPECT_TRUE(game.canChangeAccount());
    EXPECT_EQ(checkout.store().unfinishedCount(), 1u);

    // Closed, the popup logs in with the device's account, which the server makes once it is back.
    game.localServer().startListening();
    game.tapAndSettle("btn_back");
    game.awaitNewLobby();
    ASSERT_TRUE(connector.isLogged());
    ASSERT_TRUE(game.waitUntil([&] { return checkout.store().unfinishedCount() == 0; }, game.DEFAULT_TIMEOUT_SECONDS));
    const auto orders = game.controls().orders();
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].account, game.controls().currentAccount());
    EXPECT_TRUE(game.waitUntil([&] { return game.player().getCoins() == game.controls().player().coins; }, 5));
    EXPECT_GT(game.player().getCoins(), 777);
    EXPECT_FALSE(game.isLocked());
    EXPECT_FALSE(checkout.isLocked());
}

// The store may report a purchase again at any time, here an early unlock whose verification went unanswered; once
// credited, the lobby celebrates it and enters the machine. Leaving the lobby while the social account is being
// connected, from the HUD's offer or from the preferences, would take away the popup that waits for the new login,
// and the screen would stay locked for good.
TEST(AccountChange, AMachineUnlockedMeanwhileWaitsUntilTheNewLoginHasLiftedTheLock) {
    const std::string bought = "007";
    const std::map<std::string, std::function<void(PreferencesGame&)>> connects = {
        {"offer",
         [](PreferencesGame& game) {
             game.tap("btn_social");
             game.awaitOpen("SocialConnect");
             game.tap("btn_fb_connect");
         }},
        {"preferences",
         [](PreferencesGame& game) {
             game.openPreferences();
             game.tapAndSettle("btn_fb_connect");
             game.tap("btn_common_l");
         }},
    };
    for (const auto& [from, connect] : connects) {
        SCOPED_TRACE(from);
        PreferencesGame game({.coins = 777});
        Checkout checkout(game);
        game.controls().addFault({.kind = server::Fault::HTTP_ERROR, .route = "api/android/verify"});
        checkout.store().script(LocalStore::Outcome::SUCCEED);
        LobbyWalk::turnTo(game, bought);
        game.tap("btn_unlock");
        checkout.waitForUnlock();
        game.controls().clearFaults();
        ASSERT_TRUE(game.player().isMachineLocked(bought));

        connect(game);
        game.waitFor("ServiceDialog");
        ASSERT_TRUE(
            game.waitUntil([&] { return !game.player().isMachineLocked(bought); }, 2 * game.DEFAULT_TIMEOUT_SECONDS));
        game.wait(2);
        EXPECT_EQ(game.flow().state(), SlotsFlow::STATE_MENU);
        EXPECT_TRUE(game.isLocked());

        game.tap("ServiceDialog/btn_accept");
        game.awaitNewLobby();
        EXPECT_TRUE(game.isSocial());
        EXPECT_FALSE(game.isLocked());
        EXPECT_EQ(game.player().getCoins(), game.controls().player().coins);
        LobbyWalk::play(game, bought);
    }
}

// The store has been paid and the server has taken the order, but the change of account comes before the credit: the
// new account is told that another one has the receipt, which gets it at its next login. The store's purchase is done
// with, or the store would report it at every start.
TEST(AccountChange, APurchasePaidJustBeforeIsKeptForTheAccountThatPaidAndFinishedAtTheStore) {
    PreferencesGame game({.coins = 777}, LobbyWalk::Account::SOCIAL);
    Checkout checkout(game);
    const server::AccountId paying = game.controls().currentAccount();
    // The server cannot be asked at first, so the store reports the purchase again a little later, when nothing locks
    // the screen; then the first ask for the credit fails, and its resend gets no answer, so the change stops waiting
    // for it and goes on before the credit.
    game.controls().addFault({.kind = server::Fault::HTTP_ERROR, .route = "api/android/confirm"});
    game.controls().addFault({.kind = server::Fault::HTTP_ERROR, .route = "game", .action = "PendingTransaction"});
    int creditAsks = 0;
    game.network().intercept([&, payer = Url::Variables::value_type("uid", std::to_string(paying))](
                                 const HttpRequest& request) {
        const bool creditAsked = TestNetwork::carries(request, R"("PendingTransaction")") &&
                                 std::ranges::count(request.variables, payer) > 0 && !game.controls().orders().empty();
        if (creditAsked && creditAsks++ > 0)
            return TestNetwork::Verdict{std::nullopt};
        return TestNetwork::Verdict{game.network().forward(request)};
    });
    checkout.store().script(LocalStore::Outcome::SUCCEED);
    checkout.buy("coins_1");
    checkout.waitForUnlock();
    ASSERT_TRUE(game.waitUntil([&] { return !game.controls().orders().empty(); }, 2 * game.DEFAULT_TIMEOUT_SECONDS));
    game.changeAccount(PreferencesGame::CHANGE_SECONDS);
    ASSERT_NE(game.controls().currentAccount(), paying);
    const std::int64_t coins = game.controls().player().coins;

    // Long enough for the store to be asked again.
    game.wait(2 * game.DEFAULT_TIMEOUT_SECONDS);
    const auto orders = game.controls().orders();
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].account, paying);
    EXPECT_FALSE(orders[0].delivered);
    EXPECT_EQ(checkout.store().unfinishedCount(), 0u);
    EXPECT_EQ(game.controls().player().coins, coins);
    EXPECT_EQ(game.player().getCoins(), coins);
    EXPECT_FALSE(checkout.isLocked());
}

// What waits behind the lock holds back a change of screen, but not the player's wish to leave.
TEST(AccountChange, EscapeLeavesTheGameWhileTheLockWaitsForTheNewLogin) {
    PreferencesGame game({});
    game.tap("btn_social");
    game.awaitOpen("SocialConnect");
    game.tap("btn_fb_connect");
    game.waitFor("ServiceDialog");
    ASSERT_TRUE(game.isLocked());
    game.pressKey(KeyCode::BACK);
    game.step(3);
    EXPECT_EQ(game.runtime().exitStatus(), 0);
}

// The player leaves the network's login dialog for longer than the game waits before it asks "Still there?", and
// then accepts: waiting for the game behind its lock is no idleness, so nothing pauses the login that follows.
TEST(AccountChange, ALoginDialogLeftForLongConnectsOnceAccepted) {
    PreferencesGame game({});
    game.openPreferences();
    game.tapAndSettle("btn_fb_connect");
    game.tap("btn_common_l");
    game.waitFor("ServiceDialog");
    game.wait(PersistenceFacade::getInstance().getSettings()->getInactivityInterval() + 1);
    game.tap("ServiceDialog/btn_accept");
    game.awaitNewLobby();
    EXPECT_TRUE(game.isSocial());
    EXPECT_FALSE(game.isLocked());
    EXPECT_TRUE(game.canTap("btn_preferences"));
}

// The player disconnects the social account while the device's cannot be had, and so is left with none; closed, the
// preferences log in with the device's, which is slow to answer. Connecting the social account meanwhile, from the
// HUD's offer, logs the game out and in again: asked while the game was logged out already, the logout used to get
// no answer, and the offer waited behind the lock for good.
TEST(AccountChange, ConnectingWhileTheGameIsLoggedOutLogsInWithTheNewAccount) {
    PreferencesGame game({.coins = 777}, LobbyWalk::Account::SOCIAL);
    constexpr double SLOW_DEVICE_MS = 10000;
    game.send(DEVICE_ID_DELETE);
    game.network().intercept([&game](const HttpRequest& request) {
        if (request.url.find("generateid") != std::string::npos)
            return TestNetwork::Verdict{HttpResponse::failure("refused"), SLOW_DEVICE_MS};
        return TestNetwork::Verdict{game.network().forward(request)};
    });
    game.wait(1);
    game.openPreferences();
    game.confirmChange();
    ASSERT_TRUE(game.waitUntil([&] { return !game.isSocial() && !game.isLocked(); }, 2 * SLOW_DEVICE_MS / 1000));
    game.tapAndSettle("btn_back");
    ASSERT_FALSE(PersistenceFacade::getInstance().getExternalConnector()->isLogged());

    game.tap("btn_social");
    game.awaitOpen("SocialConnect");
    game.tap("btn_fb_connect");
    game.waitFor("ServiceDialog");
    game.wait(1);
    ASSERT_TRUE(game.isLocked());
    game.tap("ServiceDialog/btn_accept");
    ASSERT_TRUE(game.waitUntil([&] { return !game.isLocked(); }, SLOW_DEVICE_MS / 2000));
    EXPECT_TRUE(game.isSocial());
    EXPECT_TRUE(PersistenceFacade::getInstance().getExternalConnector()->isLogged());
    EXPECT_EQ(game.player().getCoins(), 777);
    game.wait(SLOW_DEVICE_MS / 1000);
    EXPECT_FALSE(game.isLocked()) << "the device's late refusal changes nothing";
    game.enterMachine("000");
}

// A request of the old session that fails after the logout tells its reason again: the logout is answered, but the
// player is not told twice, nor asked to update for it.
TEST(AccountChange, ALogoutAskedAgainWhileLoggedOutIsAnsweredWithoutASecondReason) {
    PreferencesGame game({});
    game.tasks().clear();
    game.send(SERVER_LOG_OUT, {{"type", Network::ERROR_LOGGED_OUT}, {"text", "The session has ended."}});
    game.wait(1);
    game.send(SERVER_LOG_OUT, {{"type", Network::ERROR_VERSION}, {"text", "Please update the game."}});
    game.wait(1);
    ASSERT_EQ(game.tasks().count(SERVER_LOG_OUT_RESPONSE), 2);
    const Value again = game.tasks().last(SERVER_LOG_OUT_RESPONSE);
    EXPECT_EQ(again["type"].toInt(), Network::ERROR_NONE);
    EXPECT_FALSE(again["text"].toOptionalText());
    EXPECT_FALSE(game.showsText("Please update the game."));
}

// The player disconnects the social account while the device's cannot be had, and so is left with none; closed, the
// preferences log in with the device's, which is slow to answer. Meanwhile a request of the old session fails. The
// device's answer is still heard: its account is logged in, or the player is told that it could not be had, and
// tries again; and Play, pressed while the login waits, does not load for ever.
TEST(AccountChange, TheDevicesSlowAnswerLogsInOrSaysWhyThoughTheOldSessionFailsMeanwhile) {
    constexpr double SLOW_DEVICE_MS = 10000;
    for (const bool deviceAnswers : {true, false}) {
        SCOPED_TRACE(deviceAnswers);
        PreferencesGame game({.coins = 777}, LobbyWalk::Account::SOCIAL);
        bool deviceReachable = false;
        double deviceDelayMs = 0;
        double sessionDelayMs = 0;
        game.network().intercept([&](const HttpRequest& request) {
            if (request.url.find("generateid") != std::string::npos)
                return TestNetwork::Verdict{deviceReachable ? game.network().forward(request)
                                                            : HttpResponse::failure("refused"),
                                            deviceDelayMs};
            const bool session = request.url.ends_with("/game");
            return TestNetwork::Verdict{game.network().forward(request), session ? sessionDelayMs : 0.0};
        });
        game.send(DEVICE_ID_DELETE);
        game.wait(1);

        // The old session's request is answered only once the preferences have closed, and it is told that the
        // session is over.
        sessionDelayMs = SLOW_DEVICE_MS / 2;
        game.controls().addFault({.kind = server::Fault::PROTOCOL_ERROR, .route = "game", .code = 1});
        game.send(SERVER_JACKPOT_REQUEST, {{"machine", "000"}});
        game.openPreferences();
        game.confirmChange();
        game.wait(1.5);
        ASSERT_FALSE(game.isSocial());
        deviceDelayMs = SLOW_DEVICE_MS;
        deviceReachable = deviceAnswers;
        game.tasks().clear();
        game.tapAndSettle("btn_back");
        ASSERT_FALSE(PersistenceFacade::getInstance().getExternalConnector()->isLogged());
        sessionDelayMs = 0;
        game.tap("btn_play");
        game.waitForState(SlotsFlow::STATE_LOADING);
        ASSERT_TRUE(game.waitUntil([&] { return game.tasks().count(SERVER_LOG_OUT) > 0; }, SLOW_DEVICE_MS / 1000));
        ASSERT_EQ(game.tasks().count(PLATFORM_CONNECT_RESPONSE), 0) << "the device is still to answer";
        deviceReachable = true;
        if (!deviceAnswers) {
            game.awaitOpen("btn_large");
            EXPECT_EQ(game.tasks().last(SERVER_LOG_OUT_RESPONSE)["text"], LogoutError::cannotConnect().text);
            game.tap("btn_large");
        }
        game.awaitNewLobby();
        EXPECT_TRUE(PersistenceFacade::getInstance().getExternalConnector()->isLogged());
        EXPECT_FALSE(game.isLocked());
        EXPECT_EQ(game.player().getCoins(), 777);
        game.enterMachine("000");
    }
}

// The player asks to connect the social account and leaves the network's dialog open; meanwhile the session fails,
// and the game logs in again with the device's account, which closes the preferences. Accepted only then, the dialog
// connects the social account beside the device's, and the preferences offer to disconnect it. The disconnect falls
// back on the device's account, connected already: asking for it again got no answer, and the lock stayed for good.
TEST(AccountChange, ASocialAccountConnectedAfterTheLoginDisconnectsBackToTheDevicesAccount) {
    PreferencesGame game({.coins = 777});
    game.openPreferences();
    game.tapAndSettle("btn_fb_connect");
    game.tap("btn_common_l");
    game.waitFor("ServiceDialog");
    game.controls().addFault({.kind = server::Fault::PROTOCOL_ERROR, .route = "game", .code = 1});
    game.send(SERVER_JACKPOT_REQUEST, {{"machine", "000"}});
    game.waitForState(SlotsFlow::STATE_LOADING);
    game.wait(1);
    game.tap("ServiceDialog/btn_accept");
    game.waitForState(SlotsFlow::STATE_MENU);
    game.wait(1);
    ASSERT_TRUE(game.isSocial());

    game.openPreferences();
    ASSERT_EQ(game.text("btn_fb_connect"), "Disconnect");
    game.confirmChange();
    game.awaitNewLobby();
    EXPECT_FALSE(game.isSocial());
    EXPECT_FALSE(game.isLocked());
    EXPECT_FALSE(game.isShown(SlotsComponentName::POPUP_PREFERENCES));
    EXPECT_EQ(game.player().getCoins(), 777);
    game.enterMachine("000");
}

/// Later than a whole change of account takes, from the confirmation to the new login.
constexpr double LATE_ANSWER_MS = 6000;

/// Reads the profile, whose answer comes late: whatever the player does meanwhile waits in the session behind it.
void readProfileLate(GameDriver& game) {
    game.network().delayNextReply("/game", LATE_ANSWER_MS);
    game.send(SERVER_PROFILE_REQUEST);
    game.wait(1);
}

// The player switches the music off while the session waits for a late answer, and then changes the account. The
// login that follows replaces the session, which sends nothing more once replaced: the switch must have reached the
// server before, for the account on which it was switched.
TEST(AccountChange, ASwitchThatWaitsBehindALateAnswerReachesTheServerBeforeTheNewLogin) {
    for (const auto account : {LobbyWalk::Account::GUEST, LobbyWalk::Account::SOCIAL}) {
        const bool connects = account == LobbyWalk::Account::GUEST;
        SCOPED_TRACE(connects ? "connect" : "disconnect");
        PreferencesGame game({}, account);
        const server::AccountId switchedOn = game.controls().currentAccount();
        ASSERT_TRUE(game.controls().player(switchedOn).music);
        game.openPreferences();
        readProfileLate(game);
        game.tap(*game.musicSlider().findByName<DisplayObject>("knob"));
        game.wait(PopupGame::EFFECT_SECONDS);
        game.confirmChange();
        game.awaitNewLobby();

        ASSERT_EQ(game.isSocial(), connects);
        EXPECT_FALSE(game.isLocked());
        EXPECT_FALSE(game.controls().player(switchedOn).music);
        // A guest who connects a social account new to the game keeps the account, and with it the switch.
        if (connects) {
            EXPECT_FALSE(game.player().music());
            EXPECT_FALSE(game.musicPlays()) << "the new login switched the music on again";
        }
        EXPECT_EQ(game.player().music(), game.controls().player().music);
    }
}

// The same for a bonus collected from the lobby's daily popup just before the player connects from the HUD's offer:
// the collect waited behind the late answer, and the new login's lobby offered the bonus again and took its coins.
TEST(AccountChange, ABonusCollectedBehindALateAnswerStaysCollectedAfterTheConnect) {
    const std::string bonus = SlotsComponentName::POPUP_DAILY_BONUS;
    PopupGame game({.level = 2, .editPlayer = [](server::Player& player) { player.bonusCollectedAt.reset(); }});
    LobbyWalk::logIn(game);
    game.awaitOpen(bonus);
    const std::int64_t before = game.controls().player().coins;
    readProfileLate(game);
    game.tapAndSettle(bonus + "/btn_large");
    const double collected = game.tasks().last(PROFILE_COLLECT_BONUS_COLLECT)["collectedAmount"].toNumber();
    ASSERT_GT(collected, 0);

    game.tap("btn_social");
    game.awaitOpen("SocialConnect");
    game.tap("btn_fb_connect");
    game.waitFor("ServiceDialog");
    game.wait(1);
    game.tap("ServiceDialog/btn_accept");
    game.waitForState(SlotsFlow::STATE_LOADING);
    game.waitForState(SlotsFlow::STATE_MENU);
    game.wait(PopupGame::EFFECT_SECONDS);

    ASSERT_TRUE(PersistenceFacade::getInstance().getExternalConnector()->isLoggedWith(Platform::FACEBOOK));
    EXPECT_FALSE(game.isShown(SlotsComponentName::SCREEN_LOCK));
    EXPECT_EQ(game.controls().player().coins, before + collected);
    EXPECT_EQ(game.player().getCoins(), before + collected);
    EXPECT_GT(game.player().getCollectBonusCompleteCountdown(), 0) << "the bonus is offered again";
    EXPECT_FALSE(game.isShown(bonus));
}

/// A social player whose device can't get an account of its own switches the music off while the session waits for a
/// late answer, and disconnects: the game is left with no account, and the choice is given back at once. The login
/// that follows falls back on the device's account, when the preferences close, and replaces the session.
void switchAndDisconnectToNoAccount(PreferencesGame& game) {
    game.send(DEVICE_ID_DELETE);
    game.reachDevice(false);
    game.wait(1);
    game.openPreferences();
    readProfileLate(game);
    game.tap(*game.musicSlider().findByName<DisplayObject>("knob"));
    game.wait(PopupGame::EFFECT_SECONDS);
    game.confirmChange();
    game.wait(1.5);
    ASSERT_TRUE(game.canChangeAccount());
    ASSERT_FALSE(game.isSocial());
}

// The switch must have reached the server before that login, for the social account, whether the device can be had
// when the preferences close or only at Reload.
TEST(AccountChange, ASwitchBehindALateAnswerReachesTheServerThoughTheDisconnectLeavesNoAccount) {
    for (const bool reachableAtClose : {true, false}) {
        SCOPED_TRACE(reachableAtClose ? "closed" : "reloaded");
        PreferencesGame game({}, LobbyWalk::Account::SOCIAL);
        const server::AccountId switchedOn = game.controls().currentAccount();
        switchAndDisconnectToNoAccount(game);

        game.reachDevice(reachableAtClose);
        game.tapAndSettle("btn_back");
        if (!reachableAtClose) {
            game.awaitOpen("btn_large");
            game.reachDevice(true);
            game.tap("btn_large");
        }
        game.awaitNewLobby();
        EXPECT_FALSE(game.isLocked());
        EXPECT_FALSE(game.controls().player(switchedOn).music);
        EXPECT_EQ(game.player().music(), game.controls().player().music);
        game.enterMachine("000");
    }
}

// The late answer tells that the server has ended the session that the player left, while the login waits for it: that
// is no news, and the login goes on, with no Reload to ask for.
TEST(AccountChange, ASessionLeftThatTheServerEndsWhileALoginWaitsForItIsNoNews) {
    PreferencesGame game({}, LobbyWalk::Account::SOCIAL);
    game.controls().addFault({.kind = server::Fault::PROTOCOL_ERROR, .route = "game", .code = 1});
    switchAndDisconnectToNoAccount(game);
    game.reachDevice(true);
    game.tapAndSettle("btn_back");
    game.awaitNewLobby();
    EXPECT_FALSE(game.isShown("btn_large"));
    EXPECT_FALSE(game.isLocked());
    EXPECT_EQ(game.player().music(), game.controls().player().music);
    game.enterMachine("000");
}

// The late answer tells that the server has ended the session: nothing more can be sent, so the change goes on with
// the social account at once, and the reason is not left on the screen over the new lobby.
TEST(AccountChange, ASessionThatTheServerEndsWhileItIsWaitedForLetsTheChangeGoOn) {
    PreferencesGame game({.coins = 777});
    game.openPreferences();
    game.controls().addFault({.kind = server::Fault::PROTOCOL_ERROR, .route = "game", .code = 1});
    readProfileLate(game);
    game.tasks().clear();
    game.confirmChange();
    game.wait(LATE_ANSWER_MS / 1000 / 2);
    ASSERT_EQ(game.tasks().count(SERVER_LOG_IN), 0) << "the session was not waited for";
    game.awaitNewLobby();
    const auto endedByTheServer = [](const Value& logout) { return logout["text"] == LogoutError::outOfSync().text; };
    ASSERT_TRUE(std::ranges::any_of(game.tasks().payloads(SERVER_LOG_OUT_RESPONSE), endedByTheServer));
    EXPECT_TRUE(game.isSocial());
    EXPECT_FALSE(game.isLocked());
    EXPECT_FALSE(game.isShown("btn_large")) << "the old session's end is told over the new lobby";
    EXPECT_EQ(game.player().getCoins(), 777);
    game.enterMachine("000");
}

// An answer of the old session that never comes holds the change only as long as the network waits for any answer:
// then the new login goes on, and the screen is given back. What the session held behind it is lost.
TEST(AccountChange, AnAnswerThatNeverComesHoldsTheChangeOnlyUntilTheNetworkGivesUpOnIt) {
    PreferencesGame game({});
    // Nothing of the session is answered any more, until the next login.
    bool silent = false;
    game.network().intercept([&](const HttpRequest& request) {
        silent = silent && !TestNetwork::carries(request, R"("cmd":"login")");
        if (silent && request.url.ends_with("/game"))
            return TestNetwork::Verdict{std::nullopt};
        return TestNetwork::Verdict{game.network().forward(request)};
    });
    game.openPreferences();
    silent = true;
    game.send(SERVER_PROFILE_REQUEST);
    game.wait(1);
    game.tap(*game.musicSlider().findByName<DisplayObject>("knob"));
    game.wait(PopupGame::EFFECT_SECONDS);
    game.confirmChange();

    const double limitSeconds = ServerEcho::TIME_OUT / 1000.0;
    game.wait(limitSeconds / 2);
    EXPECT_TRUE(game.isLocked());
    EXPECT_EQ(game.tasks().count(SERVER_LOG_OUT), 0) << "the change went on at once";
    game.awaitNewLobby(PreferencesGame::CHANGE_SECONDS);
    EXPECT_TRUE(game.isSocial());
    EXPECT_FALSE(game.isLocked());
    EXPECT_EQ(game.player().music(), game.controls().player().music);
    game.enterMachine("000");
}

} // namespace
} // namespace vespry
