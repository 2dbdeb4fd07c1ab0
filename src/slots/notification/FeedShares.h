#pragma once

/// The "callback" of a LAUNCH_FEED_POPUP: what the player is offered to share.
namespace vespry::FeedShares {

inline constexpr char SHARE_BIG_WIN[] = "shareBigWin";
inline constexpr char SHARE_MINIGAME[] = "shareMinigame";
inline constexpr char SHARE_FREE_SPINS[] = "shareFreeSpins";
inline constexpr char SHARE_FIVE_IN_A_ROW[] = "shareFiveInARow";

} // namespace vespry::FeedShares
