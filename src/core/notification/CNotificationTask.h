/*
 * Holds the framework's tasks as one macro list, so that the constants and the array behind all()
 * are made from the same rows and can't drift apart. The list takes another macro as its argument
 * and applies it to each row's identifier and text. Rows have no separator, so the macro passed in
 * must bring its own comma or semicolon. Each line but the last has to end in a backslash.
 * Headings inside the list need the block form of comment, because lines are joined before
 * comments are removed and a line comment would swallow all the rows after it.
 */
#pragma once

#include "core/notification/Task.h"

#include <span>

// clang-format off
#define VESPRY_FRAMEWORK_TASKS(TASK) \
    /* Application and flow */ \
    TASK(FLOW_CHANGE_STATE, "flowChangeState") \
    TASK(FLOW_LOADING_END, "flowLoadingEnd") \
    TASK(EXIT_GAME, "exitGame") \
    TASK(APPLICATION_CREATE_INACTIVITY_TIMER, "applicationCreateInactivityTimer") \
    TASK(APPLICATION_PAUSE, "applicationPause") \
    TASK(APPLICATION_UNPAUSE, "applicationUnpause") \
    TASK(KEY_DOWN, "keyDown") \
    TASK(REMOVE_FULL_SCREEN, "removeFullScreen") \
    TASK(BROWSER_REFRESH, "browserRefresh") \
    TASK(TRACE, "trace") \
    /* Display and camera */ \
    TASK(ADD_CHILD_IN_LAYER, "addChildInLayer") \
    TASK(REMOVE_CHILD_IN_LAYER, "removeChildInLayer") \
    TASK(RESIZE, "resize") \
    TASK(CAMERA_FOCUS, "cameraFocus") \
    TASK(CAMERA_SHAKE, "cameraShake") \
    TASK(HIDE_CANVAS, "hideCanvas") \
    TASK(SHOW_CANVAS, "showCanvas") \
    TASK(EFFECT_STOP, "effectStop") \
    TASK(EFFECT_STOP_ALL, "effectStopAll") \
    /* Popups and in-game notifications */ \
    TASK(ENQUEUE_POPUP, "enqueuePopup") \
    TASK(POPUP_CLOSED, "popupClosed") \
    TASK(POPUP_REMOVE_ENQUEUED, "popupRemoveEnqueued") \
    TASK(POPUP_TAB_SET_ACTIVE, "popupTabSetActive") \
    TASK(INGAME_NOTIFICATION_OPEN, "ingameNotificationOpen") \
    TASK(INGAME_NOTIFICATION_CLOSE, "ingameNotificationClose") \
    TASK(INGAME_NOTIFICATION_CLOSE_ALL, "ingameNotificationCloseAll") \
    TASK(BUTTON_PRESSED, "buttonPressed") \
    /* Sound */ \
    TASK(PLAY_MUSIC, "playMusic") \
    TASK(STOP_MUSIC, "stopMusic") \
    TASK(PLAY_SFX, "playSfx") \
    TASK(STOP_SFX, "stopSfx") \
    TASK(SOUND_STATUS, "soundStatus") \
    TASK(SOUND_PAUSE_ALL, "soundPauseAll") \
    TASK(SOUND_RESUME_ALL, "soundResumeAll") \
    /* Platform login and game-server login */ \
    TASK(PLATFORM_CONNECT, "platformConnect") \
    TASK(PLATFORM_CONNECT_RESPONSE, "platformConnectResponse") \
    TASK(PLATFORM_CONNECT_RETRY, "platformConnectRetry") \
    TASK(PLATFORM_DISCONNECT, "platformDisconnect") \
    TASK(PLATFORM_DISCONNECT_RESPONSE, "platformDisconnectResponse") \
    TASK(DEVICE_ID_REQUEST, "deviceIdRequest") \
    TASK(DEVICE_ID_RESPONSE, "deviceIdResponse") \
    TASK(DEVICE_ID_DELETE, "deviceIdDelete") \
    TASK(SERVER_LOG_IN, "serverLogIn") \
    TASK(SERVER_LOG_IN_RESPONSE, "serverLogInResponse") \
    TASK(SERVER_LOG_IN_RETRY, "serverLogInRetry") \
    TASK(SERVER_LOG_OUT, "serverLogOut") \
    TASK(SERVER_LOG_OUT_RESPONSE, "serverLogOutResponse") \
    TASK(SERVER_SESSION_REPLACED, "serverSessionReplaced") \
    TASK(SERVER_SESSION_DRAIN, "serverSessionDrain") \
    TASK(SERVER_SESSION_DRAINED, "serverSessionDrained") \
    TASK(SERVER_MERGE_ACCOUNTS_REQUEST, "serverMergeAccountsRequest") \
    TASK(SERVER_MERGE_ACCOUNTS_CONFIRM, "serverMergeAccountsConfirm") \
    TASK(SERVER_ON_RESPONSE, "serverOnResponse") \
    /* Purchases */ \
    TASK(PURCHASE_SERVICE_BUY_PRODUCT_REQUEST, "purchaseServiceBuyProductRequest") \
    TASK(PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_ANDROID, "purchaseServiceBuyProductUserConfirmAndroid") \
    TASK(PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_INGAME, "purchaseServiceBuyProductUserConfirmIngame") \
    TASK(PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_FB, "purchaseServiceBuyProductUserConfirmFb") \
    TASK(PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_IOS, "purchaseServiceBuyProductUserConfirmIos") \
    TASK(PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CONFIRM, "purchaseServiceBuyProductServerConfirm") \
    TASK(PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CANCEL, "purchaseServiceBuyProductServerCancel") \
    TASK(PURCHASE_SERVICE_BUY_PRODUCT_SUCCESS, "purchaseServiceBuyProductSuccess") \
    TASK(PURCHASE_SERVICE_GET_PRODUCT_DETAILS_REQUEST, "purchaseServiceGetProductDetailsRequest") \
    TASK(PURCHASE_SERVICE_GET_PRODUCT_DETAILS_RESPONSE, "purchaseServiceGetProductDetailsResponse") \
    TASK(PURCHASE_SERVICE_RESTORE_PRODUCT_REQUEST, "purchaseServiceRestoreProductRequest") \
    TASK(PURCHASE_SERVICE_RESTORE_PRODUCT_COMPLETE, "purchaseServiceRestoreProductComplete") \
    TASK(PURCHASE_SERVICE_SET_KEY, "purchaseServiceSetKey") \
    TASK(PURCHASE_USER_NOT_ENOUGH_COINS, "purchaseUserNotEnoughCoins") \
    /* Analytics, feed posts and leaderboards */ \
    TASK(TRACK, "track") \
    TASK(TRACK_START_SESSION, "trackStartSession") \
    TASK(FEED_PUBLISH, "feedPublish") \
    TASK(OPEN_LEADER_BOARD, "openLeaderBoard") \
    TASK(UPDATE_LEADER_BOARD, "updateLeaderBoard")
// clang-format on

/// The tasks of the framework. Tutorial scripts name tasks by their texts, so these must stay as they are.
namespace vespry::CNotificationTask {

// The first row turns into VESPRY_DEFINE_TASK(FLOW_CHANGE_STATE, "flowChangeState"), and so on
// down the list. The expansion stands inside the namespace, so what it declares is reached as
// CNotificationTask::FLOW_CHANGE_STATE. It is repeated in each source that includes this header,
// so the macro must produce definitions that may appear in several of them. The list macro stays
// defined afterwards, because all() expands it a second time with VESPRY_LIST_TASK. A new row
// therefore reaches both places by itself, and the order of the rows is the order of that span.
VESPRY_FRAMEWORK_TASKS(VESPRY_DEFINE_TASK)

/// Every task of this list.
std::span<const Task> all();

} // namespace vespry::CNotificationTask
