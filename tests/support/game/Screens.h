#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace vespry {

/// A window size in pixels, for tests that look at a screen from 4:3 to 21:9.
///
///     INSTANTIATE_TEST_SUITE_P(Screens, Look, testing::ValuesIn(Screens::ALL), Screens::name);
struct Screen {
    int width;
    int height;
};

inline void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.width << "x" << screen.height;
}

namespace Screens {

/// 4:3, 16:9 and 21:9.
inline constexpr Screen ALL[] = {{1024, 768}, {1136, 640}, {1512, 648}};

/// The name of a test instance.
inline std::string name(const testing::TestParamInfo<Screen>& info) {
    return fmt::format("{}x{}", info.param.width, info.param.height);
}

} // namespace Screens
} // namespace vespry
