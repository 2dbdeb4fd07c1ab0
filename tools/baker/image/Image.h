#pragma once

#include "baker/common/Files.h"

#include <cstdint>
#include <vector>

namespace vespry::baker {

/// Pixels in a point of the "_HD" art. Everything is drawn at this density; the plain art is that, halved.
constexpr int HD_DENSITY = 2;

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool operator==(const Box&) const = default;
};

struct Pixel {
    static constexpr int OPAQUE = 255;

    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t alpha = 0;

    bool operator==(const Pixel&) const = default;
};

/// A bitmap with straight alpha.
class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {});

    static Image load(const Path& file);
    void save(const Path& file) const;

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    Box bounds() const { return {0, 0, mWidth, mHeight}; }
    Pixel& at(int x, int y) { return mPixels[static_cast<size_t>(y) * mWidth + x]; }
    const Pixel& at(int x, int y) const { return mPixels[static_cast<size_t>(y) * mWidth + x]; }

    /// The smallest box around all that is not transparent.
    Box visibleBox() const;

    /// Where `box` reaches beyond the image, the image's edge is repeated.
    Image cut(const Box& box) const;
    Image halved() const;

    void paste(const Image& other, int x, int y);

    /// Paints `other` over this image, which must be opaque there.
    void overlay(const Image& other, int x, int y);

private:
    int mWidth = 0;
    int mHeight = 0;
    std::vector<Pixel> mPixels;
};

} // namespace vespry::baker
