#pragma once

#include <string>
#include <string_view>

namespace vespry {

/// What a popup's layout key stands for.
struct PopupLayoutChoice {
    enum class Mode { Fixed, FullScreen, AutoSize };

    static PopupLayoutChoice forKey(std::string_view key);

    /// The key without its mode.
    std::string key;
    std::string movie;
    Mode mode = Mode::Fixed;
};

} // namespace vespry
