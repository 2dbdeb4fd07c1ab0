#pragma once

#include "base/OrderedMap.h"
#include "base/Singleton.h"
#include "base/Value.h"
#include "slots/flow/ScreenConfig.h"
#include "slots/flow/TutorialConfig.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vespry {

class Adverts;
class CMessageCenter;
class CPopup;
class CTabbedPopup;
class IMetricsRouter;
class ITutorial;
class ITutorialVisuals;
class PKCustomizerPopupDef;
class Sprite;

/// The content of a warning popup that has one button and no close button. The flow sets its title and effects.
struct WarningContent {
    std::string text;
    /// A picture of the popups group.
    std::string icon;
    std::string buttonLabel;
    std::function<void(CPopup&)> onAccept;
    /// These run when the open and close animations are over; they may be empty.
    std::function<void()> onOpened;
    std::function<void()> onClosed;
};

/// Everything that the flow makes or calls in the game's features, so that it includes none of them. `wireGame` fills
/// it before the game starts and a test may replace any entry. What is left empty is skipped.
class Factories : public Singleton<Factories> {
public:
    template <class... Arguments>
    using PopupFactory = std::function<std::shared_ptr<CPopup>(CMessageCenter*, Arguments...)>;

    // Components that last the whole run. Each must bear the name that the flow enables it by.
    ComponentFactory ingameNotificationsMng;
    ComponentFactory devicePushNotificationMng;
    ComponentFactory effectsMng;
    /// Also an IRealMoneyService.
    ComponentFactory betableMng;
    ComponentFactory screenLock;
    ComponentFactory warningPopupController;
    ComponentFactory purchaseService;
    /// Each is also an IExternalConnector.
    ComponentFactory connectorOnline;
    ComponentFactory connectorOffline;
    std::function<std::shared_ptr<IMetricsRouter>()> metrics;

    // Screens
    /// `skin` is a machine's asset group. The screen calls `onBegin` when it begins, which starts the builder.
    std::function<std::shared_ptr<CComponent>(std::optional<std::string> skin, std::function<void()> onBegin,
                                              bool useLogo)>
        loadingScreen;
    ComponentFactory loginScreen;
    ComponentFactory selectGameScreen;
    ComponentFactory machineScreen;
    ScreenConfig screens;

    // The tutorial, in the lobby and on the machine
    TutorialConfig tutorial;
    std::function<std::shared_ptr<ITutorial>(const std::string& group)> tutorialRunner;
    /// Handed over with the message center, and built on the screen's canvas.
    std::function<std::shared_ptr<ITutorialVisuals>(CMessageCenter*, const std::shared_ptr<Sprite>& canvas)>
        tutorialVisuals;

    // The lobby's popups, handed over built and with the message center
    PopupFactory<> dailyBonusPopup;
    /// Where there is no social platform.
    PopupFactory<> dailyBonusSimplePopup;
    PopupFactory<> scratchcardPopup;
    PopupFactory<const std::shared_ptr<PKCustomizerPopupDef>&> customizerPopup;
    PopupFactory<const std::string& /*machineSku*/, double /*amount*/> hotJackpotPopup;

    // What a machine's screen makes
    /// By the machine's mini-game type: "narrative", "parallax", "horizontal_parallax" or "whacamole".
    OrderedMap<ComponentFactory> minigames;
    PopupFactory<const std::string& /*skin*/, const std::string& /*texture*/, int /*images*/, int /*freeSpins*/>
        freeSpinsPopup;
    PopupFactory<> rateUsPopup;
    /// Also an IJackpotPopup.
    PopupFactory<> jackpotPopup;
    PopupFactory<> dailyBonusReminderPopup;

    // Popups, handed over built and with the message center. The flow places and queues them.
    PopupFactory<const WarningContent&> warningPopup;
    PopupFactory<const Value& /*accounts*/> mergeAccountsPopup;
    PopupFactory<> levelUpPopup;
    PopupFactory<> machineUnlockedPopup;
    PopupFactory<bool /*inactivityMode*/> inviteFriendsPopup;

    // The HUDs' popups, handed over built and with the message center. The HUD picks the tab, and places, queues and
    // destroys them.
    using TabbedPopupFactory = std::function<std::shared_ptr<CTabbedPopup>(CMessageCenter*)>;
    TabbedPopupFactory shopPopup;
    TabbedPopupFactory socialPopup;
    TabbedPopupFactory profilePopup;
    PopupFactory<const std::string& /*layout*/> preferencesPopup;
    PopupFactory<> socialConnectPopup;

    // Outside services
    std::function<std::shared_ptr<Adverts>()> adverts;
    std::function<void(const std::string& appId, const std::string& secret)> startOfferWall;
    std::function<void(std::function<void(bool connected)>)> testInternetConnection;

private:
    friend class Singleton<Factories>;
    Factories() = default;
};

/// For a factory that is only a constructor call: `factories.loginScreen = creates<LoginScreen>;`
template <class T>
inline constexpr auto creates =
    [](auto&&... arguments) { return create<T>(std::forward<decltype(arguments)>(arguments)...); };

} // namespace vespry
