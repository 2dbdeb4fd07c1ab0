#pragma once

#include "base/Geometry.h"

#include <optional>

namespace vespry {

/// A display object whose pictures have words drawn into them, where a look for text fields cannot find them: it tells
/// where they lie, so that what is laid over the screen, such as the tutorial's ring, can keep clear of them.
class PictureWords {
public:
    virtual ~PictureWords() = default;

    /// The rectangle on the stage round the words shown now, if any are.
    virtual std::optional<Rect> wordsOnStage() const = 0;
};

} // namespace vespry
