/*
 * Keeps art resolutions sorted by pixel count and picks the one closest to the display, with its
 * scale relative to the native art.
 */
#include "core/resources/ResolutionList.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vespry {

void ResolutionList::add(int width, int height, const std::string& extension, bool isNative) {
    const std::int64_t resolution = std::int64_t{width} * height;
    if (isNative)
        mNativeResolution = resolution;
    // Only the pixel count identifies an entry: 640 by 480 replaces 960 by 320, as both have
    // 307200.
    const auto place = std::ranges::lower_bound(mEntries, resolution, {}, &Entry::resolution);
    if (place != mEntries.end() && place->resolution == resolution)
        place->extension = extension;
    else
        mEntries.insert(place, {resolution, extension});
}

void ResolutionList::setDisplay(int width, int height) {
    mDisplayResolution = std::int64_t{width} * height;
}

GroupVariant ResolutionList::pick(const std::string& name,
                                  const std::function<bool(const std::string& id)>& exists) const {
    std::size_t index = bestIndex();
    // Each step moves towards the native entry, which is in the list, so the index stays in range.
    while (mEntries[index].resolution != mNativeResolution && !exists(name + mEntries[index].extension))
        index = mEntries[index].resolution > mNativeResolution ? index - 1 : index + 1;
    return {name + mEntries[index].extension, getScaleFactor(index)};
}

std::size_t ResolutionList::bestIndex() const {
    const auto distance = [this](const Entry& entry) { return std::abs(entry.resolution - mDisplayResolution); };
    // On a tie the smaller one wins: 384000 lies 230400 from both 153600 and 614400.
    return static_cast<std::size_t>(std::ranges::min_element(mEntries, {}, distance) - mEntries.begin());
}

double ResolutionList::getScaleFactor(std::size_t index) const {
    // The root turns a ratio of areas into one of lengths: 614400 over 153600 gives 2.
    return std::sqrt(static_cast<double>(mEntries[index].resolution) / static_cast<double>(mNativeResolution));
}

} // namespace vespry
