#pragma once

#include "base/Geometry.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace vespry {

class Bitmap;
class GpuTexture;
class Texture;

using TexturePtr = std::shared_ptr<Texture>;

/// A place on a texture page, from 0 to 1.
struct PageCoords {
    float u = 0;
    float v = 0;
};

/// In the order top left, top right, bottom left, bottom right.
using CornerCoords = std::array<PageCoords, 4>;

/// One picture on the GPU, shared by the textures cut from it.
struct TexturePage {
    /// Null once disposed.
    std::shared_ptr<GpuTexture> gpu;
    int width = 0;
    int height = 0;
    /// An opaque white pixel, if there is one: with it plain quads can be drawn from this page.
    std::optional<PageCoords> white;
    /// Of a page that goes to the GPU only when it is first drawn: gives its pixels then.
    std::function<Bitmap()> pending;
};

/// A picture that images can show: a whole page or a region of one. Its size is in points, which are its pixels divided
/// by its scale. A region may be trimmed: only the part that is not transparent is stored, but it measures and draws as
/// the whole picture.
class Texture {
public:
    /// Throws std::invalid_argument for an empty bitmap or a scale that is not positive.
    static TexturePtr fromBitmap(const Bitmap& bitmap, double scale = 1);
    /// A page of that size in pixels whose pixels are made and uploaded only when something first draws from it, so
    /// that pictures which may never show cost no memory. `pixels` must give a bitmap of exactly that size.
    static TexturePtr deferred(int width, int height, std::function<Bitmap()> pixels, double scale = 1);
    /// A part of a texture that is not trimmed, in its points.
    static TexturePtr fromRegion(const Texture& parent, const Rect& region);
    /// A trimmed part: the region lies at `offset` inside a picture of the full size. All in points.
    static TexturePtr fromRegion(const Texture& parent, const Rect& region, Point offset, double fullWidth,
                                 double fullHeight);

    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    double width() const { return mWidth; }
    double height() const { return mHeight; }
    /// Pixels per point.
    double scale() const { return mScale; }
    /// Where the stored pixels lie inside the whole picture, in points.
    const Rect& storedArea() const { return mStoredArea; }
    bool isTrimmed() const { return mStoredArea != Rect{0, 0, mWidth, mHeight}; }

    /// Frees the page at once; this texture and all cut from it then draw nothing. A region does not own its page, so
    /// there it does nothing. Without this call a page is freed with the last texture that uses it.
    void dispose();
    bool isDisposed() const { return !mPage->gpu && !mPage->pending; }
    /// False while a deferred page has not been drawn from yet.
    bool isUploaded() const { return mPage->gpu != nullptr; }

    /// Uploads a deferred page first; a page whose pixels cannot be made then stays empty and draws nothing.
    const TexturePage& page() const;
    /// The corners of the stored pixels on the page.
    const CornerCoords& pageCorners() const { return mPageCorners; }
    /// Where a point of the picture lies on the page, kept within the stored pixels.
    PageCoords pageCoords(Point point) const;

protected:
    /// A whole page.
    Texture(std::shared_ptr<GpuTexture> gpu, double scale);
    Texture(std::shared_ptr<TexturePage> page, double scale);

private:
    Texture(const Texture& parent, const Rect& region, Point offset, double fullWidth, double fullHeight);
    void locateCorners();

    std::shared_ptr<TexturePage> mPage;
    bool mOwnsPage;
    double mScale;
    double mWidth;
    double mHeight;
    Rect mStoredArea;
    /// Of the stored pixels, in points.
    Point mPlaceOnPage;
    CornerCoords mPageCorners;
};

} // namespace vespry
