/*
 * Answers the game's questions about the system from the environment, the kernel's interface list
 * and SDL. The methods share no state of their own. Alerts take the most work: the text is
 * wrapped, SDL's box blocks until the player closes it, and the answer is passed on before
 * `showAlert` returns.
 */
#include "platform/desktop/LinuxDesktop.h"

#include "base/Log.h"

#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netpacket/packet.h>
#include <span>
#include <stdexcept>
#include <string_view>

namespace vespry {

namespace {

constexpr std::string_view DEFAULT_LANGUAGE = "en";
constexpr std::size_t ALERT_LINE_LENGTH = 80;

/// The message box doesn't wrap, and grows wider than the screen instead.
std::string wrap(std::string text) {
    std::size_t lineStart = 0;
    std::size_t lastBlank = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n')
            lineStart = i + 1;
        else if (text[i] == ' ')
            lastBlank = i;
        // Breaks at the last blank once a line passes the limit. With blanks at 70 and 75 and none
        // up to 80, the one at 75 becomes the line break and the next line starts at 76. A word
        // longer than the limit stays whole, because no blank lies after the line's start.
        if (i >= lineStart + ALERT_LINE_LENGTH && lastBlank > lineStart) {
            text[lastBlank] = '\n';
            lineStart = lastBlank + 1;
        }
    }
    return text;
}

} // namespace

std::string LinuxDesktop::language() const {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty counts as unset. The first one with a value decides,
        // even if it gives no language code.
        if (!value || !*value)
            continue;
        // "pt_BR.UTF-8" and "pt:en" give "pt"; "C" and "POSIX" name no language.
        const std::string_view locale = value;
        const std::string_view code = locale.substr(0, locale.find_first_not_of("abcdefghijklmnopqrstuvwxyz"));
        return std::string(code.empty() ? DEFAULT_LANGUAGE : code);
    }
    return std::string(DEFAULT_LANGUAGE);
}

std::string LinuxDesktop::operatingSystemName() const {
    return SDL_GetPlatform();
}

std::vector<NetworkInterface> LinuxDesktop::networkInterfaces() const {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return {};
    std::vector<NetworkInterface> interfaces;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        // The kernel lists an interface once per address it has. Only the packet entry carries the
        // hardware address, so skipping the others also avoids duplicates.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_PACKET || (entry->ifa_flags & IFF_LOOPBACK))
            continue;
        const auto* link = reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
        // Some kinds of hardware have addresses longer than this array, so the stated length is
        // capped at the array's size.
        const std::span address(link->sll_addr, std::min<std::size_t>(link->sll_halen, sizeof link->sll_addr));
        // Two hex digits per byte: the bytes 2 and 171 give "02:ab".
        interfaces.push_back(
            {entry->ifa_name, fmt::format("{:02x}", fmt::join(address, ":")), (entry->ifa_flags & IFF_RUNNING) != 0});
    }
    freeifaddrs(list);
    return interfaces;
}

void LinuxDesktop::setKeepAwake(bool keepAwake) {
    if (keepAwake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void LinuxDesktop::showAlert(const Alert& alert, std::function<void(int)> onAnswer) {
    const int lastButton = static_cast<int>(alert.buttons.size()) - 1;
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (int i = 0; i <= lastButton; ++i) {
        // A single button gets both flags, so Return and Escape both choose it.
        const Uint32 flags = (i == 0 ? SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT : 0) |
                             (i == lastButton ? SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT : 0);
        buttons.push_back({flags, i, alert.buttons[static_cast<std::size_t>(i)].c_str()});
    }
    // Kept in a variable because the box only points to its text, which must last until the call
    // returns.
    const std::string message = wrap(alert.message);
    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_WARNING | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                 .window = SDL_GetKeyboardFocus(),
                                 .title = alert.title.c_str(),
                                 .message = message.c_str(),
                                 .numbuttons = lastButton + 1,
                                 .buttons = buttons.data(),
                                 .colorScheme = nullptr};
    int chosen = -1;
    if (SDL_ShowMessageBox(&box, &chosen) != 0) {
        // A notice can make do with the log, but nobody else can make the player's choice.
        const std::string text = fmt::format("{}: {}", alert.title, alert.message);
        if (alert.buttons.size() > 1)
            throw std::runtime_error(text);
        Log::write(text);
    }
    // Still negative when the dialog was closed without a button, or when a notice went to the log
    // instead.
    onAnswer(chosen >= 0 ? chosen : lastButton);
}

bool LinuxDesktop::openInBrowser(const std::string& url) {
    // SDL hands the address to xdg-open as one argument; no shell reads it.
    if (SDL_OpenURL(url.c_str()) == 0)
        return true;
    Log::warning("can't open the browser: {}", SDL_GetError());
    return false;
}

} // namespace vespry
