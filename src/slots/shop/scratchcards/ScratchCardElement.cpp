/*
 * Rubs a cover off a texture and keeps a separate count of where it was rubbed, so the picture and
 * the progress are two records, which `eraseAt` and `clear` change apart. A stage touch goes
 * through `onStageTouch`, which drops it unless the cell's popup is in front, to `brush`, which
 * splits the movement into dabs for `rubAt` and has dust thrown. These steps share the last two
 * pointer points, which are set together and forgotten together. Grains come from a pool filled
 * once, and the owner has to call `update` for them to fade.
 */
#include "slots/shop/scratchcards/ScratchCardElement.h"

#include "base/Random.h"
#include "core/popup/CPopup.h"
#include "engine/Engine.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchEvent.h"
#include "engine/texture/RenderTexture.h"
#include "platform/Runtime.h"
#include "slots/shop/scratchcards/ScratchCardParticle.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vespry {

namespace {

constexpr Color DUST_COLOR = 0xD8DAE6;
constexpr double MIN_GRAINS = 3;
constexpr double EXTRA_GRAINS = 5;
constexpr double MIN_GRAIN_SIZE = 3;
constexpr double EXTRA_GRAIN_SIZE = 2;

/// Rows or columns from `begin` to before `end`, kept inside a grid of `count`, and never empty.
std::pair<int, int> fitWindow(int begin, int end, int count) {
    // The inner maximum keeps the upper bound from falling below the lower one when `count` is 0,
    // which `std::clamp` does not allow.
    begin = std::clamp(begin, 0, std::max(count - 1, 0));
    end = std::min(end, count);
    // Margins that meet or cross leave one row or column instead of none: in a grid of 4 with a
    // margin of 2, the window 2 to 2 becomes 2 to 3. An empty grid also gets 0 to 1, so a caller
    // must rule it out before indexing.
    if (begin >= end)
        end = begin + 1;
    return {begin, end};
}

} // namespace

ScratchCardElement::ScratchCardElement(TexturePtr brush, TexturePtr cover)
    : mEraser(create<Image>(std::move(brush))), mScratchImage(create<Image>(std::move(cover))) {
    // With the pivot in the middle, a position given to the eraser is the centre of the dab.
    mEraser->setPivot(std::trunc(mEraser->width() / 2), std::trunc(mEraser->height() / 2));
    mEraser->setBlendMode(BlendMode::Erase);
    mCanvas = std::make_shared<RenderTexture>(mScratchImage->width(), mScratchImage->height());
    mCanvasHolder = addChild(create<Image>(mCanvas));
    mCanvasHolder->setTouchable(false);

    // A brush 40 wide gives sectors of 10, and a cover 215 wide then has 21 columns; the last 5
    // points have no sector of their own.
    mSectorWidth = mEraser->width() / SECTOR_SAMPLES_DIVISOR;
    mSectorHeight = mEraser->height() / SECTOR_SAMPLES_DIVISOR;
    const int rows = static_cast<int>(std::floor(mScratchImage->height() / mSectorHeight));
    const int columns = static_cast<int>(std::floor(mScratchImage->width() / mSectorWidth));
    mScratchedSectors.assign(rows, std::vector<int>(columns, 0));

    mParticlePool.reserve(PARTICLES_MAX_AMOUNT);
    for (int i = 0; i < PARTICLES_MAX_AMOUNT; ++i)
        mParticlePool.push_back(create<ScratchCardParticle>());
    resetCanvas();
}

void ScratchCardElement::enable() {
    // A second call must not connect the handler again, or one touch would rub and count twice.
    if (std::exchange(mEnabled, true))
        return;
    Engine::current().stage().touched.connect(mTouchListening, [this](TouchEvent& event) { onStageTouch(event); });
}

void ScratchCardElement::disable() {
    mEnabled = false;
    mTouchListening.renew();
    forgetPointer();
}

void ScratchCardElement::forgetPointer() {
    mLastPosition.reset();
    mCurrentPosition.reset();
}

void ScratchCardElement::resetCanvas() {
    mCanvas->clear();
    mCanvas->draw(*mScratchImage);
    for (const auto& particle : mParticlePool)
        particle->stop();
    for (auto& row : mScratchedSectors)
        std::ranges::fill(row, 0);
    // A new card starts where the pointer next comes, not where it rubbed the last one.
    forgetPointer();
}

// From here `isCleared` holds, `rubAt` has nothing left to count, and strokes throw no dust, since
// `spray` gives none for a sector at the cleared value.
void ScratchCardElement::clear() {
    for (auto& row : mScratchedSectors)
        std::ranges::fill(row, SECTOR_CLEARED_VALUE);
}

void ScratchCardElement::eraseAt(double x, double y) {
    mEraser->setPosition(x, y);
    mCanvas->draw(*mEraser);
}

