/*
 * Stores platform settings under the name they give themselves and hands them out by reference,
 * throwing when they are absent.
 */
#include "core/net/platform/NetworkPlatforms.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace vespry {

void NetworkPlatforms::add(std::shared_ptr<PlatformSettings> settings) {
    // Read before the pointer is moved from in the next line. The settings must not be null.
    const std::string name = settings->getPlatform();
    mSettings.set(name, std::move(settings));
}

PlatformSettings& NetworkPlatforms::require(std::string_view name) const {
    // Checked first because get() yields null for an unknown name, which must not be dereferenced.
    if (!has(name))
        throw std::logic_error(std::string(name) + " settings not found!");
    return *get(name);
}

GameSettings& NetworkPlatforms::game() const {
    // Throws std::bad_cast if the entry under this name is not a GameSettings.
    return dynamic_cast<GameSettings&>(require(Platform::GAME));
}

} // namespace vespry
