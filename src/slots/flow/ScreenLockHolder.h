#pragma once

#include "core/notification/TaskSender.h"
#include "slots/notification/SlotsNotificationTask.h"

#include <string_view>

/// Who waits behind the screen lock. `SCREEN_LOCK_SHOW` and `SCREEN_LOCK_HIDE` name their holder under `KEY`, and the
/// lock stays up while any holder waits: what one holder shows, only its own end lifts. So the late answer of a
/// request, as of an account that the player has left, cannot lift the lock of a change of account still under way. A
/// task that names no holder stands for a holder of its own.
///
///     ScreenLockHolder::show(*this, ScreenLockHolder::SOCIAL);
namespace vespry::ScreenLockHolder {

inline constexpr char KEY[] = "holder";

/// A change of account, from its confirmation to the answer of the new login.
inline constexpr char ACCOUNT_CHANGE[] = "accountChange";
/// The login again that Reload asks for, until it is answered.
inline constexpr char RELOAD[] = "reload";
/// The store's restore of purchases, until it is complete.
inline constexpr char RESTORE[] = "restorePurchases";
/// A request of the social popups, which the network ends, whatever its answer.
inline constexpr char SOCIAL[] = "social";
/// For `SCREEN_LOCK_HIDE` only: every holder, as when the session is lost and the player must reach its popup.
inline constexpr char EVERY[] = "every";

inline void show(TaskSender& sender, std::string_view holder) {
    sender.send(SlotsNotificationTask::SCREEN_LOCK_SHOW, {{KEY, holder}});
}

inline void hide(TaskSender& sender, std::string_view holder) {
    sender.send(SlotsNotificationTask::SCREEN_LOCK_HIDE, {{KEY, holder}});
}

} // namespace vespry::ScreenLockHolder
