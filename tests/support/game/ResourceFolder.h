#pragma once

#include "platform/gpu/Bitmap.h"
#include "support/TempDirectory.h"

#include <string>
#include <vector>

namespace vespry {

class TestRuntime;

/// A data folder made up on the spot, for tests that must know every asset. Each `add...` writes a file and answers
/// the text that lists it in a queue file.
class ResourceFolder {
public:
    static constexpr Rgba OPAQUE_WHITE = {255, 255, 255, 255};

    struct Frame {
        std::string name;
        int width;
        int height;
    };

    static std::string group(const std::string& id, const std::string& entries);
    /// The "atlas" sub-group around the given atlas pictures and descriptions.
    static std::string atlases(const std::string& pictures, const std::string& descriptions);

    std::string baseUrl() const { return mDirectory.path().string() + "/"; }

    std::string addFile(const std::string& id, const std::string& name, const std::string& content,
                        const std::string& type = "AUTO") const;
    std::string addPicture(const std::string& id, int width, int height, Rgba color = OPAQUE_WHITE,
                           const std::string& type = "AUTO");
    std::string addAtlasDescription(const std::string& id, const std::vector<Frame>& frames);
    /// A complete "atlas" sub-group of one white atlas.
    std::string addAtlas(const std::vector<Frame>& frames);
    /// A short tone.
    std::string addSound(const std::string& id) const;

    /// With the game's two resolutions.
    void writeQueue(const std::string& entries) const;
    /// Writes the queue and points the resource manager at this folder.
    void serve(const std::string& entries) const;

private:
    TempDirectory mDirectory;
    int mFileCount = 0;
};

/// Runs a loading phase of the resource manager for these groups. Throws when it does not end.
void loadGroups(TestRuntime& runtime, const std::vector<std::string>& groups);

} // namespace vespry
