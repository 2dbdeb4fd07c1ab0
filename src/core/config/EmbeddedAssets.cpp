/*
 * Turns an item's name into a path under the embedded assets folder, then reads and decodes the
 * file found there. Layouts are parsed once and kept in a cache; pictures, XML and the font are
 * read again on each call. Runtime must be current for any of it, and Engine too for textures and
 * the font.
 */
#include "core/config/EmbeddedAssets.h"

#include "base/Singleton.h"
#include "core/config/VelumarConfiguration.h"
#include "core/display/layout/LayoutMovie.h"
#include "engine/Engine.h"
#include "engine/text/FontRegistry.h"
#include "platform/Runtime.h"
#include "platform/files/Files.h"
#include "platform/gpu/Bitmap.h"

#include <filesystem>
#include <map>
#include <string>

namespace vespry::EmbeddedAssets {

namespace {

namespace fs = std::filesystem;

// Pixels per point in an "_HD" picture: 960 pixels cover 480 points.
constexpr double HD_SCALE = 2;
/// From this many pixels per point on, the "_HD" pictures look better.
constexpr double HD_THRESHOLD = 1.5;

struct LayoutCache : Singleton<LayoutCache> {
    std::map<std::string, std::shared_ptr<const LayoutMovie>> movies;
};

// The ending is joined to the name as text, so "Startup" with "_HD.png" gives "Startup_HD.png". An
// empty folder means the top of the embedded assets.
fs::path pathOf(std::string_view folder, std::string_view name, std::string_view ending) {
    return Runtime::current().dataFolder() / VelumarConfiguration::mGameEmbeddedAssets / folder /
           std::string(name).append(ending);
}

Bitmap readBitmap(const fs::path& path) {
    return Bitmap::decode(Files::read(path), path.string());
}

XmlNode readXml(const fs::path& path) {
    return Xml::parse(Files::read(path), path.string());
}

} // namespace

bool hasLayout(std::string_view name) {
    return fs::exists(pathOf("layouts", name, ".xml"));
}

std::shared_ptr<const LayoutMovie> layout(std::string_view name) {
    const fs::path path = pathOf("layouts", name, ".xml");
    // The lookup inserts an empty entry for a new path. If reading or parsing throws, that entry
    // stays empty and the next call tries again.
    auto& movie = LayoutCache::getInstance().movies[path.string()];
    if (!movie)
        movie = LayoutMovie::parse(std::string(name), Files::read(path));
    return movie;
}

Bitmap bitmap(std::string_view name) {
    return readBitmap(pathOf("images", name, ".png"));
}

TexturePtr texture(std::string_view name) {
    const fs::path sharp = pathOf("images", name, "_HD.png");
    // A factor of exactly 1.5 already takes the sharp picture; without such a file the plain one
    // serves every screen.
    if (Engine::current().contentScaleFactor() >= HD_THRESHOLD && fs::exists(sharp))
        return Texture::fromBitmap(readBitmap(sharp), HD_SCALE);
    return Texture::fromBitmap(bitmap(name));
}

XmlNode xml(std::string_view name) {
    return readXml(pathOf("", name, ".xml"));
}

void buildDefaultfont() {
    const fs::path description = pathOf("fonts", "Grobold", ".xml");
    const TexturePtr page = Texture::fromBitmap(readBitmap(pathOf("fonts", "Grobold", ".png")));
    // The font is added only after both files have been read, so a missing one leaves the registry
    // as it was.
    Engine::current().fonts().add(std::make_shared<BitmapFont>(page, readXml(description), description.string()));
}

} // namespace vespry::EmbeddedAssets
