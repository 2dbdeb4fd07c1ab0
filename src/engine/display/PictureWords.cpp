/*
 * Turns a rectangle given in shares of a picture's own bounds into one on the stage, by sizing it
 * to those bounds and then applying the picture's transforms.
 */
#include "engine/display/PictureWords.h"

#include "engine/display/DisplayObject.h"

namespace vespry {

Rect PictureWords::wordsOnStageOf(const DisplayObject& picture, const Rect& shares) {
    const Rect bounds = picture.localBounds();
    return picture.transformTo(nullptr).apply(Rect{bounds.x + shares.x * bounds.width,
                                                   bounds.y + shares.y * bounds.height, shares.width * bounds.width,
                                                   shares.height * bounds.height});
}

} // namespace vespry
