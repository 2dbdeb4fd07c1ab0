#pragma once

/// The skus and names that the game's code relies on.
namespace vespry::GameConstants {

inline constexpr char GIFT_MISTERY_GIFT_SKU[] = "gift_mystery_01";
inline constexpr char LEADER_BOARD_BIG_WIN[] = "bigwin";
inline constexpr char BETABLE_MACHINE_SKU[] = "010";

} // namespace vespry::GameConstants
