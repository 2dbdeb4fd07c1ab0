/*
 * Turns what the artist typed into a list of pictures and hands it to `show`, which writes the
 * sheet. Sources are looked up as files or folders; sounds among them are baked and their
 * summaries printed at once, while art is collected and read in one go. Illustrations have no
 * source of their own here, so a small document with one picture for each is made up and expanded
 * like any other.
 */
#include "baker/preview/Preview.h"

#include "baker/Workshop.h"
#include "baker/art/Expander.h"
#include "baker/sound/Sound.h"

#include <fmt/format.h>

#include <set>

namespace vespry::baker {

namespace fs = std::filesystem;

namespace {

std::vector<Path> filesOf(const std::string& source, const Path& assets) {
    if (fs::is_regular_file(source))
        return {source};
    // The first folder that exists wins, so a group of art hides a group of sounds with the same
    // name. An absolute path replaces the folder it is joined to and is therefore found at the
    // first try.
    for (const Path& folder : {assets / "art" / source, assets / "sounds" / source, assets / source, Path(source)}) {
        if (fs::is_directory(folder))
            return filesBelow(folder);
    }
    throw BakeError(source, "is no file, folder or group");
}

std::set<std::string> coloursIn(const std::string& markup) {
    std::set<std::string> colours;
    for (const std::string attribute : {"fill=\"#", "color=\"#", "stroke=\"#"}) {
        for (size_t at = markup.find(attribute); at != std::string::npos; at = markup.find(attribute, at)) {
            // Steps to the "#", so that it becomes part of the colour: in `fill="#fff"` the match
            // at 0 moves to 6 and "#fff" is taken. It also moves the next search past this match,
            // without which the loop would not end.
            at += attribute.size() - 1;
            colours.insert(markup.substr(at, markup.find('"', at) - at));
        }
    }
    return colours;
}

} // namespace

void Preview::showSources(const std::vector<std::string>& sources, const std::string& namePart,
                          Workshop& workshop) const {
    std::vector<Path> artSources;
    for (const std::string& source : sources) {
        for (const Path& found : filesOf(source, workshop.assets)) {
            if (isArtSource(found))
                artSources.push_back(found);
            else if (Sound::isSource(found))
                fmt::print("{}: {}\n", found.string(),
                           readFile(Sound(found).bake(workshop.cache) / Sound::SUMMARY_FILE));
        }
    }
    std::vector<Picture> pictures;
    for (const std::vector<Drawing>& drawings : workshop.read(artSources)) {
        for (const Drawing& drawing : drawings) {
            // An empty `namePart` is found in any name and so lets all pictures through.
            if (Picture picture(drawing); picture.name().find(namePart) != std::string::npos)
                pictures.push_back(std::move(picture));
        }
    }
    show(pictures, workshop);
}

void Preview::showIllustrations(const std::vector<std::string>& words, Workshop& workshop) const {
    const Illustrations& illustrations = workshop.renderer.illustrations();
    std::string source = "<svg>";
    for (const std::string& word : words) {
        for (const std::string& name : illustrations.namesWith(word)) {
            fmt::print("{} {}\n", name, fmt::join(coloursIn(illustrations.markupOf(name, "")), " "));
            source +=
                fmt::format(R"(<picture name="{0}" size="60"><art name="{0}" at="30 30" size="52"/></picture>)", name);
        }
    }
    const std::vector<Drawing> drawings = Expander::expand(workshop.assets, XmlFile("search", source + "</svg>"));
    show({drawings.begin(), drawings.end()}, workshop);
}

void Preview::show(const std::vector<Picture>& pictures, Workshop& workshop) const {
    if (pictures.empty())
        return fmt::print("No pictures to show.\n");
    // A bare file name has no parent path until it is made absolute.
    fs::create_directories(fs::absolute(file).parent_path());
    sheet.draw(pictures, workshop).save(file);
    fmt::print("{} pictures in {}\n", pictures.size(), fs::absolute(file).string());
}

} // namespace vespry::baker
