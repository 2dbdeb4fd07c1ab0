#pragma once

/// The tabs that other features ask the tabbed popups for. The shop's are the "tab" of `OPEN_SHOP`.
namespace vespry {

namespace ShopTab {
/// Keeps the tab that the shop shows.
inline constexpr int UNCHANGED = -1;
inline constexpr int COINS = 0;
inline constexpr int POWERUPS = 1;
inline constexpr int SCRATCHCARDS = 2;
/// A tab asked for from outside is one of the first this many.
inline constexpr int COUNT = 3;
} // namespace ShopTab

namespace SocialTab {
inline constexpr int FRIENDS = 0;
inline constexpr int GIFTS = 1;
inline constexpr int INBOX = 2;
} // namespace SocialTab

namespace ProfileTab {
inline constexpr int STATS = 0;
}

} // namespace vespry
