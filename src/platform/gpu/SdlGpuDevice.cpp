/*
 * Draws batches of quads through an SDL renderer and keeps its textures alive across a lost
 * device. Each Surface registers itself in mSurfaces, which lets the device remake its texture
 * after a loss and detach it when the device goes first. An event watch merely sets mLost;
 * setTarget and present act on it. Drawing into a target marks its copy as stale, and present
 * reads such targets back before it shows the frame. Pixels are premultiplied on their way to the
 * GPU, and readPixels turns those of a target back to straight alpha.
 */
#include "platform/gpu/SdlGpuDevice.h"

#include "platform/gpu/Bitmap.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace vespry {

namespace {

constexpr int PIXEL_BYTES = sizeof(Rgba);
constexpr int OPAQUE_ALPHA = 255;
/// Of a picture uploaded without a copy.
constexpr int STRIP_ROWS = 64;
// Two triangles that share the diagonal from top right to bottom left: 0, 1, 2 and 1, 3, 2.
constexpr std::array QUAD_INDICES = {0, 1, 2, 1, 3, 2};

/// In the order of BlendFactor.
constexpr std::array BLEND_FACTORS = {SDL_BLENDFACTOR_ZERO,      SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_SRC_COLOR, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR,
                                      SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR,
                                      SDL_BLENDFACTOR_DST_ALPHA, SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA};

// drawQuads hands its vertices to SDL by a cast, without converting them, so both structs must
// have the same layout.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, color) == offsetof(SDL_Vertex, color) &&
              offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

/// SDL reports lost textures only from its Direct3D renderers, and on Android, where the GL context may go with a
/// pause. Its OpenGL renderers elsewhere keep every texture for as long as the window lives.
bool canLoseTextures(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // The name is looked at only after the query has succeeded, as it is null otherwise.
    const bool direct3d =
        SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name).starts_with("direct3d");
    return direct3d || std::string_view(SDL_GetPlatform()) == "Android";
}

/// A window without a display swaps to nothing, so nothing tells the GL driver that a frame is over: it would go on
/// keeping the commands of every frame until something reads pixels back.
bool swapEndsNoFrame() {
    const char* driver = SDL_GetCurrentVideoDriver();
    // The driver is null while SDL's video is not running, and a string_view can't be made from
    // null.
    return driver && std::string_view(driver) == "offscreen";
}

// SDL_GetError tells of the latest failure, so this must directly follow the call it checks.
void check(bool succeeded, std::string_view action) {
    if (!succeeded) {
        throw std::runtime_error(fmt::format("Cannot {}: {}", action, SDL_GetError()));
    }
}

// Adding half of 255 rounds to the nearest value: red 200 at alpha 128 becomes (25600 + 127) / 255
// = 100. Opaque pixels would come out unchanged and are skipped.
void premultiply(std::span<Rgba> pixels) {
    for (Rgba& pixel : pixels) {
        if (const int alpha = pixel.alpha; alpha != OPAQUE_ALPHA) {
            pixel.red = static_cast<std::uint8_t>((pixel.red * alpha + OPAQUE_ALPHA / 2) / OPAQUE_ALPHA);
            pixel.green = static_cast<std::uint8_t>((pixel.green * alpha + OPAQUE_ALPHA / 2) / OPAQUE_ALPHA);
            pixel.blue = static_cast<std::uint8_t>((pixel.blue * alpha + OPAQUE_ALPHA / 2) / OPAQUE_ALPHA);
        }
    }
}

// The inverse of premultiply, within rounding: 100 at alpha 128 gives (25500 + 64) / 128 = 199,
// where 200 went in. Alpha 0 holds no colour to restore and would divide by zero.
Rgba unpremultiplied(Rgba pixel) {
    if (pixel.alpha == 0) {
        return {};
    }
    const auto restore = [alpha = int{pixel.alpha}](int channel) {
        // Blending can leave a channel above its alpha. 130 at alpha 128 would give 259, which
        // wraps to 3 in a byte without the limit.
        return static_cast<std::uint8_t>(std::min(OPAQUE_ALPHA, (channel * OPAQUE_ALPHA + alpha / 2) / alpha));
    };
    return {restore(pixel.red), restore(pixel.green), restore(pixel.blue), pixel.alpha};
}

} // namespace

