#include "platform/gpu/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace vespry {

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::array CHANNELS = {&Rgba::red, &Rgba::green, &Rgba::blue, &Rgba::alpha};
constexpr std::string_view PNG_SIGNATURE = "\x89PNG";
constexpr std::string_view JPEG_SIGNATURE = "\xFF\xD8";

// The codecs set themselves up on first use, which is not safe from two threads at once.
void prepareCodecs() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

} // namespace

Bitmap::Bitmap(int width, int height, Rgba fill)
    : mWidth(std::max(width, 0)), mHeight(std::max(height, 0)), mPixels(indexOf(0, mHeight), fill) {}

Bitmap Bitmap::decode(std::string_view bytes, std::string_view fileName) {
    const auto failure = [fileName](std::string_view reason) {
        return std::runtime_error(fmt::format("Cannot read the image {}: {}", fileName, reason));
    };
    if (!bytes.starts_with(PNG_SIGNATURE) && !bytes.starts_with(JPEG_SIGNATURE)) {
        throw failure("it is neither PNG nor JPEG");
    }
    prepareCodecs();
    const SurfacePtr decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE),
                             SDL_FreeSurface);
    const SurfacePtr converted(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                               SDL_FreeSurface);
    if (!converted) {
        throw failure(SDL_GetError());
    }

    Bitmap bitmap(converted->w, converted->h);
    const auto* row = static_cast<const char*>(converted->pixels);
    for (int y = 0; y < bitmap.mHeight; ++y, row += converted->pitch) {
        std::memcpy(&bitmap.mPixels[bitmap.indexOf(0, y)], row, static_cast<std::size_t>(bitmap.mWidth) * sizeof(Rgba));
    }
    return bitmap;
}

void Bitmap::savePng(const std::filesystem::path& file) const {
    prepareCodecs();
    constexpr int PIXEL_BYTES = sizeof(Rgba);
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
            mPixels[indexOf(x, y)].*written = source.mPixels[source.indexOf(x, y)].*read;
        }
    }
}

std::size_t Bitmap::indexOf(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(mWidth) + static_cast<std::size_t>(x);
}

} // namespace vespry
