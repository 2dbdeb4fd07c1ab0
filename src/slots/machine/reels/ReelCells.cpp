/*
 * Holds a reel's seven cells as a ring, so that endless motion needs no new cells. The constructor
 * loads a picture list for each symbol and stacks the cells downwards from the window's top row.
 * While the reel runs, moveBy carries the cells down, recycle brings the bottommost one back above
 * the top one, and show gives it its next symbol. Positions, scales and pictures live in the cells
 * themselves; the ring keeps the symbol numbers and the index of the topmost cell.
 */
#include "slots/machine/reels/ReelCells.h"

#include "base/Numbers.h"
#include "core/config/Config.h"
#include "core/resources/CResourceMng.h"
#include "slots/machine/MachineArt.h"
#include "slots/machine/reels/Figure.h"
#include "slots/machine/reels/ReelFeed.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

namespace vespry {

namespace {

constexpr double SYMBOL_SHARE_OF_WIDTH = 6.0 / 7;
// With vertical scaling, symbols flatten towards the edges as on a drum.
constexpr double DRUM_PEAK_SCALE = 1.1;
constexpr double DRUM_REACH_IN_HEIGHTS = 5.0 / 3;

// Index -1 becomes 6 and index 7 becomes 0, so callers can count on from topIndex without checking
// the ends.
int slotOf(int index) {
    return wrapIndex(index, ReelCells::FIGURES_LENGTH);
}

} // namespace

std::string ReelCells::pictureName(int symbol) {
    return fmt::format("figure_{:02}", symbol);
}

ReelCells::ReelCells(Sprite& reel, int width, int height, const std::string& skin, int symbolCount)
    : mWidth(width), mHeight(height), mBlank{MachineArt::blank(width)} {
    // At least one list is made, even for a count of 0, and a symbol without pictures gets the
    // blank one. The front().front() below therefore has a picture to measure.
    for (int symbol = 0; symbol < std::max(symbolCount, 1); ++symbol) {
        auto pictures = CResourceMng::getInstance().getTextureList(pictureName(symbol), skin);
        mTexturesLists.push_back(pictures.empty() ? mBlank : std::move(pictures));
    }
    const TexturePtr& model = mTexturesLists.front().front();
    mFrame = {model->width(), model->height()};

    for (int index = 0; index < FIGURES_LENGTH; ++index) {
        const auto& cell = mFigures[index] = reel.addChild(create<Figure>(mTexturesLists.front()));
        cell->setScale(symbolWidth() / mFrame.x);
        cell->setPivot(mFrame.x / 2, mFrame.y / 2);
        // The pivot is the picture's middle, so y is the centre of a row: in a window 300 high the
        // cells start at 50, 150 and 250, and the other four below it at 350 to 650.
        cell->setPosition(symbolWidth() / 2, (index + 0.5) * mHeight / ReelFeed::ROWS);
        // Once a cell has held every list it has room for the longest, and spinning allocates nothing.
        for (const auto& pictures : mTexturesLists)
            cell->setTexture(pictures);
    }
}

Figure& ReelCells::at(int index) const {
    return *mFigures[slotOf(index)];
}

// The number is recorded even when the cell goes blank, so symbolAt still answers what was asked
// for.
void ReelCells::show(int index, int symbol) {
    mSymbols[slotOf(index)] = symbol;
    at(index).setTexture(symbol >= 0 && symbol < std::ssize(mTexturesLists) ? mTexturesLists[symbol] : mBlank);
}

int ReelCells::symbolAt(int index) const {
    return mSymbols[slotOf(index)];
}

double ReelCells::symbolWidth() const {
    return mWidth * SYMBOL_SHARE_OF_WIDTH;
}

double ReelCells::symbolHeight(int index) const {
    return mFrame.y * at(index).scaleY();
}

// Moves only the one cell and leaves its old symbol on it. With a row of 100 and the top cell 0 at
// y 50, cell 6 goes to -50 and becomes the top.
int ReelCells::recycle() {
    const double top = at(mFirstFigureID).y();
    mFirstFigureID = slotOf(mFirstFigureID - 1);
    at(mFirstFigureID).setY(top - static_cast<double>(mHeight) / ReelFeed::ROWS);
    return mFirstFigureID;
}

void ReelCells::moveBy(int distance) {
    for (const auto& cell : mFigures) {
        cell->setY(cell->y() + distance);
        if (Config::FLAG_USE_VERTICAL_SCALE)
            scaleByDistanceFromCentre(*cell);
    }
}

// In a window 300 high the reach is 500. A cell 50 from the centre gets 1.1 - 0.1 = 1 and one 150
// away gets 0.8; nearer than 50 the cap holds it at 1.
void ReelCells::scaleByDistanceFromCentre(Figure& cell) const {
    const double distance = std::abs(cell.y() - mHeight / 2);
    cell.setScaleY(std::min(1.0, DRUM_PEAK_SCALE - distance / (DRUM_REACH_IN_HEIGHTS * mHeight)));
    cell.setScaleX(mWidth / mFrame.x);
}

void ReelCells::update(int dt) {
    for (const auto& cell : mFigures)
        cell->logicUpdate(dt);
}

void ReelCells::stopEffects() {
    for (const auto& cell : mFigures)
        cell->stopAllEffects();
}

// Changes pictures only: the recorded symbols stay, and a cell with another symbol gets its own
// picture back at its next show. An unknown symbol throws before a cell is touched.
void ReelCells::swapPicture(int symbol, const TexturePtr& picture) {
    mTexturesLists.at(symbol) = {picture};
    for (const auto& cell : mFigures)
        cell->setTexture(mTexturesLists[symbol]);
}

} // namespace vespry
