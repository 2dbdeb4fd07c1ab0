#pragma once

#include "baker/bake/ArtGroup.h"
#include "baker/bake/Output.h"
#include "baker/bake/Queue.h"
#include "baker/fonts/FontSheet.h"

#include <map>
#include <string>
#include <vector>

namespace vespry::baker {

struct Workshop;

/// Makes the folder that the game loads from, out of the `assets` and `data` folders.
class Bake {
public:
    /// Does nothing if no source has been touched since the last run.
    static void run(Workshop& workshop, const Path& data, const Path& output);

private:
    struct Font {
        FontSheet sheet;
        Path entry;
    };

    Bake(Workshop& workshop, Output& output);

    void makeEverything();

    void listArt(const ArtGroup& group);
    void listEmbedded();
    void listServerPictures();
    void listFonts();
    void listSounds();
    void listTexts();
    void listLayouts();
    void listData(const Path& data);

    /// Copies `source` to the output as `name`, and lists that in the queue as `id` within `groups`.
    void deliver(const std::vector<std::string>& groups, const std::string& id, const std::string& name,
                 const Path& source, const std::string& type = "");

    Workshop& mWorkshop;
    Output& mOutput;
    Queue mQueue;
    ArtGroup mEmbedded;
    ArtGroup mServerPictures;
    std::vector<ArtGroup> mGroups;
    std::vector<Font> mFonts;
    std::map<Path, Path> mSoundEntries; ///< By source.
};

} // namespace vespry::baker
