#pragma once

#include "base/Geometry.h"

#include <optional>

namespace vespry {

class DisplayObject;

/// A display object whose pictures have words drawn into them, where a look for text fields cannot find them: it tells
/// where they lie, so that what is laid over the screen, such as the tutorial's ring, can keep clear of them.
class PictureWords {
public:
    virtual ~PictureWords() = default;

    /// The rectangle on the stage round the words shown now, if any are.
    virtual std::optional<Rect> wordsOnStage() const = 0;

protected:
    /// Where art that sets its words at the same place in every picture has them on the stage: `shares` of the
    /// picture's own bounds, across and down.
    static Rect wordsOnStageOf(const DisplayObject& picture, const Rect& shares);
};

} // namespace vespry
