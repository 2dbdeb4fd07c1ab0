/*
 * Starts a GameDriver whose factories produce stubs and whose HTTP requests get a canned answer.
 * withStubs() wraps the options' prepare hook, so the factories are replaced when the driver runs
 * that hook. The stubs write what they were asked for into the StubLog base, which tests read
 * through the game object.
 */
#include "support/game/StubGame.h"

#include "core/config/Config.h"
#include "slots/flow/IRealMoneyService.h"
#include "slots/flow/SlotsComponentName.h"

#include <utility>

namespace vespry {

using namespace SlotsComponentName;

namespace {

class StubRealMoney : public StubComponent, public IRealMoneyService {
public:
    StubRealMoney() : StubComponent(BETABLE_MNG) {}
    bool checkIsApplicableForBetable() const override { return Config::USE_BETABLE; }
};

// Passes the end of the opening and closing animations on to the warning's callbacks, if it has
// them.
class StubPopup : public CPopup {
public:
    explicit StubPopup(WarningContent content) : CPopup(LAYOUT_SMALL), mContent(std::move(content)) {}

protected:
    void extendedOpenPostAnimation() override {
        if (mContent.onOpened)
            mContent.onOpened();
    }
    void extendedClosePostAnimation() override {
        if (mContent.onClosed)
            mContent.onClosed();
    }

private:
    WarningContent mContent;
};

void stubScreens(Factories& factories, StubLog& log) {
    // The factories keep a reference to the log, so it must outlive them. Each call makes a new
    // component that writes to the shared journal.
    const auto stub = [&log](const char* name) {
        return [&log, name] { return create<StubComponent>(name, &log.journal); };
    };
    // All three HUD bindings create a component of the same name; only log.hud tells which one was
    // used last. The inner lambda copies stub because it outlives this function.
    const auto hud = [&log, stub](const char* binding) {
        return [&log, stub, binding] {
            log.hud = binding;
            return stub(HUD)();
        };
    };
    factories.loginScreen = stub(LOGIN_SCREEN);
    factories.selectGameScreen = stub(SELECT_GAME_SCREEN);
    factories.machineScreen = stub(SLOT_MACHINE_SCREEN);
    factories.screens = {stub(LOBBY_SCREEN), hud("lobby"), hud("machine"), hud("real money")};
    factories.loadingScreen = [&log](std::optional<std::string> skin, std::function<void()> onBegin, bool) {
        log.loadingSkins.push_back(std::move(skin));
        // Created without a journal: this screen leaves its mark in loadingSkins, not among the
        // journal's steps.
        auto screen = create<StubComponent>(LOADING_SCREEN);
        screen->onBegin = std::move(onBegin);
        return screen;
    };
}

void stubPopups(Factories& factories, StubLog& log) {
    const auto make = [&log](CMessageCenter* center, const std::string& kind, const WarningContent& content) {
        const auto popup = create<StubPopup>(content);
        popup->finishBuild();
        popup->setMessageCenter(center);
        // The log shares ownership, so a popup stays available to the test after the game has
        // dropped it.
        log.popups.push_back({kind, popup, content});
        return popup;
    };
    const auto plain = [make](const char* kind) {
        // Accepts whatever arguments follow the message center, so one stub fits factories with
        // different signatures. The content is empty, hence no callbacks.
        return [make, kind](CMessageCenter* center, const auto&...) { return make(center, kind, {}); };
    };
    factories.warningPopup = [make](CMessageCenter* center, const WarningContent& content) {
        return make(center, content.icon, content);
    };
    factories.mergeAccountsPopup = plain("mergeAccounts");
    factories.levelUpPopup = plain("levelUp");
    factories.machineUnlockedPopup = plain("machineUnlocked");
    factories.inviteFriendsPopup = plain("inviteFriends");
}

GameOptions withStubs(GameOptions options, StubLog& log) {
    options.server = "http://127.0.0.1:1/vespry/";
    // The capture takes the caller's hook before the assignment overwrites it; otherwise it would
    // be lost.
    options.prepare = [&log, prepare = options.prepare](GameDriver& game) {
        Factories& factories = Factories::getInstance();
        factories.ingameNotificationsMng = factories.devicePushNotificationMng = factories.effectsMng = nullptr;
        factories.screenLock = factories.warningPopupController = factories.purchaseService = nullptr;
        factories.metrics = nullptr;
        factories.betableMng = creates<StubRealMoney>;
        factories.connectorOnline = factories.connectorOffline = creates<StubConnector>;
        stubScreens(factories, log);
        stubPopups(factories, log);
        game.network().intercept(
            [](const HttpRequest&) { return TestNetwork::Verdict{HttpResponse::answer(200, "[]")}; });
        if (prepare)
            prepare(game);
    };
    return options;
}

} // namespace

StubGame::StubGame(GameOptions options) : GameDriver(withStubs(std::move(options), *this)) {}

StubGame::~StubGame() {
    // They hold textures, which must go before the engine.
    popups.clear();
}

StubConnector& StubGame::connector() const {
    return component<StubConnector>(EXTERNAL_CONNECTOR_ONLINE);
}

void StubGame::acceptWarning() {
    // Needs at least one popup in the log. The record is copied because accepting may open another
    // popup, and the growing list would invalidate a reference.
    const Popup newest = popups.back();
    newest.content.onAccept(*newest.popup);
}

} // namespace vespry
