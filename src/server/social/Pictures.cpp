/*
 * Lists a folder of pictures when the routes are added and answers requests from that list by file
 * name. The handlers share one immutable list, so a file put into the folder later is not found,
 * while the content of a listed file is read from disk at each request. The lookup table maps the
 * many names under which the client may ask for a feed's picture to the one file there is for that
 * feed.
 */
#include "server/social/Pictures.h"

#include "base/Strings.h"
#include "server/World.h"
#include "server/http/Router.h"

#include <fmt/format.h>
#include <map>
#include <memory>

namespace vespry::server::Pictures {
namespace {

using Files = std::map<std::string, std::filesystem::path>;

/// The client asks for a feed's picture under one of this many numbered names.
constexpr int FEED_VARIANTS = 20;

Files listFiles(const std::filesystem::path& folder) {
    Files files;
    // With an error code the iterator does not throw for a missing folder but equals the end, so
    // the list stays empty and requests for pictures are refused as not found.
    std::error_code noPictures;
    for (const auto& entry : std::filesystem::directory_iterator(folder, noPictures))
        files[entry.path().filename()] = entry.path();
    return files;
}

Response serve(const Files& files, const std::string& name) {
    const auto file = files.find(name);
    if (file == files.end())
        throw Refusal(Status::NOT_FOUND, "there is no such picture");
    return {Status::OK, "image/png", readFile(file->second)};
}

/// Everybody but the made-up friends shares one portrait.
Response portrait(const Files& files, const Request& request) {
    // The route splits into "social", "graph", the id and "picture", which puts the id at index 2.
    constexpr std::size_t ID_SEGMENT = 2;
    const std::string own = fmt::format("portrait_{}.png", split(request.route, "/")[ID_SEGMENT]);
    // The shared portrait must be in the folder itself, or serve refuses the request.
    return serve(files, files.contains(own) ? own : "portrait_player.png");
}

std::vector<std::string> fillIn(const std::vector<std::string>& paths, std::string_view placeholder,
                                const std::vector<std::string>& values) {
    // Looking at the first path is enough: the paths stem from one template, so they hold the
    // placeholder together or not at all. The list must not be empty.
    if (paths.front().find(placeholder) == std::string::npos)
        return paths;
    std::vector<std::string> filled;
    for (const std::string& path : paths) {
        for (const std::string& value : values)
            filled.push_back(replaceAll(path, placeholder, value));
    }
    return filled;
}

/// Every name under which the client may ask for a feed's picture.
std::vector<std::string> variantsOf(const std::string& path, const GameRules& rules) {
    std::vector<std::string> skins;
    for (const auto& [sku, machine] : rules.machines)
        skins.push_back(machine.skin);
    std::vector<std::string> figures;
    for (int symbol = 0; symbol < SYMBOLS; ++symbol)
        figures.push_back(fmt::format("{:02}", symbol));
    std::vector<std::string> endings;
    for (int variant = 0; variant < FEED_VARIANTS; ++variant)
        endings.push_back(fmt::format("_{}.png", variant));
    // Each step multiplies the list by its values. A path "a/%MACHINE_ID%.png" without a figure
    // gives 20 names for each machine: with the skin "s", these are "a/s_0.png" to "a/s_19.png".
    return fillIn(fillIn(fillIn({path}, "%MACHINE_ID%", skins), "%FIGURE_IDX%", figures), ".png", endings);
}

Response lookupTable(const Files& files, const GameRules& rules, const Request& request) {
    ValueList entries;
    for (const auto& [sku, path] : rules.feeds) {
        const std::string name = fmt::format("feed_{}.png", sku);
        // A feed without a picture gets no entries, so the table points only to names that are in
        // the list.
        if (!files.contains(name))
            continue;
        for (const std::string& variant : variantsOf(path, rules))
            entries.push_back(ValueMap{{"uri", variant}, {"path", request.baseUrl + "pictures/" + name}});
    }
    return Response::json(std::move(entries));
}

} // namespace

void addTo(Router& router, const std::filesystem::path& folder) {
    // Each handler holds a share of the list, which therefore outlives this function.
    const auto files = std::make_shared<const Files>(listFiles(folder));
    router.get("assetsLUT",
               [files](World& world, const Request& request) { return lookupTable(*files, world.rules, request); });
    router.get("pictures/*",
               [files](World&, const Request& request) { return serve(*files, split(request.route, "/").back()); });
    router.get("social/graph/*/picture", [files](World&, const Request& request) { return portrait(*files, request); });
}

std::string portraitUrl(std::string_view baseUrl, std::string_view socialId) {
    return fmt::format("{}social/graph/{}/picture", baseUrl, socialId);
}

} // namespace vespry::server::Pictures
