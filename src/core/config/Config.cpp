/*
 * Puts the configuration variables back to their initial values and then lays the player's
 * settings over them. The values to return to are copied once, during static initialisation,
 * before configure() can change any. Both reset() and configure() also empty the root text, so
 * setRoot() has to come after them.
 */
#include "core/config/Config.h"

#include "core/config/Defaults.h"
#include "platform/Settings.h"

#include <utility>

namespace vespry::Config {

namespace {

// Holds references to the variables beside copies of their values. A variable left out of this
// list would keep its changed value through reset().
Defaults defaults(BROWSER, PLATFORM, APP_ID, DEBUG, DEBUG_ASSERTS, UNLOAD, SHIT_DEVICE_MEMORY_USAGE,
                  USE_FIXED_TIME_STEP, DRAW_PROGRESSIVE_LINES_FEATURE, FLAG_USE_MINIGAME, FLAG_USE_VERTICAL_SCALE,
                  USE_MUSIC, USE_SFX, ONLINE_GAMEPLAY_MODE, COMMUNICATION_WITH_SERVER, REQUEST_ASSETS_LUT,
                  USE_ASSETS_LUT, SERVER_URL, ASSETSLUT_URL, BASE_URL, RESOURCES_QUEUE, FEED_TARGET_URL,
                  CRM_ENVIRONMENT, APP_ID_CRM, APP_ID_FACEBOOK, APP_FAN_PAGE_ID, APP_ID_APPLE, STORE_URL_ANDROID,
                  STORE_URL_APPLE, STORE_URL_APPLE_BETABLE, TEVOLA_AD_URL, USE_CHART_BOOSTER, APP_ID_CHART_BOOST,
                  USE_TAPJOY, APP_ID_TAPJOY, USE_BETABLE, BETABLE_CLIENT_ID, BETABLE_REDIRECT_URL, BETABLE_GAME_ID,
                  BETABLE_GAME_ECONOMY_MODE, APP_ID_FLURRY, APP_SIG_CHART_BOOST, APP_SIG_TAPJOY, BETABLE_CLIENT_SECRET,
                  FLAG_USE_SOCIAL_PLATFORM, FLAG_USE_LIKE_BUTTON, FLAG_USE_FRIENDS, FLAG_SHOW_GAME_SHOP,
                  FLAG_USE_SCRATCH_CARDS, FLAG_ALLOW_EARLY_UNLOCK, USE_OPEN_GRAPH_NOTIFICATIONS);

std::string root;

} // namespace

void reset() {
    defaults.restore();
    root.clear();
}

void setRoot(std::string text) {
    root = std::move(text);
}

const std::string& getRoot() {
    return root;
}

void configure(const Settings& settings) {
    // Without this, a server from an earlier call would survive settings that name none.
    reset();
    DEBUG = DEBUG_ASSERTS = settings.debug;
    ONLINE_GAMEPLAY_MODE = COMMUNICATION_WITH_SERVER = REQUEST_ASSETS_LUT = !settings.offline;
    if (!settings.server.empty()) {
        SERVER_URL = settings.server;
        // The initial address was joined once and doesn't follow SERVER_URL. Nothing is put
        // between the parts, so the server text must end in a slash: "game/" gives
        // "game/assetsLUT".
        ASSETSLUT_URL = SERVER_URL + "assetsLUT";
    }
    APP_ID_FLURRY = settings.analyticsKey;
    APP_SIG_CHART_BOOST = settings.advertSignature;
    APP_SIG_TAPJOY = settings.offerWallSecret;
    BETABLE_CLIENT_SECRET = settings.realMoneyClientSecret;
}

} // namespace vespry::Config
