#pragma once

#include <string>

namespace vespry {
struct Settings;
}

/// The build's constants and feature flags. Flags are variables, so that every branch compiles and can be tested.
namespace vespry::Config {

inline constexpr int MASTER_WIDTH = 480;
inline constexpr int MASTER_HEIGHT = 320;

// Build and platform
inline bool BROWSER = false;
inline std::string PLATFORM = "android";
inline std::string APP_ID = "com.pelkoworks.ivespry";
inline bool DEBUG = false;
inline bool DEBUG_ASSERTS = false;
/// Whether a state's resource groups are unloaded when it is left.
inline bool UNLOAD = true;
/// Low-memory mode: fewer effects and groups.
inline bool SHIT_DEVICE_MEMORY_USAGE = false;
inline bool USE_FIXED_TIME_STEP = true;
inline bool DRAW_PROGRESSIVE_LINES_FEATURE = true;
inline bool FLAG_USE_MINIGAME = true;
inline bool FLAG_USE_VERTICAL_SCALE = false;
inline bool USE_MUSIC = true;
inline bool USE_SFX = true;

// Network and data
inline bool ONLINE_GAMEPLAY_MODE = true;
inline bool COMMUNICATION_WITH_SERVER = true;
inline bool REQUEST_ASSETS_LUT = true;
inline bool USE_ASSETS_LUT = false;
inline std::string SERVER_URL = "http://127.0.0.1:8080/vespry/";
inline std::string ASSETSLUT_URL = SERVER_URL + "assetsLUT";
inline std::string BASE_URL = "../data/";
inline std::string RESOURCES_QUEUE = "resources_queue_ios.xml";
inline std::string FEED_TARGET_URL = "https://social.example/apps/vespry/";
/// 0 development, 1 staging, 2 production.
inline int CRM_ENVIRONMENT = 1;
inline std::string APP_ID_CRM = "17";

// Social network, stores and partners
inline std::string APP_ID_FACEBOOK = "100000000000001";
inline std::string APP_FAN_PAGE_ID = "100000000000002";
inline std::string APP_ID_APPLE = "100000003";
inline std::string STORE_URL_ANDROID = "https://store.example/android/details?id=" + APP_ID;
/// These two are followed by APP_ID_APPLE.
inline std::string STORE_URL_APPLE = "https://store.example/ios/vespry/id";
inline std::string STORE_URL_APPLE_BETABLE = "https://store.example/ios/vespry-casino/id";
inline std::string TEVOLA_AD_URL = "https://ads.example/AdsBar/SmartPhone?appid=vespry&pid=1";
inline bool USE_CHART_BOOSTER = false;
inline std::string APP_ID_CHART_BOOST = "000000000000000000000000";
inline bool USE_TAPJOY = false;
inline std::string APP_ID_TAPJOY = "00000000-0000-0000-0000-000000000000";
inline bool USE_BETABLE = false;
inline std::string BETABLE_CLIENT_ID = "00000000000000000000000000000000";
inline std::string BETABLE_REDIRECT_URL = "vespry://authorize";
inline std::string BETABLE_GAME_ID = "vespry";
inline std::string BETABLE_GAME_ECONOMY_MODE = "sandbox";

// Secrets: they come from the settings only, and are never logged.
inline std::string APP_ID_FLURRY;
inline std::string APP_SIG_CHART_BOOST;
inline std::string APP_SIG_TAPJOY;
inline std::string BETABLE_CLIENT_SECRET;

// Features, which the flow may switch at start
inline bool FLAG_USE_SOCIAL_PLATFORM = true;
inline bool FLAG_USE_LIKE_BUTTON = true;
inline bool FLAG_USE_FRIENDS = true;
inline bool FLAG_SHOW_GAME_SHOP = true;
inline bool FLAG_USE_SCRATCH_CARDS = true;
inline bool FLAG_ALLOW_EARLY_UNLOCK = true;
inline bool USE_OPEN_GRAPH_NOTIFICATIONS = false;

/// Back to the values above.
void reset();

/// The root text that the start parameters may carry. It is kept, and nothing in this build reads it.
void setRoot(std::string root);
const std::string& getRoot();

/// The values above, changed by what the player chose: debugging, offline play, a server, the secrets.
void configure(const Settings& settings);

} // namespace vespry::Config