/// An SDL texture, with the copy of its premultiplied pixels from which it is made again after a loss where the device
/// can lose textures and restores them.
class SdlGpuDevice::Surface final : public GpuTexture {
public:
    /// Transparent without `source`.
    Surface(SdlGpuDevice& owner, PixelSize size, SDL_TextureAccess textureAccess, const Bitmap* source)
        : device(&owner), pixelSize(size), access(textureAccess) {
        // Decided once, when the surface is made; changing the device's setting later neither adds
        // nor drops a copy.
        if (owner.keepsTextureCopies()) {
            copy = source ? *source : Bitmap(size.width, size.height);
            premultiply(copy.pixels());
        }
        upload(source);
        // Registered last, so that a failed upload, which throws, leaves no dangling pointer in
        // the device.
        device->mSurfaces.push_back(this);
    }

    ~Surface() override {
        // Without a device the renderer is gone, and the SDL texture went with it.
        if (device) {
            if (device->mTarget == this) {
                device->mTarget = nullptr;
            }
            std::erase(device->mSurfaces, this);
            SDL_DestroyTexture(texture);
        }
    }

    PixelSize size() const override { return pixelSize; }

    /// From the copy if there is one, else from `source`, else transparent.
    void upload(const Bitmap* source = nullptr) {
        // The new texture is made before the old one is destroyed, so a failure leaves the surface
        // with the texture it had.
        SDL_Texture* fresh =
            SDL_CreateTexture(device->mRenderer, SDL_PIXELFORMAT_RGBA32, access, pixelSize.width, pixelSize.height);
        check(fresh != nullptr, "create a texture");
        if (texture) {
            SDL_DestroyTexture(texture);
        }
        texture = fresh;
        // A fresh texture knows nothing of the filter chosen earlier. The blend mode needs no such
        // care, because drawQuads sets it for each draw.
        SDL_SetTextureScaleMode(texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        if (!copy.empty())
            SDL_UpdateTexture(texture, nullptr, copy.pixels().data(), copy.width() * PIXEL_BYTES);
        else
            uploadInStrips(source);
    }

    /// Premultiplied a strip at a time, so that no second picture of the whole size is made.
    void uploadInStrips(const Bitmap* source) {
        const auto width = static_cast<std::size_t>(pixelSize.width);
        // A picture 150 rows high goes up in strips of 64, 64 and 22 rows; one lower than 64 rows
        // takes a single strip of its own height.
        const int rows = std::min(STRIP_ROWS, pixelSize.height);
        std::vector<Rgba> strip(width * static_cast<std::size_t>(rows));
        for (int top = 0; top < pixelSize.height; top += rows) {
            const int height = std::min(rows, pixelSize.height - top);
            const std::span<Rgba> pixels = std::span(strip).first(width * static_cast<std::size_t>(height));
            // Without a source the strip keeps the zeros it was created with, and the texture
            // becomes transparent.
            if (source) {
                std::ranges::copy(source->pixels().subspan(width * static_cast<std::size_t>(top), pixels.size()),
                                  pixels.begin());
                premultiply(pixels);
            }
            const SDL_Rect area{0, top, pixelSize.width, height};
            SDL_UpdateTexture(texture, &area, pixels.data(), pixelSize.width * PIXEL_BYTES);
        }
    }

    void setSmooth(bool wanted) {
        if (smooth != wanted) {
            smooth = wanted;
            // The filter changes at once, so what SDL has queued with the old one must be drawn first.
            SDL_RenderFlush(device->mRenderer);
            SDL_SetTextureScaleMode(texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        }
    }

    SdlGpuDevice* device;
    PixelSize pixelSize;
    // Premultiplied, unlike the bitmap it was made from, and empty when the device keeps no
    // copies.
    Bitmap copy;
    SDL_TextureAccess access;
    SDL_Texture* texture = nullptr;
    bool smooth = true;
    // Set when something is drawn into this surface, and cleared once present has read the pixels
    // back.
    bool copyIsStale = false;
};

SdlGpuDevice::SdlGpuDevice(SDL_Window* window, bool waitForVerticalSync) : mWindow(window) {
    // SDL reads the hint while it creates the renderer, so it must be set first.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (waitForVerticalSync) {
        flags |= SDL_RENDERER_PRESENTVSYNC;
    }
    mRenderer = SDL_CreateRenderer(window, -1, flags);
    check(mRenderer != nullptr, "start OpenGL");
    setLosesTextures(canLoseTextures(mRenderer));
    if (swapEndsNoFrame())
        mFinishFrame = reinterpret_cast<FinishFrame>(SDL_GL_GetProcAddress("glFinish"));
    // Comes last: if creating the renderer throws, the destructor doesn't run and no watch stays
    // behind with a dead pointer.
    SDL_AddEventWatch(watchEvent, this);
}

SdlGpuDevice::~SdlGpuDevice() {
    SDL_DelEventWatch(watchEvent, this);
    // SDL_DestroyRenderer frees the renderer's textures. Surfaces that outlive the device are cut
    // off from it first, so that their destructors neither touch it nor free a texture twice.
    for (Surface* surface : mSurfaces) {
        surface->device = nullptr;
        surface->texture = nullptr;
    }
    SDL_DestroyRenderer(mRenderer);
}

PixelSize SdlGpuDevice::outputSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(mWindow, &size.width, &size.height);
    return size;
}

