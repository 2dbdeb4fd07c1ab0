/*
 * Gives the baker's tests a small project of their own to write sources into, expand and bake.
 */
#include "Project.h"

#include "baker/art/Expander.h"
#include "baker/bake/Bake.h"
#include "baker/texts/TextCatalog.h"

namespace vespry::baker {

Project::Project() {
    std::filesystem::create_directory(path("assets"));
    // Copied so that a test can rewrite the kit without touching the real one. The node modules
    // are merely linked, so writing there would change the originals.
    for (const char* name : {"kit.svg", "package-lock.json"})
        std::filesystem::copy_file(projectDirectory() / "assets" / name, path("assets") / name);
    std::filesystem::create_directory_symlink(projectDirectory() / "assets/node_modules", path("assets/node_modules"));
}

void Project::writeTexts(const std::string& feature, const std::string& lines) const {
    for (const std::string_view language : TextCatalog::LANGUAGES)
        write("assets/texts/" + feature + "/" + std::string(language) + ".txt", lines);
}

std::vector<Drawing> Project::expand(const std::string& source) const {
    return Expander::expand(path("assets"), XmlFile("source.svg", source));
}

int Project::bake() const {
    // A new workshop for every bake: the count covers this run alone, and whatever is reused comes
    // from the cache folder.
    Workshop workshop(path("assets"), path("cache"));
    Bake::run(workshop, path("data"), path("out"));
    return workshop.cache.entriesMade();
}

std::string errorOf(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        return error.what();
    }
    // Returned like a message, so that a missing exception shows in the failed comparison.
    return "nothing was thrown";
}

} // namespace vespry::baker
