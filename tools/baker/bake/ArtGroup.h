#pragma once

#include "baker/art/Picture.h"

#include <string>
#include <string_view>
#include <vector>

namespace vespry::baker {

class Jobs;
struct Workshop;

/// The pictures of one folder, which the game loads together. It bakes them, at both resolutions, into atlas pages
/// and single images.
class ArtGroup {
public:
    enum class Storage { ATLASES, SINGLE_IMAGES };
    /// The name of the pages of zoomed pictures begins with this; the game keeps them as files until it first draws
    /// from them, as most of what is zoomed shows only in a bonus game.
    static constexpr std::string_view ZOOMED_PAGE = "zoomed";

    ArtGroup(Path folder, Storage storage, Workshop& workshop);

    std::string name() const { return mFolder.filename(); }

    /// The files that are no drawings, such as particle settings; they go into the group as they are.
    const std::vector<Path>& plainFiles() const { return mPlainFiles; }

    /// Drawing is the slow part, and is shared out picture by picture. Run these jobs before `pack`.
    void addDrawingJobs(Jobs& jobs) const;
    void pack();

    /// After `pack`: the pages (a .png and an .xml each) and the single images at a density.
    std::vector<Path> pages(int density) const;
    std::vector<Path> images(int density) const;

private:
    void packInto(const Path& entry) const;

    Path mFolder;
    Storage mStorage;
    Workshop& mWorkshop;
    std::vector<Picture> mPictures;
    std::vector<Path> mPlainFiles;
    Path mEntry;
};

} // namespace vespry::baker