ScratchCardElement::Window ScratchCardElement::columnWindow() const {
    const int rows = static_cast<int>(mScratchedSectors.size());
    const int columns = rows > 0 ? static_cast<int>(mScratchedSectors[0].size()) : 0;
    // The column margin comes from the rows, and one more: so it was tuned.
    const int margin = (rows + SECTOR_SAMPLES_DIVISOR - 1) / SECTOR_SAMPLES_DIVISOR + 1;
    // With 21 rows the margin is 6, a quarter rounded up, plus 1, so of 21 columns those from 7 to
    // 13 count.
    const auto [begin, end] = fitWindow(margin, columns - margin, columns);
    return {begin, end};
}

ScratchCardElement::Window ScratchCardElement::rowWindow() const {
    const int rows = static_cast<int>(mScratchedSectors.size());
    const int columns = rows > 0 ? static_cast<int>(mScratchedSectors[0].size()) : 0;
    // Rounded up in the same way but without the extra one: 21 columns give 6, so of 21 rows those
    // from 6 to 14 count.
    const int margin = (columns + SECTOR_SAMPLES_DIVISOR - 1) / SECTOR_SAMPLES_DIVISOR;
    const auto [begin, end] = fitWindow(margin, rows - margin, rows);
    return {begin, end};
}

bool ScratchCardElement::isCleared() const {
    // Without a grid there is nothing to rub off, and the windows below would still name row 0 and
    // column 0, which do not exist.
    if (mScratchedSectors.empty() || mScratchedSectors[0].empty())
        return true;
    const Window rows = rowWindow();
    const Window columns = columnWindow();
    for (int row = rows.begin; row < rows.end; ++row) {
        for (int column = columns.begin; column < columns.end; ++column) {
            if (mScratchedSectors[row][column] < SECTOR_CLEARED_VALUE)
                return false;
        }
    }
    return true;
}

void ScratchCardElement::update(int dt) {
    for (const auto& particle : mParticlePool)
        particle->update(dt);
}

void ScratchCardElement::dispose() {
    // Touches end first, so that none is handled once the canvas and the grid are gone.
    disable();
    // A grain at rest has no parent, so it is reached through the pool and not through the cell's
    // children.
    for (const auto& particle : mParticlePool) {
        particle->stop();
        particle->dispose();
    }
    mParticlePool.clear();
    mScratchedSectors.clear();
    if (mCanvasHolder)
        mCanvasHolder->removeFromParent(true);
    mCanvasHolder = nullptr;
    mCanvas = nullptr;
    Sprite::dispose();
}

void ScratchCardElement::onStageTouch(const TouchEvent& event) {
    const Touch* touch = event.touch();
    if (!touch || !mCanvas || !isShownInFrontPopup()) {
        // Wherever the pointer goes meanwhile, or leaves the window, the cell does not see: its next stroke must not
        // run from the last point it saw across cover that the pointer never crossed.
        forgetPointer();
        return;
    }
    const Point point = touch->locationIn(this);
    // A press only marks where the stroke starts; the rubbing waits for the first movement.
    if (touch->phase == TouchPhase::Began) {
        mLastPosition = mCurrentPosition = point;
        return;
    }
    // Hovering rubs as well as dragging, so no press is needed: `brush` then starts the stroke at
    // the first point it gets.
    if (touch->phase == TouchPhase::Hover || touch->phase == TouchPhase::Moved)
        brush(point);
}

void ScratchCardElement::brush(Point point) {
    if (!mLastPosition)
        mLastPosition = mCurrentPosition = point;
    const int rows = static_cast<int>(mScratchedSectors.size());
    const int columns = rows > 0 ? static_cast<int>(mScratchedSectors[0].size()) : 0;
    const int column = static_cast<int>(std::trunc(point.x / mSectorWidth));
    const int row = static_cast<int>(std::trunc(point.y / mSectorHeight));
    // Off the grid the dabs still erase, but there is no wear to read and no dust is thrown.
    const bool inGrid = row >= 0 && row < rows && column >= 0 && column < columns;
    // The dust tells how worn the cover was before this stroke.
    const int worn = inGrid ? mScratchedSectors[row][column] : 0;

    // The pointer reports one place a frame, so a quick stroke comes as points far apart: the brush goes over the
    // whole way between them, a sector at most at a time, or it would leave stripes of cover that it never counted.
    const Point from = *mCurrentPosition;
    const Point way = point - from;
    const double reach = std::min(mSectorWidth, mSectorHeight);
    // With sectors of 10, a movement of 35 takes 4 dabs 8.75 apart. A movement of no length still
    // takes one.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(way.x, way.y) / reach)));
    for (int step = 1; step <= steps; ++step)
        rubAt(step == steps ? point : Point{from.x + way.x * step / steps, from.y + way.y * step / steps});

    // Dust is thrown before the two points move on, so it belongs to the movement before this one.
    // With points at 0, 10 and 30 along x, the arrival of 30 throws grains from 10, square to the
    // stroke from 0 to 10.
    if (const Point step = point - *mLastPosition; std::hypot(step.x, step.y) > 0) {
        if (inGrid)
            throwDust(worn);
        mLastPosition = mCurrentPosition;
        mCurrentPosition = point;
    }
}

