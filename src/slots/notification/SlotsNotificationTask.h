/*
 * Keeps the game's tasks in a single list macro that applies whatever macro it is given to each
 * pair of constant name and text. The header expands it once to define the constants, and the
 * source file expands it again to build the array behind all(), so a new row reaches both and the
 * two cannot drift apart. The macro has to stay defined after this header for that second
 * expansion. Every row but the last ends in a backslash, and notes between rows must be block
 * comments: the rows join into one line, where a line comment would swallow the rest.
 */
#pragma once

#include "core/notification/CNotificationTask.h"

#include <optional>
#include <span>
#include <string_view>

// clang-format off
#define VESPRY_GAME_TASKS(TASK) \
    /* Tutorial actions */ \
    TASK(ACTION_LOCK_UI, "lockUI") \
    TASK(ACTION_UNLOCK_UI, "unlockUI") \
    TASK(ACTION_SHOW_ELEMENT, "showElement") \
    TASK(ACTION_BRING_ELEMENT_ON_TOP, "bringElementOnTop") \
    TASK(ACTION_SCALE_ELEMENT, "actionScaleElement") \
    TASK(ACTION_GRAY_FILTER, "grayFilter") \
    TASK(ACTION_TUTORIAL_ARROW, "actionTutorialArrow") \
    TASK(ACTION_TUTORIAL_CIRCLE, "tutorialCircle") \
    TASK(ACTION_TUTORIAL_SQUARE, "tutorialSquare") \
    TASK(ACTION_TUTORIAL_GLOW, "tutorialGlow") \
    TASK(ACTION_WELCOME_MESSAGE, "actionWelcomeMessage") \
    TASK(ACTION_DISABLE_LOBBY_SCROLL, "disableLobbyScroll") \
    TASK(ACTION_LOBBY_LOCK_MACHINES, "lobbyLockMachines") \
    TASK(ACTION_SCROLL_DEMO, "scrollDemo") \
    TASK(ACTION_SPIN_DEMO, "spinDemo") \
    TASK(ACTION_DISABLE_CELEBRATIONS, "disableCelebrations") \
    TASK(ACTION_SET_TUTORIAL_MODE, "tutorialMode") \
    TASK(ACTION_SET_POWERUP_LEVEL, "powerupLevel") \
    TASK(ACTION_SET_REMAINING_POWERUP_SPINS, "actionSetRemainingPowerupSpins") \
    TASK(ACTION_OPEN_POPUP_MACHINES, "actionOpenPopupMachines") \
    TASK(TUTORIAL_END, "tutorialCompleted") \
    /* Tutorial conditions only */ \
    TASK(GAME_START, "gameStart") \
    TASK(TUTORIAL_CONDITION_LOBBY_CHANGE_STATE, "tutorialConditionLobbyChangeState") \
    TASK(LOBBY_MACHINE_SCROLLED, "lobbyMachineScrolled") \
    /* Flow, screens and HUD */ \
    TASK(ACTION_OPEN_POPUP_INVITE_FRIENDS, "actionOpenPopupInviteFriends") \
    TASK(FLOW_GO_TO_MACHINE, "flowGoToMachine") \
    TASK(FLOW_SELECT_SERVICE, "flowSelectService") \
    TASK(SCREEN_LOCK_SHOW, "screenLockShow") \
    TASK(SCREEN_LOCK_HIDE, "screenLockHide") \
    TASK(LOBBY_SHOW_DAILY_POPUP, "lobbyShowDailyPopup") \
    TASK(OPEN_SHOP, "openShop") \
    TASK(OPEN_POWERUP_INFO, "openPowerupInfo") \
    TASK(OPEN_AUTOSPIN_WARNING, "openAutospinWarning") \
    TASK(SHOP_HIGHLIGHT_FREE_POWERUP, "shopHighlightFreePowerup") \
    TASK(UPDATE_HUD, "updateHud") \
    TASK(UPDATED_HUD_VALUES, "updatedHudValues") \
    TASK(BUILD_FRIENDS_BAR, "buildFriendsBar") \
    TASK(UPDATE_FRIEND_CONTAINERS, "updateFriendContainers") \
    /* Machine and spins */ \
    TASK(SPIN_START, "spinStart") \
    TASK(SPIN_RETRY, "spinRetry") \
    TASK(SPIN_ZERO, "spinZero") \
    TASK(SPIN_CREATED, "spinCreated") \
    TASK(SPIN_END, "spinEnd") \
    TASK(SPIN_END_JACKPOT, "spinEndJackpot") \
    TASK(SPIN_SCORE_FIVE_IN_A_ROW, "spinScoreFiveInARow") \
    TASK(RUN_REELS, "runReels") \
    TASK(SET_MACHINE_READY, "setMachineReady") \
    TASK(CHANGE_LINES, "changeLines") \
    TASK(DRAW_LINES, "drawLines") \
    TASK(ENABLE_UI, "enableUi") \
    TASK(DISABLE_UI, "disableUi") \
    TASK(UPDATE_UI, "updateUi") \
    TASK(FREE_SPIN_END, "freeSpinEnd") \
    TASK(AUTO_SPIN_STARTED, "autoSpinStarted") \
    TASK(AUTO_SPIN_ENDED, "autoSpinEnded") \
    /* Power-ups */ \
    TASK(POWERUP_USE, "powerupUse") \
    TASK(POWERUP_CONFIRM, "powerupConfirm") \
    TASK(POWERUP_CANCEL, "powerupCancel") \
    TASK(POWERUP_END, "powerupEnd") \
    TASK(POWERUP_ACTIVATE, "powerupActivate") \
    TASK(POWERDOWN_USE, "powerdownUse") \
    TASK(POWERDOWN_CONFIRM, "powerdownConfirm") \
    /* Mini-games */ \
    TASK(MINIGAME_START, "minigameStart") \
    TASK(MINIGAME_BEGIN, "minigameBegin") \
    TASK(MINIGAME_CLICK, "minigameClick") \
    TASK(MINIGAME_END, "minigameEnd") \
    TASK(MG_WHACAMOLE_ITEM_STATE_CHANGE, "mgWhacamoleItemStateChange") \
    /* Effects */ \
    TASK(EFFECT_FULL_SCREEN, "effectFullScreen") \
    TASK(EFFECT_GOING_UP_FEEDBACK, "effectGoingUpFeedback") \
    TASK(EFFECT_PARTICLE_SYSTEM, "effectParticleSystem") \
    TASK(EFFECT_PARTICLE_SYSTEM_STOP, "effectParticleSystemStop") \
    TASK(EFFECT_TEXTURE, "effectTexture") \
    /* Profile */ \
    TASK(PROFILE_FLAG_CHANGE, "profileFlagChange") \
    TASK(PROFILE_XP_CHANGE, "profileXpChange") \
    TASK(PROFILE_XP_COMPUTE, "profileXpCompute") \
    TASK(PROFILE_XP_LEVEL_UP, "profileXpLevelUp") \
    TASK(PROFILE_MACHINE_UNLOCKED, "profileMachineUnlocked") \
    TASK(PROFILE_MACHINE_EARLY_UNLOCKED, "profileMachineEarlyUnlocked") \
    TASK(PROFILE_COLLECT_BONUS_COLLECT, "profileCollectBonusCollect") \
    TASK(PROFILE_SCRATCH_CARD_COMPLETE, "profileScratchCardComplete") \
    TASK(PROFILE_FRIENDS_READY, "profileFriendsReady") \
    TASK(PROFILE_TYPE_CHANGED, "profileTypeChanged") \
    TASK(PROFILE_ADD_FRIEND_WHITELIST, "profileAddFriendWhitelist") \
    TASK(PROFILE_SENT_FRIEND_GIFT, "profileSentFriendGift") \
    /* Game-server requests and replies */ \
    TASK(SERVER_PROFILE_REQUEST, "serverProfileRequest") \
    TASK(SERVER_PROFILE_RECEIVED, "serverProfileReceived") \
    TASK(SERVER_PROFILE_PROCESSED, "serverProfileProcessed") \
    TASK(SERVER_NEXT_SPIN, "serverNextSpin") \
    TASK(SERVER_JACKPOT_REQUEST, "serverJackpotRequest") \
    TASK(SERVER_JACKPOT_RECEIVED, "serverJackpotReceived") \
    TASK(SERVER_FRIENDS_BAR, "serverFriendsBar") \
    TASK(SERVER_FRIENDS_RECEIVED, "serverFriendsReceived") \
    TASK(SERVER_ISFAN, "serverIsfan") \
    TASK(SERVER_ISFAN_RECEIVED, "serverIsfanReceived") \
    TASK(SERVER_FAN_REQUEST, "serverFanRequest") \
    TASK(SERVER_WHITELIST, "serverWhitelist") \
    TASK(SERVER_WHITELIST_RECEIVED, "serverWhitelistReceived") \
    TASK(SERVER_SCRATCHCARD_CONSUME_REQUEST, "serverScratchcardConsumeRequest") \
    TASK(SERVER_SCRATCHCARD_CONSUME_RECEIVED, "serverScratchcardConsumeReceived") \
    TASK(SERVER_SCRATCHCARD_SKIP_REQUEST, "serverScratchcardSkipRequest") \
    TASK(SERVER_SUITE_CASH_REFUND_REQUEST, "serverSuiteCashRefundRequest") \
    TASK(SERVER_SUITE_CASH_REFUND_RECEIVED, "serverSuiteCashRefundReceived") \
    /* Social network and browser build */ \
    TASK(SOCIAL_INVITE_FRIENDS, "socialInviteFriends") \
    TASK(SOCIAL_INVITE_FRIENDS_RESPONSE, "socialInviteFriendsResponse") \
    TASK(SOCIAL_REQUEST_INBOX, "socialRequestInbox") \
    TASK(SOCIAL_RESPONSE_INBOX, "socialResponseInbox") \
    TASK(SOCIAL_ACCEPT_GIFT, "socialAcceptGift") \
    TASK(SOCIAL_ACCEPT_GIFT_RESPONSE, "socialAcceptGiftResponse") \
    TASK(SOCIAL_IGNORE_GIFT, "socialIgnoreGift") \
    TASK(SOCIAL_ACCEPT_NEIGHBOUR, "socialAcceptNeighbour") \
    TASK(SOCIAL_IGNORE_NEIGHBOUR, "socialIgnoreNeighbour") \
    TASK(SOCIAL_REQUEST_GIFT_SEND, "socialRequestGiftSend") \
    TASK(SOCIAL_REQUEST_GIFT_SENDBACK_RESPONSE, "socialRequestGiftSendbackResponse") \
    TASK(SOCIAL_REQUEST_GIFT_WHITELIST, "socialRequestGiftWhitelist") \
    TASK(SOCIAL_RESPONSE_GIFT_WHITELIST, "socialResponseGiftWhitelist") \
    TASK(BROWSER_GIFT_SENT_ACTION_OK, "browserGiftSentActionOk") \
    TASK(BROWSER_GIFT_SENT_ACTION_FAIL, "browserGiftSentActionFail") \
    TASK(BROWSER_INVITE_CANCELLED, "browserInviteCancelled") \
    TASK(BROWSER_UNREAD_MESSAGES_RESPONSE, "browserUnreadMessagesResponse") \
    /* In-game notifications */ \
    TASK(SLOTS_PUSH_NOTIFICATION_OPEN, "slotsPushNotificationOpen") \
    TASK(LAUNCH_FEED_POPUP, "launchFeedPopup") \
    TASK(LAUNCH_PUSH_NOTIFICATION, "launchPushNotification") \
    /* Real-money gaming service */ \
    TASK(INITIALLIZE_BETABLE, "initiallizeBetable") \
    TASK(AUTHORIZE_BETABLE, "authorizeBetable") \
    TASK(UNAUTHORIZE_BETABLE, "unauthorizeBetable") \
    TASK(GET_BETABLE_ACCOUNT, "getBetableAccount") \
    TASK(GET_BETABLE_WALLET, "getBetableWallet") \
    TASK(GET_BETABLE_CREDIT_WALLET, "getBetableCreditWallet") \
    TASK(GET_BETABLE_TOKEN, "getBetableToken") \
    TASK(GOTO_BETABLE_DEPOSIT, "gotoBetableDeposit") \
    TASK(LOGOUT_BETABLE, "logoutBetable") \
    TASK(START_BETABLE_BET, "startBetableBet") \
    TASK(START_CREDIT_SYSTEM_BETABLE_BET, "startCreditSystemBetableBet") \
    TASK(TRC_BETABLE, "trcBetable") \
    TASK(TRC_ACCEPT_BETABLE, "trcAcceptBetable") \
    TASK(TRC_DECLINE_BETABLE, "trcDeclineBetable") \
    TASK(PURCHASE_USER_NOT_ENOUGH_COINS_BETABLE, "purchaseUserNotEnoughCoinsBetable")
// clang-format on

/// The tasks of the game. Tutorial scripts name tasks by their texts, so these must stay as they are.
namespace vespry::SlotsNotificationTask {

// Turns each row into a constant of this namespace. The constant's name is for C++ code and the
// text is for lookups, and the two need not match: ACTION_LOCK_UI is "lockUI" and TUTORIAL_END is
// "tutorialCompleted". A constant can therefore be renamed together with its uses, while its text
// has to stay. A text should be unique across this list and the core one, since find() stops at
// the first match and looks through the core list first; a second task with the same text could
// not be reached by name.
VESPRY_GAME_TASKS(VESPRY_DEFINE_TASK)

/// Every task of this list.
std::span<const Task> all();

/// The task of either list that a tutorial script calls by this name.
std::optional<Task> find(std::string_view name);

} // namespace vespry::SlotsNotificationTask
