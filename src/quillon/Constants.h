#pragma once

#include <string_view>

/// The client library of our tracking service.
namespace quillon {

namespace PLATFORM {
inline constexpr char IPHONE[] = "Iphone";
inline constexpr char ANDROID[] = "Android";

constexpr bool isValid(std::string_view platform) {
    return platform == IPHONE || platform == ANDROID;
}
} // namespace PLATFORM

namespace ENVIRONMENTS {
inline constexpr char DEV[] = "0";
inline constexpr char STAGE[] = "1";
inline constexpr char PRODUCTION[] = "2";

constexpr bool isValid(std::string_view environment) {
    return environment == DEV || environment == STAGE || environment == PRODUCTION;
}
} // namespace ENVIRONMENTS

namespace GROUP {
inline constexpr char LEVEL[] = "Level";
inline constexpr char ECONOMY[] = "Economy";
inline constexpr char GAME[] = "Game";
inline constexpr char SOCIAL[] = "Social";
} // namespace GROUP

namespace TYPE {
inline constexpr char SESSION_STARTED[] = "Session Started";
inline constexpr char LEVEL_UP[] = "Level Up";
inline constexpr char APP_INSTALLED[] = "App Installed";
} // namespace TYPE

namespace LABEL {
inline constexpr char SENT[] = "Sent";
inline constexpr char INSTALLED[] = "Installed";
inline constexpr char ON_CLIENT[] = "On Client";
} // namespace LABEL

namespace PARAMS {
inline constexpr char PRODUCT[] = "product";
inline constexpr char PRODUCT_DETAIL[] = "product_detail";
inline constexpr char GAME_CURRENCY_DELTA[] = "game_currency_delta";
inline constexpr char GAME_CURRENCY_BALANCE[] = "game_currency_balance";
inline constexpr char PAID_CURRENCY_DELTA[] = "paid_currency_delta";
inline constexpr char PAID_CURRENCY_BALANCE[] = "paid_currency_balance";
inline constexpr char REAL_CURRENCY_DELTA[] = "real_currency_delta";
inline constexpr char VALUE[] = "value";
} // namespace PARAMS

} // namespace quillon