void ScratchCardElement::rubAt(Point point) {
    eraseAt(point.x, point.y);
    const int rows = static_cast<int>(mScratchedSectors.size());
    const int columns = rows > 0 ? static_cast<int>(mScratchedSectors[0].size()) : 0;
    // Cut toward zero, so that a point less than a sector before the cell still counts for its first one.
    const int column = static_cast<int>(std::trunc(point.x / mSectorWidth));
    const int row = static_cast<int>(std::trunc(point.y / mSectorHeight));
    // Each dab counts the 3 by 3 block around its sector, narrower than the brush, which spans 4.
    // Dabs in columns 5 and 6 of a row count 4 to 6 and 5 to 7, so one pass brings 5 and 6 to the
    // cleared value. The limits cut the block at the edges, and far off the grid the loops do not
    // run.
    for (int r = std::max(row - 1, 0); r <= std::min(row + 1, rows - 1); ++r) {
        for (int c = std::max(column - 1, 0); c <= std::min(column + 1, columns - 1); ++c) {
            // Stopping at the cleared value keeps the share of dust in `spray` from falling below
            // zero.
            if (mScratchedSectors[r][c] < SECTOR_CLEARED_VALUE)
                ++mScratchedSectors[r][c];
        }
    }
}

bool ScratchCardElement::isShownInFrontPopup() const {
    if (!stage())
        return false;
    const CPopup* popup = nullptr;
    // The walk goes on to the top after the popup is found, because one hidden or fully
    // transparent ancestor is enough to hide the cell. It starts at the parent, so the cell's own
    // visibility is not tested.
    for (const DisplayObject* object = parent(); object; object = object->parent()) {
        if (!object->visible() || object->alpha() <= 0)
            return false;
        if (!popup)
            popup = dynamic_cast<const CPopup*>(object);
    }
    if (!popup || popup->getState() != CPopup::STATE_OPENED || !popup->parent())
        return false;
    const Sprite& layer = *popup->parent();
    // Later children lie above earlier ones, so only those after this popup can cover it; anything
    // there that is not an open popup does not count.
    for (int index = layer.childIndex(popup) + 1; index < layer.numChildren(); ++index) {
        const auto* above = dynamic_cast<const CPopup*>(layer.childAt(index).get());
        if (above && above->isOpen())
            return false;
    }
    return true;
}

void ScratchCardElement::throwDust(int sectorValue) {
    const Point stroke = *mCurrentPosition - *mLastPosition;
    const double length = std::hypot(stroke.x, stroke.y);
    // The first movement after a press has no stroke behind it, and so no direction to throw in.
    if (length <= 0)
        return;
    const Point along{stroke.x / length, stroke.y / length};
    // A stroke of (3, 4) runs along (0.6, 0.8), so the two sprays go to (-0.8, 0.6) and (0.8,
    // -0.6), one to each side.
    spray(sectorValue, {-along.y, along.x});
    spray(sectorValue, {along.y, -along.x});
}

void ScratchCardElement::spray(int sectorValue, Point direction) {
    Random& random = Runtime::current().random();
    const double grains = std::trunc(MIN_GRAINS + random.next() * EXTRA_GRAINS);
    // Worn cover gives less dust: 7 grains stay 7 over an untouched sector, become 4 over one
    // rubbed once and 0 over one rubbed twice.
    int count = static_cast<int>(std::ceil(grains * (1 - sectorValue / 2.0)));
    const double brushWidth = mEraser->width();
    // When too few grains are at rest the stroke throws fewer; those still flying or fading are
    // left alone.
    for (const auto& particle : mParticlePool) {
        if (count <= 0)
            break;
        if (!particle->isDead())
            continue;
        const double travel = brushWidth / 4 + random.next() * brushWidth / 4;
        const double size = MIN_GRAIN_SIZE + random.next() * EXTRA_GRAIN_SIZE;
        const Point from = *mCurrentPosition;
        // A grain leaves its parent when it dies, so it has to be added again for each flight.
        addChild(particle);
        particle->start(from.x, from.y, from.x + direction.x * travel, from.y + direction.y * travel, size, size,
                        DUST_COLOR);
        --count;
    }
}

} // namespace vespry
