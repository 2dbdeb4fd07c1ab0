/*
 * Holds pictures as tightly packed RGBA pixels and moves them between memory, image files and each
 * other. The size, the owning mStore and the view mPixels belong together: the constructors set
 * them as one, and moving and swapping carry them as one. The memory comes either from operator
 * new or from an SDL surface that decode took over, and the deleter inside mStore knows which.
 * Pixel access goes through indexOf, which checks nothing itself.
 */
#include "platform/gpu/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>
#include <utility>

namespace vespry {

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// In the order of Channel, whose values copyChannel uses as indices.
constexpr std::array CHANNELS = {&Rgba::red, &Rgba::green, &Rgba::blue, &Rgba::alpha};
constexpr std::string_view PNG_SIGNATURE = "\x89PNG";
constexpr std::string_view JPEG_SIGNATURE = "\xFF\xD8";

// The codecs set themselves up on first use, which is not safe from two threads at once.
void prepareCodecs() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

} // namespace

Bitmap::Bitmap(int width, int height, Rgba fill) : mWidth(std::max(width, 0)), mHeight(std::max(height, 0)) {
    // The index just past the last row is the number of pixels: 3 by 2 gives 2 * 3 + 0 = 6.
    const std::size_t count = indexOf(0, mHeight);
    if (count == 0)
        return;
    auto* pixels = static_cast<Rgba*>(::operator new(count * sizeof(Rgba)));
    std::uninitialized_fill_n(pixels, count, fill);
    // The store holds a void pointer, so the deleter must match the raw operator new above.
    mStore = Store(pixels, [](void* memory) { ::operator delete(memory); });
    mPixels = std::span(pixels, count);
}

Bitmap::Bitmap(int width, int height, Store store, std::span<Rgba> pixels)
    : mWidth(width), mHeight(height), mStore(std::move(store)), mPixels(pixels) {}

// Always allocates memory of its own, even when the other bitmap's pixels lie in a decoded
// surface.
Bitmap::Bitmap(const Bitmap& other) : Bitmap(other.mWidth, other.mHeight) {
    std::ranges::copy(other.mPixels, mPixels.begin());
}

// A moved span would still point at the pixels, so the source is emptied explicitly and remains a
// valid bitmap of size 0.
Bitmap::Bitmap(Bitmap&& other) noexcept
    : mWidth(std::exchange(other.mWidth, 0)),
      mHeight(std::exchange(other.mHeight, 0)),
      mStore(std::move(other.mStore)),
      mPixels(std::exchange(other.mPixels, {})) {}

// The parameter is already a copy or a moved bitmap. Swapping can't fail, and the old pixels are
// freed with the parameter.
Bitmap& Bitmap::operator=(Bitmap other) noexcept {
    std::swap(mWidth, other.mWidth);
    std::swap(mHeight, other.mHeight);
    std::swap(mStore, other.mStore);
    std::swap(mPixels, other.mPixels);
    return *this;
}

bool Bitmap::operator==(const Bitmap& other) const {
    // The sizes must be compared too: a 2 by 3 and a 3 by 2 picture can hold the same run of
    // pixels.
    return mWidth == other.mWidth && mHeight == other.mHeight && std::ranges::equal(mPixels, other.mPixels);
}

Bitmap Bitmap::decode(std::string_view bytes, std::string_view fileName) {
    const auto failure = [fileName](std::string_view reason) {
        return std::runtime_error(fmt::format("Cannot read the image {}: {}", fileName, reason));
    };
    // Checked before the codecs see the bytes, since SDL_image would also try other formats.
    if (!bytes.starts_with(PNG_SIGNATURE) && !bytes.starts_with(JPEG_SIGNATURE)) {
        throw failure("it is neither PNG nor JPEG");
    }
    prepareCodecs();
    // SDL_TRUE makes SDL_image close the stream, whether or not it can decode the picture.
    SurfacePtr surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE),
                       SDL_FreeSurface);
    // A picture with an alpha channel arrives in the order wanted, and its memory is taken over as it is.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The conversion finishes before reset frees the old surface. If it fails, the pointer
        // becomes null and the check below reports it.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) {
        throw failure(SDL_GetError());
    }

    const int width = surface->w;
    const int height = surface->h;
    const auto rowBytes = static_cast<std::size_t>(width) * sizeof(Rgba);
    // SDL may pad its rows. A picture 3 pixels wide needs 12 bytes a row, so with a pitch of 16 it
    // is copied row by row instead of taken over.
    if (std::cmp_equal(surface->pitch, rowBytes) && width > 0 && height > 0) {
        const std::span area(static_cast<Rgba*>(surface->pixels),
                             static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        // The deleter frees the whole surface, and its pixels with it; area was taken before
        // release gave the pointer up.
        return {width, height,
                Store(surface.release(), [](void* picture) { SDL_FreeSurface(static_cast<SDL_Surface*>(picture)); }),
                area};
    }
    Bitmap bitmap(width, height);
    const auto* row = static_cast<const char*>(surface->pixels);
    for (int y = 0; y < height; ++y, row += surface->pitch) {
        std::memcpy(&bitmap.mPixels[bitmap.indexOf(0, y)], row, rowBytes);
    }
    return bitmap;
}

void Bitmap::savePng(const std::filesystem::path& file) const {
    prepareCodecs();
    constexpr int PIXEL_BYTES = sizeof(Rgba);
    // The surface only borrows the pixels, so freeing it leaves them alone. SDL asks for a mutable
    // pointer, hence the cast.
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(mPixels.data()), mWidth, mHeight,
                                                                PIXEL_BYTES * 8, mWidth * PIXEL_BYTES,
                                                                SDL_PIXELFORMAT_RGBA32),
                             SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write the image {}: {}", file.string(), SDL_GetError()));
    }
}

Rgba Bitmap::pixel(int x, int y) const {
    return contains(x, y) ? mPixels[indexOf(x, y)] : Rgba{};
}

void Bitmap::setPixel(int x, int y, Rgba value) {
    if (contains(x, y)) {
        mPixels[indexOf(x, y)] = value;
    }
}

void Bitmap::copyChannel(const Bitmap& source, Channel from, Channel to) {
    const auto read = CHANNELS[static_cast<std::size_t>(from)];
    const auto written = CHANNELS[static_cast<std::size_t>(to)];
    for (int y = 0; y < std::min(mHeight, source.mHeight); ++y) {
        for (int x = 0; x < std::min(mWidth, source.mWidth); ++x) {
            // Each bitmap computes its own index because the widths may differ. Reading and
            // writing the same place lets a bitmap be its own source.
            mPixels[indexOf(x, y)].*written = source.mPixels[source.indexOf(x, y)].*read;
        }
    }
}

std::size_t Bitmap::indexOf(int x, int y) const {
    // Widened before multiplying, so that a large picture doesn't overflow int.
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(mWidth) + static_cast<std::size_t>(x);
}

} // namespace vespry
