#pragma once

#include "platform/gpu/Rgba.h"

#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

namespace vespry {

enum class Channel { Red, Green, Blue, Alpha };

/// A picture in main memory: rows from the top, without padding, with straight (not premultiplied) alpha.
class Bitmap {
public:
    Bitmap() = default;
    /// Negative sizes count as 0.
    Bitmap(int width, int height, Rgba fill = {});
    Bitmap(const Bitmap& other);
    Bitmap(Bitmap&& other) noexcept;
    Bitmap& operator=(Bitmap other) noexcept;
    ~Bitmap() = default;

    /// Decodes a PNG or JPEG file's bytes; safe on any thread. Throws a std::runtime_error that names `fileName`.
    static Bitmap decode(std::string_view bytes, std::string_view fileName);
    /// Throws a std::runtime_error that names the file.
    void savePng(const std::filesystem::path& file) const;

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    bool empty() const { return mPixels.empty(); }

    /// Transparent outside the picture.
    Rgba pixel(int x, int y) const;
    /// Does nothing outside the picture.
    void setPixel(int x, int y, Rgba value);
    std::span<Rgba> pixels() { return mPixels; }
    std::span<const Rgba> pixels() const { return mPixels; }

    /// Overwrites channel `to` with channel `from` of `source` where the two overlap, top-left corners together.
    void copyChannel(const Bitmap& source, Channel from, Channel to);

    bool operator==(const Bitmap& other) const;

private:
    /// Frees the memory that the pixels lie in.
    using Store = std::unique_ptr<void, void (*)(void*)>;

    Bitmap(int width, int height, Store store, std::span<Rgba> pixels);
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < mWidth && y < mHeight; }
    std::size_t indexOf(int x, int y) const;

    int mWidth = 0;
    int mHeight = 0;
    /// Memory of the bitmap's own, or that of the decoded picture which it took over rather than copy: a copy would
    /// hold the picture twice while it is read, on each thread that reads pictures.
    Store mStore{nullptr, nullptr};
    std::span<Rgba> mPixels;
};

} // namespace vespry
