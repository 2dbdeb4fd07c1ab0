#pragma once

#include "base/Geometry.h"
#include "engine/texture/Texture.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace vespry {

class Figure;
class Sprite;

/// The seven cells of a reel, one row apart, with the pictures they can show. They form a ring: the one that drops out
/// at the bottom comes back at the top, so a running reel makes nothing new.
class ReelCells {
public:
    static constexpr int FIGURES_LENGTH = 7;

    /// The name with which the pictures of that symbol begin.
    static std::string pictureName(int symbol);

    /// Adds the cells to `reel`, the first in the top row of a window of that size.
    ReelCells(Sprite& reel, int width, int height, const std::string& skin, int symbolCount);

    /// Indices wrap around.
    Figure& at(int index) const;
    int topIndex() const { return mFirstFigureID; }
    /// A symbol without pictures leaves the cell blank.
    void show(int index, int symbol);
    int symbolAt(int index) const;
    /// Of a symbol, as wide and high as it is shown.
    double symbolWidth() const;
    double symbolHeight(int index) const;

    /// Puts the bottommost cell on top and answers its index.
    int recycle();
    void moveBy(int distance);

    void update(int dt);
    void stopEffects();
    /// Every cell shows the picture at once, and the symbol does from now on.
    void swapPicture(int symbol, const TexturePtr& picture);

private:
    void scaleByDistanceFromCentre(Figure& cell) const;

    int mWidth;
    int mHeight;
    /// By symbol.
    std::vector<std::vector<TexturePtr>> mTexturesLists;
    std::vector<TexturePtr> mBlank;
    /// The size of every symbol's pictures.
    Point mFrame;
    std::array<std::shared_ptr<Figure>, FIGURES_LENGTH> mFigures;
    std::array<int, FIGURES_LENGTH> mSymbols{};
    int mFirstFigureID = 0;
};

} // namespace vespry
