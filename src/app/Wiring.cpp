/*
 * Binds the slots of `Factories` to concrete classes, mostly as callables that create an object
 * when the game asks for one. `Config` is set first, because the address of the social graph is
 * put together from it during the wiring. The lambdas read `Config` and the start parameters only
 * when called, by which time the root has filled the latter. The outside services are all local
 * implementations here.
 */
#include "app/Wiring.h"

#include "app/PopupWiring.h"
#include "core/config/Config.h"
#include "core/config/StartParameters.h"
#include "core/config/VelumarConfiguration.h"
#include "core/net/CTapjoyManager.h"
#include "core/net/graph/SocialFacebook.h"
#include "core/purchases/CPurchaseService.h"
#include "platform/Runtime.h"
#include "services/adverts/LocalAdverts.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/notifications/LocalDeviceNotifications.h"
#include "services/offerwall/LocalOfferWall.h"
#include "services/social/LocalSocialSdk.h"
#include "services/store/LocalStore.h"
#include "slots/controls/SlotsMachineUISinglePlayerCompact.h"
#include "slots/controls/SlotsMachineUISinglePlayerCompactBetable.h"
#include "slots/effects/SlotsEffectsMng.h"
#include "slots/flow/Factories.h"
#include "slots/hud/HudBottomCompact.h"
#include "slots/hud/HudSPCompact.h"
#include "slots/hud/HudSPCompactBetable.h"
#include "slots/lobby/LoadingScreen.h"
#include "slots/lobby/LobbyCompact.h"
#include "slots/lobby/LoginScreen.h"
#include "slots/lobby/ScreenLockComponent.h"
#include "slots/lobby/SelectGameScreen.h"
#include "slots/lobby/WarningPopupController.h"
#include "slots/machine/SlotsMachineScreen.h"
#include "slots/minigames/narrative/MGNarrative.h"
#include "slots/minigames/parallax/MGHorizontalParallax.h"
#include "slots/minigames/parallax/MGParallax.h"
#include "slots/minigames/whacamole/MGWhacAMole.h"
#include "slots/online/BetableMngImpl.h"
#include "slots/online/OnlineConfig.h"
#include "slots/online/connector/ExternalConnectorOffline.h"
#include "slots/online/connector/ExternalConnectorOnline.h"
#include "slots/online/dialogs/SimulatedDialogs.h"
#include "slots/popups/PopupSocialConnect.h"
#include "slots/popups/PopupWarning.h"
#include "slots/reminders/DevicePushNotificationMngImpl.h"
#include "slots/reminders/SlotsIngameNotificationsMng.h"
#include "slots/shop/PopupShop.h"
#include "slots/shop/purchases/PurchaseServiceFactory.h"
#include "slots/shop/purchases/StoreCatalogue.h"
#include "slots/shop/scratchcards/PopupScratchcard.h"
#include "slots/social/PopupInviteFriends.h"
#include "slots/social/PopupProfile.h"
#include "slots/social/PopupSocial.h"
#include "slots/tracking/GameMetrics.h"
#include "slots/tutorial/Tutorial.h"
#include "slots/tutorial/TutorialActions.h"
#include "slots/tutorial/TutorialVisuals.h"

