#pragma once

/// The one resource group that the framework itself draws from.
namespace vespry::CResourceConstants {

inline constexpr char GROUP_POPUPS[] = "popups";

} // namespace vespry::CResourceConstants
