/*
 * Bakes the drawings of one folder into a cache entry of atlas pages and single images. The
 * constructor splits the folder into drawings and plain files, the drawing jobs render the
 * pictures, and `pack` combines their fingerprints into a recipe under which the cache keeps the
 * packed result. `pages` and `images` list what lies in that entry, so they depend on `pack`
 * having set `mEntry`.
 */
#include "baker/bake/ArtGroup.h"

#include "baker/Workshop.h"
#include "baker/common/BakeError.h"
#include "baker/common/Jobs.h"
#include "baker/image/Atlas.h"

#include <fmt/core.h>

#include <map>

namespace vespry::baker {

namespace {

Path pagesFolder(const Path& entry, int density) {
    return entry / fmt::format("pages{}", density);
}

Path imagesFolder(const Path& entry, int density) {
    return entry / fmt::format("images{}", density);
}

// Pictures are drawn at HD size, so density 1 gets the halved copy and HD the image as it is.
void saveAtDensity(const Image& image, int density, const Path& file) {
    std::filesystem::create_directories(file.parent_path());
    (density == HD_DENSITY ? image : image.halved()).save(file);
}

} // namespace

ArtGroup::ArtGroup(Path folder, Storage storage, Workshop& workshop)
    : mFolder(std::move(folder)), mStorage(storage), mWorkshop(workshop) {
    std::vector<Path> sources;
    for (const Path& file : filesBelow(mFolder))
        (isArtSource(file) ? sources : mPlainFiles).push_back(file);
    for (std::vector<Drawing>& drawings : workshop.read(sources)) {
        for (Drawing& drawing : drawings)
            mPictures.emplace_back(std::move(drawing));
    }
}

// The jobs hold `this` and references into `mPictures`, so the group must stay where it is until
// they have run.
void ArtGroup::addDrawingJobs(Jobs& jobs) const {
    for (const Picture& picture : mPictures)
        jobs.add([this, &picture] { picture.render(mWorkshop.renderer, mWorkshop.cache); });
}

void ArtGroup::pack() {
    // The storage is part of the recipe because the same pictures give other files as atlases than
    // as single images.
    std::string recipe = fmt::format("group {}\n", static_cast<int>(mStorage));
    for (const Picture& picture : mPictures)
        recipe += picture.fingerprint();
    mEntry = mWorkshop.cache.fetch(recipe, [this](const Path& entry) { blaming(mFolder, [&] { packInto(entry); }); });
}

std::vector<Path> ArtGroup::pages(int density) const {
    return filesIn(pagesFolder(mEntry, density));
}

std::vector<Path> ArtGroup::images(int density) const {
    return filesIn(imagesFolder(mEntry, density));
}

void ArtGroup::packInto(const Path& entry) const {
    std::map<std::string, Path> sourceByName;
    // One set of names covers single images and atlas frames alike, so a frame may not share its
    // name with a single image either.
    const auto claim = [&](const std::string& name, const Picture& picture) {
        if (const auto [other, isNew] = sourceByName.emplace(name, picture.source()); !isNew)
            throw BakeError(picture.source(), "\"" + name + "\" is already drawn in " + other->second.string());
    };

    std::vector<Frame> frames;
    for (const Picture& picture : mPictures) {
        const Image image = Image::load(picture.render(mWorkshop.renderer, mWorkshop.cache));
        if (picture.isSingle() || mStorage == Storage::SINGLE_IMAGES) {
            claim(picture.name(), picture);
            for (const int density : {1, HD_DENSITY})
                saveAtDensity(image, density, imagesFolder(entry, density) / (picture.name() + ".png"));
            continue;
        }
        for (Frame& frame : picture.framesOf(image)) {
            claim(frame.name, picture);
            frames.push_back(std::move(frame));
        }
    }

    // Zoomed and other pages are counted apart: a plain, a zoomed and another plain atlas become
    // atlas0, zoomed0 and atlas1.
    std::map<bool, int> numbers;
    for (const Atlas& atlas : Atlas::build(frames)) {
        const int number = numbers[atlas.isZoomed()]++;
        for (const int density : {1, HD_DENSITY}) {
            Path file =
                pagesFolder(entry, density) / fmt::format("{}{}.png", atlas.isZoomed() ? ZOOMED_PAGE : "atlas", number);
            saveAtDensity(atlas.image(), density, file);
            // This changes `file` itself, so the image has to be saved first.
            writeFile(file.replace_extension(".xml"), atlas.description(density));
        }
    }
}

} // namespace vespry::baker