namespace vespry {

namespace {

/// For a popup that takes its arguments at construction, and the message center after its build.
template <class Popup, class... Arguments>
std::shared_ptr<Popup> builtPopup(CMessageCenter* center, Arguments... arguments) {
    // The arguments are for the constructor. The message center is still unset during `build`, so
    // a popup that sends while it is built needs the order used for `scratchcardPopup` instead.
    const auto popup = create<Popup>(arguments...);
    popup->build();
    popup->setMessageCenter(center);
    return popup;
}

} // namespace

void wireGame(Runtime& runtime) {
    // `Game` writes the debug flag, the master size and the resources queue into this
    // configuration later, from its constructor, so the reset has to happen before the game is
    // made.
    VelumarConfiguration::reset();
    // `startLocalServer` must have run by now: it puts the server's address and salt into the
    // settings that are read here.
    Config::configure(runtime.settings());
    Factories& factories = Factories::getInstance();

    // Online services
    factories.connectorOnline = [] {
        // Must stay inside the lambda: while wiring runs, the root has not yet filled
        // `flashVars()`. Each call makes a connector with its own social SDK and dialogs.
        return create<ExternalConnectorOnline>(
            flashVars(), std::make_shared<LocalSocialSdk>(Config::SERVER_URL, std::make_shared<SimulatedDialogs>()));
    };
    factories.connectorOffline = creates<ExternalConnectorOffline>;
    factories.betableMng = creates<BetableMngImpl>;
    factories.testInternetConnection = OnlineConfig::TEST_INTERNET_CONNECTION;
    factories.startOfferWall = [](const std::string& appId, const std::string& secret) {
        // The offer wall is handed over for good, so a new one is made for each start.
        CTapjoyManager::getInstance().StartTapjoy(std::make_unique<LocalOfferWall>(), appId, secret);
    };

    // Lobby and entry screens
    factories.loadingScreen = creates<LoadingScreen>;
    factories.loginScreen = creates<LoginScreen>;
    factories.selectGameScreen = creates<SelectGameScreen>;
    // The slots in `screens` name a role, and the class put in one decides the layout. This wiring
    // picks the compact variants, also for the HUDs and the controls below.
    factories.screens.SCREEN_LOBBY = creates<LobbyCompact>;
    factories.screenLock = creates<ScreenLockComponent>;
    factories.warningPopupController = creates<WarningPopupController>;
    // The class brings its own factory function, so that is stored instead of `creates`;
    // `tutorialVisuals` does the same.
    factories.warningPopup = PopupWarning::createFor;

    // Machine and effects
    factories.effectsMng = creates<SlotsEffectsMng>;
    factories.machineScreen = creates<SlotsMachineScreen>;
    // Minigames are found by text, so a key must match, letter for letter, the name that the
    // caller asks for. A new minigame needs an entry here.
    factories.minigames["narrative"] = creates<MGNarrative>;
    factories.minigames["parallax"] = creates<MGParallax>;
    factories.minigames["horizontal_parallax"] = creates<MGHorizontalParallax>;
    factories.minigames["whacamole"] = creates<MGWhacAMole>;

    // Controls and HUDs
    factories.screens.HUD_LOBBY = creates<HudBottomCompact>;
    factories.screens.HUD_SP = creates<HudSPCompact>;
    // The Betable variants are wired whatever `Config::USE_BETABLE` says, so the choice between
    // them and the plain ones falls to the code that uses the slots.
    factories.screens.HUD_SP_BETABLE = creates<HudSPCompactBetable>;
    factories.screens.SLOTS_UI_SINGLE_PLAYER = creates<SlotsMachineUISinglePlayerCompact>;
    factories.screens.SLOTS_UI_SINGLE_PLAYER_BETABLE = creates<SlotsMachineUISinglePlayerCompactBetable>;

    // Popups
    wireGamePopups(factories);

    // Shop
    factories.purchaseService = []() -> std::shared_ptr<CComponent> {
        // Chosen at each call and not during wiring. With server communication off, the store is
        // created with an empty address.
        const std::string storeUrl = Config::COMMUNICATION_WITH_SERVER ? Config::SERVER_URL : "";
        // The store gets the catalogue as a function, so it needs no link to the catalogue class
        // itself.
        return PurchaseServiceFactory::getPurchaseService(
            std::make_shared<LocalStore>(storeUrl, std::make_shared<SimulatedDialogs>(), StoreCatalogue::listingOf));
    };
    factories.scratchcardPopup = [](CMessageCenter* center) -> std::shared_ptr<CPopup> {
        // Its card sends through the message center from the build on.
        const auto popup = create<PopupScratchcard>();
        popup->setMessageCenter(center);
        popup->build();
        return popup;
    };
    // Stored as a plain function that takes just the center, because no further argument types are
    // named.
    factories.shopPopup = builtPopup<PopupShop>;

    // Friends and profile
    SocialFacebook::smGraphUrl = Config::SERVER_URL + "social/graph";
    // The extra `bool` of this slot has to be named; without it the instance would take only the
    // center. It ends up in the popup's constructor.
    factories.inviteFriendsPopup = builtPopup<PopupInviteFriends, bool>;
    factories.profilePopup = builtPopup<PopupProfile>;
    factories.socialPopup = builtPopup<PopupSocial>;
    factories.socialConnectPopup = builtPopup<PopupSocialConnect>;

    // Tutorial, notifications and tracking
    factories.tutorial.ACTION_DEMO = [](const std::string& entry) {
        // Each call makes a new action for the given entry. The demo is the one tutorial action
        // set here.
        return std::make_shared<TutorialActionMobileDemo>(entry);
    };
    factories.tutorialRunner = [](const std::string& group) { return std::make_shared<Tutorial>(group); };
    factories.tutorialVisuals = TutorialVisuals::createFor;
    factories.ingameNotificationsMng = creates<SlotsIngameNotificationsMng>;
    factories.devicePushNotificationMng = [] {
        // The manager owns its notification service through the `unique_ptr`, so a second manager
        // would get a separate one.
        return create<DevicePushNotificationMngImpl>(std::make_unique<LocalDeviceNotifications>());
    };
    // `Game::startMetrics` calls this during its `init` and gives the result its message center,
    // device and environment. Were the slot empty, it would skip the metrics.
    factories.metrics = [] { return std::make_shared<GameMetrics>(std::make_unique<LocalAnalytics>()); };

    // Adverts
    factories.adverts = [] { return std::make_shared<LocalAdverts>(); };
}

} // namespace vespry
