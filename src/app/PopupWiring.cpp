/*
 * Fills popup slots of `Factories` with callables, so wiring constructs no popup: one is made each
 * time a slot is called. The helpers differ in where a slot's arguments go, to the constructor or
 * to `build`.
 */
#include "app/PopupWiring.h"

#include "slots/flow/Factories.h"
#include "slots/popups/account/PopupMergeAccounts.h"
#include "slots/popups/account/PopupPreferences.h"
#include "slots/popups/bonus/PopupDailyBonus.h"
#include "slots/popups/bonus/PopupDailyBonusReminder.h"
#include "slots/popups/bonus/PopupDailyBonusSimple.h"
#include "slots/popups/notices/PopupCustomizer.h"
#include "slots/popups/notices/PopupHotJackpot.h"
#include "slots/popups/notices/PopupRateUs.h"
#include "slots/popups/rewards/PopupFreeSpins.h"
#include "slots/popups/rewards/PopupJackpot.h"
#include "slots/popups/rewards/PopupLevelUp.h"
#include "slots/popups/rewards/PopupMachineUnlocked.h"

namespace vespry {

namespace {

// Sets the message center before `build`, so a popup can already send while it is being built.
// `builtPopup` in Wiring.cpp does it the other way round, so the two are not interchangeable. The
// arguments here go to `build`.
template <class Popup, class... Arguments>
std::shared_ptr<CPopup> built(std::shared_ptr<Popup> popup, CMessageCenter* center, const Arguments&... arguments) {
    popup->setMessageCenter(center);
    popup->build(arguments...);
    return popup;
}

/// For a popup whose arguments all go to its constructor.
template <class Popup>
constexpr auto builds =
    [](CMessageCenter* center, const auto&... arguments) { return built(create<Popup>(arguments...), center); };

} // namespace

void wireGamePopups(Factories& factories) {
    // The generic lambda takes its argument types from the slot, so what the slot passes after the
    // center must fit the popup's constructor.
    factories.dailyBonusPopup = builds<PopupDailyBonus>;
    factories.dailyBonusSimplePopup = builds<PopupDailyBonusSimple>;
    factories.dailyBonusReminderPopup = builds<PopupDailyBonusReminder>;
    factories.levelUpPopup = builds<PopupLevelUp>;
    factories.machineUnlockedPopup = builds<PopupMachineUnlocked>;
    factories.jackpotPopup = builds<PopupJackpot>;
    factories.hotJackpotPopup = builds<PopupHotJackpot>;
    factories.rateUsPopup = builds<PopupRateUs>;
    factories.customizerPopup = builds<PopupCustomizer>;
    factories.preferencesPopup = builds<PopupPreferences>;
    // `builds` does not fit here, as the arguments are split: the skin goes to the constructor,
    // the rest to `build`.
    factories.freeSpinsPopup = [](CMessageCenter* center, const std::string& skin, const std::string& texture,
                                  int images, int freeSpins) {
        return built(create<PopupFreeSpins>(skin), center, texture, images, freeSpins);
    };
    // The accounts are needed by `build`, not by the constructor.
    factories.mergeAccountsPopup = [](CMessageCenter* center, const Value& accounts) {
        return built(create<PopupMergeAccounts>(), center, accounts);
    };
}

} // namespace vespry