std::unique_ptr<GpuTexture> SdlGpuDevice::createTexture(const Bitmap& bitmap) {
    return std::make_unique<Surface>(*this, PixelSize{bitmap.width(), bitmap.height()}, SDL_TEXTUREACCESS_STATIC,
                                     &bitmap);
}

std::unique_ptr<GpuTexture> SdlGpuDevice::createTarget(PixelSize size) {
    return std::make_unique<Surface>(*this, size, SDL_TEXTUREACCESS_TARGET, nullptr);
}

void SdlGpuDevice::setTarget(GpuTexture* target) {
    // Restoring replaces the SDL textures, so it must happen before the target's texture is looked
    // up and bound.
    restoreIfLost();
    mTarget = static_cast<Surface*>(target);
    bindTarget(mTarget);
}

void SdlGpuDevice::clear(Rgba color) {
    if (mTarget) {
        mTarget->copyIsStale = true;
    }
    SDL_SetRenderDrawColor(mRenderer, color.red, color.green, color.blue, color.alpha);
    // Covers the whole target, whatever clip the last drawQuads left set.
    SDL_RenderClear(mRenderer);
}

void SdlGpuDevice::drawQuads(const DrawState& state, std::span<const Vertex> vertices) {
    extendIndices(mIndices, vertices.size());
    if (mTarget) {
        mTarget->copyIsStale = true;
    }

    const auto blendMode = static_cast<SDL_BlendMode>(nativeBlendMode(state.blend));
    auto* surface = static_cast<Surface*>(state.texture);
    // SDL takes the blend mode from the texture when there is one, and from the renderer for plain
    // colours.
    if (surface) {
        surface->setSmooth(state.smooth);
        SDL_SetTextureBlendMode(surface->texture, blendMode);
    } else {
        SDL_SetRenderDrawBlendMode(mRenderer, blendMode);
    }
    const PixelRect clip = state.clip.value_or(PixelRect{});
    const SDL_Rect scissor{clip.x, clip.y, clip.width, clip.height};
    // The clip stays set in the renderer between draws, so a state without one must switch it off.
    SDL_RenderSetClipRect(mRenderer, state.clip ? &scissor : nullptr);
    check(SDL_RenderGeometry(mRenderer, nativeTexture(surface), reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                             static_cast<int>(vertices.size()), mIndices.data(), indexCount(vertices.size())) == 0,
          "draw");
}

