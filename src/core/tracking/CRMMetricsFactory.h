#pragma once

#include "core/tracking/CRMMetrics.h"

#include <memory>
#include <string_view>

/// Picks the tracking back-end by the kind of device.
namespace vespry::CRMMetricsFactory {

inline constexpr char WEB[] = "web";
inline constexpr char MOBILE[] = "mobile";

using BackEndClass = std::unique_ptr<CRMMetrics> (*)();

/// Null for any other kind.
BackEndClass getClass(std::string_view kind);

} // namespace vespry::CRMMetricsFactory
