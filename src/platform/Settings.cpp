/*
 * Builds the Settings from flags, environment variables and defaults, or throws a one-line error.
 * The options are first bound to fields of a local Settings, which app.parse then fills in; the
 * secrets follow straight from the environment, and the check that combines several settings comes
 * last. One table of secrets feeds both the help text and the reading, so the two can't drift
 * apart.
 */
#include "platform/Settings.h"

#include "base/Strings.h"
#include "base/Url.h"

#include <CLI/CLI.hpp>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fmt/core.h>
#include <stdexcept>
#include <string_view>

namespace vespry {

namespace {

constexpr int MIN_WINDOW_SIDE = 100;
constexpr int MAX_WINDOW_SIDE = 16384;

struct Secret {
    const char* variable;
    // A pointer to member, so that one loop can fill a different field for each row.
    std::string Settings::*field;
    std::string_view purpose;
};

constexpr std::array<Secret, 5> SECRETS{{
    {"VESPRY_SIGNING_SALT", &Settings::signingSalt, "Signs requests to the game server; needed with --server"},
    {"VESPRY_ANALYTICS_KEY", &Settings::analyticsKey, "Application key of the analytics service"},
    {"VESPRY_ADVERT_SIGNATURE", &Settings::advertSignature, "Application signature of the advert service"},
    {"VESPRY_OFFER_WALL_SECRET", &Settings::offerWallSecret, "Secret key of the offer wall"},
    {"VESPRY_REAL_MONEY_CLIENT_SECRET", &Settings::realMoneyClientSecret, "Client secret of the real-money service"},
}};

std::string describeSecrets() {
    std::string text = "Secrets, read from the environment only:";
    for (const Secret& secret : SECRETS)
        text += fmt::format("\n  {:<34}{}", secret.variable, secret.purpose);
    return text;
}

void readSize(const std::string& text, WindowOptions& window) {
    const auto fits = [](int side) { return side >= MIN_WINDOW_SIDE && side <= MAX_WINDOW_SIDE; };
    char surplus = 0;
    // The surplus character catches trailing text: "1136x640" converts 2 items, "1136x640p"
    // converts 3 and "1136" just 1. Six characters per number keep the value within an int; in
    // "1234567x640" the seventh digit stands where the x should be, so that fails too.
    if (std::sscanf(text.c_str(), "%6dx%6d%c", &window.width, &window.height, &surplus) != 2 || !fits(window.width) ||
        !fits(window.height))
        throw std::runtime_error(fmt::format("--size needs a width and a height from {} to {}, such as 1136x640",
                                             MIN_WINDOW_SIDE, MAX_WINDOW_SIDE));
}

void addBaseAddress(CLI::App& app, const std::string& flag, const char* variable, std::string& address,
                    const std::string& purpose) {
    // The callback runs during app.parse, after this function has returned. It therefore holds its
    // own copy of the flag, while the address is a reference to a field that must outlive the
    // parsing.
    const auto read = [&address, flag](const std::string& text) {
        if (!Url::isWebAddress(text))
            throw std::runtime_error(flag + " needs an http or https address");
        // The ending slash is part of what Settings promises, so that a relative path can simply
        // be appended.
        address = text.ends_with('/') ? text : text + "/";
    };
    app.add_option_function<std::string>(flag, read, purpose)->type_name("URL")->envname(variable);
}

} // namespace

std::optional<Settings> Settings::parse(int argc, const char* const* argv) {
    Settings settings;
    CLI::App app("Vespry, a slot-machine game.", "vespry");
    app.get_formatter()->column_width(50);
    app.footer(describeSecrets());

    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { readSize(text, settings.window); }, "Window size (1136x640)")
        ->type_name("WxH")
        ->envname("VESPRY_SIZE");
    app.add_flag("--fullscreen", settings.window.fullScreen, "Fill the screen")->envname("VESPRY_FULLSCREEN");
    app.add_option("--data-dir", settings.dataDir, "Where progress is saved (~/.local/share/vespry)")
        ->type_name("DIR")
        ->envname("VESPRY_DATA_DIR");
    app.add_option("--language", settings.language, "Language code, such as de (the system's)")
        ->type_name("CODE")
        ->transform([](const std::string& code) { return toLower(code); })
        ->envname("VESPRY_LANGUAGE");
    app.add_flag("--debug", settings.debug, "Debug console and keys")->envname("VESPRY_DEBUG");
    app.add_flag("--offline", settings.offline, "Play without any game server")->envname("VESPRY_OFFLINE");
    addBaseAddress(app, "--server", "VESPRY_SERVER", settings.server, "Game server (the one inside the game)");
    addBaseAddress(app, "--tracking-url", "VESPRY_TRACKING_URL", settings.trackingUrl,
                   "Tracking service (the game server's)");
    addBaseAddress(app, "--time-url", "VESPRY_TIME_URL", settings.timeUrl, "Time service (the game server's)");

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", app.help());
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(fmt::format("{} (see --help)", error.what()));
    }

    for (const Secret& secret : SECRETS) {
        // getenv gives null for a variable that isn't set, and the field then stays empty.
        if (const char* value = std::getenv(secret.variable))
            settings.*secret.field = value;
    }
    // Has to follow the loop above, which fills in the salt. With --offline a server address is
    // accepted without one.
    if (!settings.server.empty() && !settings.offline && settings.signingSalt.empty())
        throw std::runtime_error("--server needs that server's signing salt in VESPRY_SIGNING_SALT");
    return settings;
}

} // namespace vespry
