#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vespry {

/// The top-level group of the queue that stands for a plain group id on this device, and the scale of its art.
struct GroupVariant {
    std::string id;
    double scale = 1;
};

/// The resolutions that art comes in, and the one among them that suits the display.
class ResolutionList {
public:
    static constexpr std::int64_t DEFAULT_BASE_RESOLUTION = 480 * 320;

    /// An entry with the same number of pixels is replaced. Art of the native resolution has scale 1.
    void add(int width, int height, const std::string& extension, bool isNative);
    void setDisplay(int width, int height);

    const std::string& bestExtension() const { return mEntries[bestIndex()].extension; }
    double bestScale() const { return getScaleFactor(bestIndex()); }
    /// The variant of `name` nearest to the best resolution, looking towards the native one. That one is taken on
    /// trust.
    GroupVariant pick(const std::string& name, const std::function<bool(const std::string& id)>& exists) const;

private:
    struct Entry {
        std::int64_t resolution;
        std::string extension;
    };

    std::size_t bestIndex() const;
    double getScaleFactor(std::size_t index) const;

    /// By ascending number of pixels.
    std::vector<Entry> mEntries = {{DEFAULT_BASE_RESOLUTION, ""}};
    std::int64_t mNativeResolution = DEFAULT_BASE_RESOLUTION;
    std::int64_t mDisplayResolution = DEFAULT_BASE_RESOLUTION;
};

} // namespace vespry
