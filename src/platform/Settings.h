#pragma once

#include "platform/window/Window.h"

#include <filesystem>
#include <optional>
#include <string>

namespace vespry {

/// What the player chose on the command line and in `VESPRY_*` environment variables. A flag wins over its variable.
struct Settings {
    WindowOptions window;
    /// The storage directory; empty for the XDG default.
    std::filesystem::path dataDir;
    bool debug = false;
    bool offline = false;
    /// A game server's base address, ending in "/"; empty for the server inside the game.
    std::string server;
    /// A language code; empty for the device's.
    std::string language;
    /// Base addresses, ending in "/"; empty for the game server's own services.
    std::string trackingUrl;
    std::string timeUrl;

    // Secrets have no flag, since any user can read a command line. They have no built-in value and are never logged.
    std::string signingSalt;
    std::string analyticsKey;
    std::string advertSignature;
    std::string offerWallSecret;
    std::string realMoneyClientSecret;

    /// Throws `std::runtime_error` with a one-line message for a bad flag or variable. Answers nothing after printing
    /// the help.
    static std::optional<Settings> parse(int argc, const char* const* argv);
};

} // namespace vespry
