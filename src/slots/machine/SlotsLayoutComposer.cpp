/*
 * Puts separators behind a tiled frame, two mirrored halves at each inner column border. The frame
 * is unflattened for the insertion and flattened again afterwards.
 */
#include "slots/machine/SlotsLayoutComposer.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace vespry {

std::shared_ptr<Sprite> SlotsLayoutComposer::getTiledGameArea(const std::string& frameAreaName,
                                                              const std::string& reelAreaName, int columns,
                                                              const std::string& assetPrefix, const std::string& skin,
                                                              const std::string& group, bool sticks) {
    auto frame = getTiledSprite(frameAreaName, assetPrefix + skin, group);
    const TexturePtr stick = sticks ? findTexture("frame_stick" + skin, group) : nullptr;
    if (!stick)
        return frame;

    const Rect frameArea = getArea(frameAreaName).rectangle();
    const Rect reelArea = getArea(reelAreaName).rectangle();
    // Stretches the picture to half the frame's height: 150 high in a frame of 600 gives 2.
    const double scale = frameArea.height / 2 / stick->height();
    frame->unflatten();
    for (int column = 1; column < columns; ++column) {
        // Relative to the frame: with the frame at 100 and five columns over 750 from 140, the
        // first separator stands at 40 + 150 = 190.
        const double x = reelArea.x - frameArea.x + column * (reelArea.width / columns);
        for (const bool lowerHalf : {false, true}) {
            auto half = create<Image>(stick);
            half->setPivotX(stick->width() / 2);
            // A negative scale mirrors the lower half, which grows upwards from the frame's foot
            // to meet the upper one.
            half->setScaleY(lowerHalf ? -scale : scale);
            half->setPosition(x, lowerHalf ? frameArea.height : 0);
            frame->addChildAt(half, 0);
        }
    }
    frame->flatten();
    return frame;
}

} // namespace vespry
