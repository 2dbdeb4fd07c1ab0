#pragma once

#include "core/display/layout/CLayoutComposer.h"

#include <memory>
#include <string>

namespace vespry {

/// A layout composer that can also frame a slot machine's reels.
class SlotsLayoutComposer : public CLayoutComposer {
public:
    using CLayoutComposer::CLayoutComposer;

    /// The tiled frame `assetPrefix` + `skin`. With `sticks`, and if the group has "frame_stick" + `skin`, a separator
    /// stands under the frame between each two of the reel area's columns; the picture is its upper half.
    std::shared_ptr<Sprite> getTiledGameArea(const std::string& frameAreaName, const std::string& reelAreaName,
                                             int columns, const std::string& assetPrefix, const std::string& skin,
                                             const std::string& group, bool sticks = true);
};

} // namespace vespry