Bitmap SdlGpuDevice::readPixels() {
    const PixelSize size = mTarget ? mTarget->size() : outputSize();
    Bitmap bitmap(size.width, size.height);
    readInto(bitmap.pixels(), size.width);
    for (Rgba& pixel : bitmap.pixels()) {
        // The window's alpha means nothing to the caller: fromRgb keeps the colour and makes the
        // pixel opaque.
        pixel = mTarget ? unpremultiplied(pixel) : Rgba::fromRgb(pixel.rgb());
    }
    return bitmap;
}

void SdlGpuDevice::present() {
    restoreIfLost();
    for (Surface* surface : mSurfaces) {
        // Targets not drawn into since the last present are passed over, as reading pixels back
        // makes the CPU wait for the GPU.
        if (surface->copyIsStale && !surface->copy.empty()) {
            surface->copyIsStale = false;
            // Binds directly instead of through setTarget, which would change mTarget for every
            // surface visited.
            bindTarget(surface);
            readInto(surface->copy.pixels(), surface->copy.width());
        }
    }
    // The read-backs may have left a texture bound. Each frame therefore starts with the window as
    // its target.
    setTarget(nullptr);
    SDL_RenderPresent(mRenderer);
    if (mFinishFrame)
        mFinishFrame();
}

SDL_Texture* SdlGpuDevice::nativeTexture(GpuTexture* texture) {
    return texture ? static_cast<Surface*>(texture)->texture : nullptr;
}

unsigned SdlGpuDevice::nativeBlendMode(Blend blend) {
    const SDL_BlendFactor source = BLEND_FACTORS[static_cast<std::size_t>(blend.source)];
    const SDL_BlendFactor destination = BLEND_FACTORS[static_cast<std::size_t>(blend.destination)];
    // Colour and alpha are blended with the same factors.
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source, destination,
                                      SDL_BLENDOPERATION_ADD);
}

int SdlGpuDevice::indexCount(std::size_t vertexCount) {
    // The division drops an incomplete quad: 8 vertices give 12 indices, and so do 10.
    return static_cast<int>(vertexCount / VERTICES_PER_QUAD * QUAD_INDICES.size());
}

// The pattern is the same for every draw, so the list only grows and a draw uses the front of it.
// With 6 indices present, first is 6 / 6 * 4 = 4, and the next quad adds 4, 5, 6, 5, 7, 6.
void SdlGpuDevice::extendIndices(std::vector<int>& indices, std::size_t vertexCount) {
    while (std::ssize(indices) < indexCount(vertexCount)) {
        const auto first = static_cast<int>(indices.size() / QUAD_INDICES.size() * VERTICES_PER_QUAD);
        for (const int corner : QUAD_INDICES)
            indices.push_back(first + corner);
    }
}

// SDL calls a watch on whichever thread adds the event, so it does no more than set the atomic
// flag. SDL ignores the result of a watch.
int SdlGpuDevice::watchEvent(void* device, SDL_Event* event) {
    if (event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET) {
        static_cast<SdlGpuDevice*>(device)->mLost = true;
    }
    return 0;
}

void SdlGpuDevice::restoreIfLost() {
    // The exchange clears the flag before the work starts, so a loss reported meanwhile is noticed
    // at the next call.
    if (mLost.exchange(false)) {
        for (Surface* surface : mSurfaces) {
            surface->upload();
        }
    }
}

void SdlGpuDevice::bindTarget(Surface* target) {
    check(SDL_SetRenderTarget(mRenderer, nativeTexture(target)) == 0, "draw into a texture");
}

void SdlGpuDevice::readInto(std::span<Rgba> pixels, int width) {
    // The span must hold whole rows: 12 pixels at width 4 make an area 3 rows high.
    const SDL_Rect area{0, 0, width, static_cast<int>(pixels.size()) / width};
    check(SDL_RenderReadPixels(mRenderer, &area, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * PIXEL_BYTES) == 0,
          "read pixels");
}

} // namespace vespry
