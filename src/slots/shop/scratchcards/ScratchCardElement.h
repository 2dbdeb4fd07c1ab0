#pragma once

#include "base/Geometry.h"
#include "engine/display/Sprite.h"
#include "engine/texture/Texture.h"

#include <memory>
#include <optional>
#include <vector>

namespace vespry {

class Image;
class RenderTexture;
class ScratchCardParticle;
class TouchEvent;

/// One cell of a scratch card: a cover in a render texture that a brush rubs away wherever the pointer moves, with
/// dust flying off the stroke. A coarse grid of sectors, a quarter of the brush each way, counts how often each part
/// was rubbed; the cell is cleared once the inner part of that grid has been rubbed twice everywhere.
class ScratchCardElement : public Sprite {
public:
    // The card's own states of a cell.
    static constexpr int CARD_STATE_FULL = 0;
    static constexpr int CARD_STATE_CLEAR = 1;
    static constexpr int CARD_STATE_CLEAR_ANIM_END = 2;

    static constexpr int SECTOR_SAMPLES_DIVISOR = 4;
    static constexpr int SECTOR_CLEARED_VALUE = 2;
    static constexpr int PARTICLES_MAX_AMOUNT = 250;

    /// Starts covered and deaf to touches.
    ScratchCardElement(TexturePtr brush, TexturePtr cover);

    /// Listens to every touch of the stage, but rubs only while its card is shown in the popup in front.
    void enable();
    void disable();

    /// Covered again, without dust, and every sector untouched.
    void resetCanvas();
    /// Counts as cleared at once; the cover stays drawn.
    void clear();
    /// Rubs the cover away under the brush centred there, in the cell's own points. Counts nothing.
    void eraseAt(double x, double y);
    bool isCleared() const;
    void update(int dt);
    void dispose() override;

    /// For a test or a picture: what a touch at that point of the cell would do.
    void brush(Point point);

    const std::vector<std::vector<int>>& sectors() const { return mScratchedSectors; }
    const std::vector<std::shared_ptr<ScratchCardParticle>>& particles() const { return mParticlePool; }
    const std::shared_ptr<RenderTexture>& canvas() const { return mCanvas; }

private:
    struct Window {
        int begin;
        int end;
    };

    void onStageTouch(const TouchEvent& event);
    /// The next stroke begins where the pointer is then seen.
    void forgetPointer();
    /// Erases under the brush there and counts the sectors around it.
    void rubAt(Point point);
    bool isShownInFrontPopup() const;
    void throwDust(int sectorValue);
    void spray(int sectorValue, Point direction);
    /// The part of the grid whose sectors count: the window's margins are the odd ones of the rules.
    Window columnWindow() const;
    Window rowWindow() const;

    std::shared_ptr<Image> mEraser;
    std::shared_ptr<Image> mScratchImage;
    std::shared_ptr<RenderTexture> mCanvas;
    std::shared_ptr<Image> mCanvasHolder;
    std::vector<std::vector<int>> mScratchedSectors;
    double mSectorWidth;
    double mSectorHeight;
    std::optional<Point> mLastPosition;
    std::optional<Point> mCurrentPosition;
    std::vector<std::shared_ptr<ScratchCardParticle>> mParticlePool;
    bool mEnabled = false;
    /// Renewed by `disable`, which ends the listening.
    Lifetime mTouchListening;
};

} // namespace vespry
