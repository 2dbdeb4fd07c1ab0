#pragma once

#include "baker/image/Frame.h"

#include <string>
#include <vector>

namespace vespry::baker {

/// One page of frames. Each frame has its own edge repeated around it, so that no neighbour bleeds in.
class Atlas {
public:
    /// Spreads frames over as many pages as they need. Frames whose names differ only in a closing number may be a
    /// clip, and stay on one page; std::invalid_argument is thrown if no page can hold them.
    static std::vector<Atlas> build(const std::vector<Frame>& frames);

    /// At the "_HD" density.
    const Image& image() const { return mImage; }
    /// A zoomed page holds more pixels a point than the rest of its group, and says so in its description, with its
    /// size, so that the game can leave it undecoded until it first draws from it.
    bool isZoomed() const { return mZoom != 1; }

    /// The description of the page when it has `density` pixels a point.
    std::string description(int density) const;

private:
    struct Entry {
        std::string name;
        Box region;
        Box full;
    };

    explicit Atlas(const std::vector<const Frame*>& frames);

    Image mImage;
    double mZoom = 1;
    std::vector<Entry> mEntries;
};

} // namespace vespry::baker
