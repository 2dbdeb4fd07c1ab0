/*
 * Holds bitmaps in memory and does the pixel work for the baker: PNG reading and writing,
 * trimming, cutting, halving and compositing. Pixels lie row by row without gaps, in the byte
 * order red, green, blue, alpha; load, save and the row copies in paste rely on that. Colours are
 * not multiplied by alpha, so averaging and blending have to weigh them.
 */
#include "baker/image/Image.h"

#include "baker/common/BakeError.h"

#include <png.h>

#include <algorithm>
#include <array>

namespace vespry::baker {

namespace {

constexpr std::array COLOUR_CHANNELS{&Pixel::red, &Pixel::green, &Pixel::blue};

/// Weighs colours by their alpha, or the black of transparent pixels would darken every edge.
Pixel average(const std::array<Pixel, 4>& pixels) {
    int alpha = 0;
    for (const Pixel& pixel : pixels)
        alpha += pixel.alpha;
    Pixel mean;
    // Wholly transparent pixels have no colour to weigh, and the division below would be by zero.
    if (alpha == 0)
        return mean;
    for (const auto channel : COLOUR_CHANNELS) {
        // Starting at half the divisor rounds to the nearest. One opaque pixel of red 255 among
        // three transparent ones gives (127 + 65025) / 255 = 255, with an alpha of 64: the red
        // stays full and only the cover shrinks.
        int sum = alpha / 2;
        for (const Pixel& pixel : pixels)
            sum += pixel.*channel * pixel.alpha;
        mean.*channel = static_cast<uint8_t>(sum / alpha);
    }
    mean.alpha = static_cast<uint8_t>((alpha + 2) / 4);
    return mean;
}

} // namespace

Image::Image(int width, int height, Pixel fill)
    : mWidth(width), mHeight(height), mPixels(static_cast<size_t>(width) * height, fill) {}

Image Image::load(const Path& file) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&png, file.c_str()))
        throw BakeError(file, png.message);
    // Set between the two calls: the first fills in the file's own format, and the second converts
    // to the one found here, four bytes a pixel as in Pixel. The stride of 0 means rows without
    // gaps.
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.mPixels.data(), 0, nullptr))
        throw BakeError(file, png.message);
    return image;
}

void Image::save(const Path& file) const {
    // The fast flag favours quick writing over a small file; the pixels are the same either way.
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(mWidth),
                  .height = static_cast<png_uint_32>(mHeight),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    if (!png_image_write_to_file(&png, file.c_str(), 0, mPixels.data(), 0, nullptr))
        throw BakeError(file, png.message);
}

Box Image::visibleBox() const {
    int left = mWidth;
    int top = mHeight;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < mHeight; ++y) {
        for (int x = 0; x < mWidth; ++x) {
            if (at(x, y).alpha == 0)
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            // Right and bottom lie one past the last visible pixel, so right stays 0 only if
            // nothing is visible. Rows come in rising order, so bottom needs no max.
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return right == 0 ? Box() : Box{left, top, right - left, bottom - top};
}

Image Image::cut(const Box& box) const {
    Image part(box.width, box.height);
    for (int y = 0; y < box.height; ++y) {
        // Clamping sends outside coordinates to the nearest edge pixel: on an image 30 wide,
        // columns -2 and -1 read column 0, and 30 and 31 read column 29.
        for (int x = 0; x < box.width; ++x)
            part.at(x, y) = at(std::clamp(box.x + x, 0, mWidth - 1), std::clamp(box.y + y, 0, mHeight - 1));
    }
    return part;
}

Image Image::halved() const {
    Image half(mWidth / 2, mHeight / 2);
    // Takes whole blocks of two by two; an odd last row or column is dropped, so 5 by 5 becomes 2
    // by 2.
    for (int y = 0; y + 1 < mHeight; y += 2) {
        for (int x = 0; x + 1 < mWidth; x += 2)
            half.at(x / 2, y / 2) = average({at(x, y), at(x + 1, y), at(x, y + 1), at(x + 1, y + 1)});
    }
    return half;
}

void Image::paste(const Image& other, int x, int y) {
    // Replaces the pixels, alpha included, and does not clip: `other` must lie wholly within this
    // image.
    for (int row = 0; row < other.mHeight; ++row)
        std::copy_n(&other.at(0, row), other.mWidth, &at(x, y + row));
}

void Image::overlay(const Image& other, int x, int y) {
    for (int row = 0; row < other.mHeight; ++row) {
        for (int column = 0; column < other.mWidth; ++column) {
            const Pixel& above = other.at(column, row);
            Pixel& below = at(x + column, y + row);
            for (const auto channel : COLOUR_CHANNELS)
                below.*channel += (above.*channel - below.*channel) * above.alpha / Pixel::OPAQUE;
        }
    }
}

} // namespace vespry::baker
