/*
 * Bakes the assets and data into the output folder, unless the fingerprint of the sources shows
 * that it is up to date. The constructor reads the sources into groups, fonts and sounds;
 * `makeEverything` has the cache make their files; the list methods then name each result in the
 * `Output` and, where the game's loader needs it, in the `Queue`. Nothing reaches the folder
 * before the final commit, so a fault found on the way leaves the earlier bake in place.
 */
#include "baker/bake/Bake.h"

#include "baker/Workshop.h"
#include "baker/art/Markup.h"
#include "baker/common/FileLock.h"
#include "baker/common/Jobs.h"
#include "baker/common/Words.h"
#include "baker/common/XmlFile.h"
#include "baker/sound/Sound.h"
#include "baker/texts/TextCatalog.h"

#include <fmt/core.h>

#include <algorithm>
#include <string_view>

namespace vespry::baker {

namespace fs = std::filesystem;

namespace {

/// Raised whenever the baker writes its output differently, so that a folder baked before is baked again. The cache's
/// own version would also make every cached picture again.
constexpr std::string_view OUTPUT_VERSION = "3";

/// Changes when a file is added, removed or saved; far cheaper than reading them all.
std::string fingerprintOf(const Path& assets, const Path& data) {
    // The folders of the assets are walked one by one, not from the top, so that node_modules can
    // be left out.
    std::vector<Path> files = filesIn(assets);
    std::vector<Path> folders = foldersIn(assets);
    std::erase(folders, assets / "node_modules");
    folders.push_back(data);
    for (const Path& folder : folders)
        std::ranges::copy(filesBelow(folder), std::back_inserter(files));

    std::string listing = fmt::format("{} {}\n", Cache::VERSION, OUTPUT_VERSION);
    // Saving a file without a change still alters its time and brings on a new bake, but the
    // commit then leaves equal output files untouched.
    for (const Path& file : files)
        listing += fmt::format("{} {} {}\n", file.string(), fs::file_size(file),
                               fs::last_write_time(file).time_since_epoch().count());
    return digestOf(listing);
}

// The parsed document is dropped at once; it is built only so that a malformed file fails the bake
// here. The path comes back unchanged, so the call can wrap an argument.
const Path& checked(const Path& file) {
    if (file.extension() == ".xml" || file.extension() == ".pex")
        XmlFile{file};
    return file;
}

void checkGlyphs(const TextCatalog& catalog, size_t language, const Typeface& typeface) {
    for (const TextCatalog::Text& text : catalog.texts()) {
        blaming(catalog.sourceOf(text.feature, language), [&] {
            // A line break is written in the texts as a backslash and an n. It becomes a space
            // first, or the backslash would be looked up as a letter. A missing letter throws
            // std::invalid_argument, which is then blamed on the text's source.
            for (const char32_t letter : decodeUtf8(replaceAll(text.wordings[language], "\\n", " ")))
                typeface.glyph(letter);
        });
    }
}

} // namespace

void Bake::run(Workshop& workshop, const Path& data, const Path& outputFolder) {
    // The lock is held until the commit is over. A second bake of the same folder waits here, and
    // then finds the manifest that the first one wrote.
    const FileLock lock(outputFolder / ".lock");
    // Taken before any source is read: a file saved during the bake gives another fingerprint next
    // time, and so is not missed.
    const std::string fingerprint = fingerprintOf(workshop.assets, data);
    Output output(outputFolder);
    if (output.isMadeFrom(fingerprint))
        return;

    Bake bake(workshop, output);
    // These three need nothing from the cache, so their faults show before the slow work starts.
    // The art, fonts and sounds are listed after `makeEverything`, because their entries have no
    // path until then.
    bake.listTexts();
    bake.listLayouts();
    bake.listData(data);
    bake.makeEverything();
    bake.listEmbedded();
    bake.listServerPictures();
    bake.listFonts();
    bake.listSounds();
    for (const ArtGroup& group : bake.mGroups)
        bake.listArt(group);
    // The queue goes in last, once every list method has added to it.
    output.write(Queue::FILE_NAME, bake.mQueue.text());
    output.commit(fingerprint);
}

Bake::Bake(Workshop& workshop, Output& output)
    : mWorkshop(workshop),
      mOutput(output),
      mEmbedded(workshop.assets / "embedded", ArtGroup::Storage::SINGLE_IMAGES, workshop),
      mServerPictures(workshop.assets / "server", ArtGroup::Storage::SINGLE_IMAGES, workshop) {
    // `mGroups` and `mFonts` grow only in this constructor. The jobs later hold references to
    // their elements, which a growing vector would leave dangling.
    for (const Path& folder : foldersIn(workshop.assets / "art"))
        mGroups.emplace_back(folder, ArtGroup::Storage::ATLASES, workshop);
    for (const std::vector<Drawing>& fonts : workshop.read(filesIn(workshop.assets / "fonts"))) {
        for (const Drawing& font : fonts) {
            for (const FontSheet& sheet : FontSheet::sheetsOf(font))
                mFonts.push_back({sheet});
        }
    }
    for (const Path& folder : foldersIn(workshop.assets / "sounds")) {
        // At density 1 the extension is empty, so `listArt` names its queue group after the
        // folder, just as `listSounds` does. Art and sounds of one name would end up in the same
        // group.
        if (fs::exists(workshop.assets / "art" / folder.filename()))
            throw BakeError(folder, "a group holds art or sounds, but not both");
        for (const Path& source : filesIn(folder)) {
            if (!Sound::isSource(source))
                throw BakeError(source, "a sound is an .abc or a .sox file");
            // Puts the source in the map with an empty path, which its job fills in later. No key
            // is added while the jobs run, so they can write to their own values side by side.
            mSoundEntries[source];
        }
    }
}

// Works in two rounds. Packing a group goes through all its pictures within one job, so they are
// drawn beforehand, when each can be a job of its own.
void Bake::makeEverything() {
    Jobs jobs;
    for (Font& font : mFonts)
        jobs.add([this, &font] { font.entry = font.sheet.bake(mWorkshop.renderer, mWorkshop.cache); });
    for (auto& sound : mSoundEntries)
        jobs.add([this, &sound] { sound.second = Sound(sound.first).bake(mWorkshop.cache); });
    mEmbedded.addDrawingJobs(jobs);
    mServerPictures.addDrawingJobs(jobs);
    for (const ArtGroup& group : mGroups)
        group.addDrawingJobs(jobs);
    jobs.run();

    jobs.add([this] { mEmbedded.pack(); });
    jobs.add([this] { mServerPictures.pack(); });
    for (ArtGroup& group : mGroups)
        jobs.add([&group] { group.pack(); });
    jobs.run();
}

void Bake::deliver(const std::vector<std::string>& groups, const std::string& id, const std::string& name,
                   const Path& source, const std::string& type) {
    // A taken id raises std::invalid_argument in the queue, which becomes an error that names the
    // source. The output reports a taken file name by itself.
    blaming(source, [&] { mQueue.add(groups, id, name, type); });
    mOutput.copy(name, source);
}

// Lists a group once per resolution. For a group "bonus" the HD page atlas0.png becomes
// assets/bonus/atlas0_HD.png, with the id "atlas0" under bonus_HD, atlas, texture. The id has no
// "_HD", as the outermost group already tells the two apart.
void Bake::listArt(const ArtGroup& group) {
    const Path folder = Path("assets") / group.name();
    for (const auto& [extension, density] : RESOLUTIONS) {
        const std::string variant = group.name() + extension;
        const auto deliverVariant = [&, extension = extension](const std::vector<std::string>& groups, const Path& file,
                                                               const std::string& type = "") {
            deliver(groups, file.stem(), folder / (file.stem() += extension) += file.extension(), file, type);
        };
        // A page and its description share a stem and so an id; the inner groups "texture" and
        // "atlas" keep them from clashing.
        for (const Path& file : group.pages(density)) {
            const bool isPicture = file.extension() == ".png";
            const bool isKeptAsFile = isPicture && file.stem().string().starts_with(ArtGroup::ZOOMED_PAGE);
            deliverVariant({variant, "atlas", isPicture ? "texture" : "atlas"}, file, isKeptAsFile ? "BYTES" : "");
        }
        for (const Path& file : group.images(density))
            deliverVariant({variant}, file);
        // Plain files have no densities, so the same file is copied under both names.
        for (const Path& file : group.plainFiles())
            deliverVariant({variant}, checked(file));
    }
}

// Embedded files are copied but not queued. A picture "logo" goes out as logo.png and logo_HD.png,
// while "logoHD" goes out once, as logoHD.png.
void Bake::listEmbedded() {
    for (const auto& [extension, density] : RESOLUTIONS) {
        for (const Path& file : mEmbedded.images(density)) {
            // A picture whose own name says "HD" exists at that density only.
            const std::string name = file.stem();
            if (!name.ends_with("HD"))
                mOutput.copy(fmt::format("embedded/images/{}{}.png", name, extension), file);
            else if (density == HD_DENSITY)
                mOutput.copy(fmt::format("embedded/images/{}.png", name), file);
        }
    }
    // Only the file name is kept, so two plain files of one name in different subfolders are an
    // error.
    for (const Path& file : mEmbedded.plainFiles())
        mOutput.copy("embedded" / file.filename(), checked(file));
}

void Bake::listServerPictures() {
    for (const Path& file : mServerPictures.images(HD_DENSITY))
        mOutput.copy("server" / file.filename(), file);
}

void Bake::listFonts() {
    for (const auto& [sheet, entry] : mFonts) {
        // The size serves as the id within the face. A face "Big Font" at size "24" gives
        // assets/fonts/Big_Font_24.png, listed as "24" under fonts, Big Font, texture.
        const std::string size = std::to_string(sheet.size());
        const std::string name = fmt::format("assets/fonts/{}_{}", replaceAll(sheet.face(), " ", "_"), size);
        // As the file, not decoded: the game decodes a page when a text first draws with it.
        deliver({"fonts", sheet.face(), "texture"}, size, name + ".png", entry / FontSheet::PAGE_FILE, "BYTES");
        deliver({"fonts", sheet.face(), "atlas"}, size, name + ".xml", entry / FontSheet::DESCRIPTION_FILE);
        if (sheet.embeddedName().empty())
            continue;
        // An embedded font is delivered a second time under its own name, outside the queue.
        mOutput.copy("embedded/fonts/" + sheet.embeddedName() + ".png", entry / FontSheet::PAGE_FILE);
        mOutput.copy("embedded/fonts/" + sheet.embeddedName() + ".xml", entry / FontSheet::DESCRIPTION_FILE);
    }
}

void Bake::listSounds() {
    for (const auto& [source, entry] : mSoundEntries) {
        const std::string group = source.parent_path().filename();
        deliver({group}, source.stem(), fmt::format("assets/{}/{}.ogg", group, source.stem().string()),
                entry / Sound::OGG_FILE);
    }
}

void Bake::listTexts() {
    const TextCatalog catalog(mWorkshop.assets / "texts");
    for (size_t language = 0; language < TextCatalog::LANGUAGES.size(); ++language) {
        checkGlyphs(catalog, language, mWorkshop.renderer.typeface());
        const std::string code(TextCatalog::LANGUAGES[language]);
        const std::string name = "assets/texts/" + code + ".txt";
        // The text is generated and has no source file to copy, so it is written and queued
        // directly instead of through `deliver`.
        mOutput.write(name, catalog.lines(language));
        mQueue.add({"texts"}, code, name);
    }
}

void Bake::listLayouts() {
    for (const Path& file : filesBelow(mWorkshop.assets / "layouts")) {
        // The game would fall back to its default font without a word.
        const XmlFile layout(file);
        // The walk starts at the root's parent, so that the root element's own font is checked
        // too. An element without the attribute yields an empty face and passes.
        for (const pugi::xml_node element : elementsBelow(layout.root().parent())) {
            const std::string face = element.attribute("font").value();
            const auto isFace = [&](const Font& font) { return font.sheet.face() == face; };
            if (!face.empty() && std::ranges::none_of(mFonts, isFace))
                throw layout.errorAt(element, "there is no font \"" + face + '"');
        }
        mOutput.copy("embedded/layouts" / file.filename(), file);
    }
}

void Bake::listData(const Path& data) {
    // The path below `data` is kept in the output. Files outside the userdata folder stand at the
    // root of the queue, so their stems must differ across all those folders.
    for (const Path& folder : foldersIn(data)) {
        // The user data loads as one group; every other file is asked for by its own name.
        std::vector<std::string> groups;
        if (folder.filename() == "userdata")
            groups.push_back(folder.filename());
        for (const Path& file : filesBelow(folder))
            deliver(groups, file.stem(), file.lexically_relative(data), checked(file));
    }
}

} // namespace vespry::baker
