#pragma once

#include "platform/gpu/Rgba.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <span>

namespace vespry {

class Bitmap;

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// A corner of a quad: its place in pixels of the target, its premultiplied colour, its place (0 to 1) in the texture.
struct Vertex {
    float x = 0;
    float y = 0;
    Rgba color;
    float u = 0;
    float v = 0;
};

/// A quad's corners come in the order top left, top right, bottom left, bottom right.
inline constexpr std::size_t VERTICES_PER_QUAD = 4;

enum class BlendFactor {
    Zero,
    One,
    SourceColor,
    OneMinusSourceColor,
    SourceAlpha,
    OneMinusSourceAlpha,
    DestinationColor,
    OneMinusDestinationColor,
    DestinationAlpha,
    OneMinusDestinationAlpha
};

/// result = drawn pixel * source + present pixel * destination. The default lays premultiplied pixels over.
struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    bool operator==(const Blend&) const = default;
};

/// A picture held by the GPU, with premultiplied alpha. It may outlive its device, but is then of no use.
class GpuTexture {
public:
    virtual ~GpuTexture() = default;
    virtual PixelSize size() const = 0;
};

/// What the quads of one draw call have in common.
struct DrawState {
    GpuTexture* texture = nullptr; ///< None draws plain colours.
    Blend blend;
    bool smooth = true;
    std::optional<PixelRect> clip;

    bool operator==(const DrawState&) const = default;
};

/// Draws quads into the window or into a texture. A device restores its textures by itself after the driver has lost
/// them; render targets come back as they were at the last `present`. Failures throw std::runtime_error.
class GpuDevice {
public:
    virtual ~GpuDevice() = default;

    /// The window's drawable size.
    virtual PixelSize outputSize() const = 0;

    virtual std::unique_ptr<GpuTexture> createTexture(const Bitmap& bitmap) = 0;
    /// A transparent texture that can be drawn into.
    virtual std::unique_ptr<GpuTexture> createTarget(PixelSize size) = 0;

    /// Where `clear`, `drawQuads` and `readPixels` work from now on; none is the window.
    virtual void setTarget(GpuTexture* target) = 0;
    virtual void clear(Rgba premultipliedColor) = 0;
    virtual void drawQuads(const DrawState& state, std::span<const Vertex> vertices) = 0;
    /// The target's pixels. The window's are opaque, and must be read before `present`.
    virtual Bitmap readPixels() = 0;
    virtual void present() = 0;

    /// Whether textures made from now on come back after a lost device; those made while it is off come back
    /// transparent.
    bool restoresTextures() const { return mRestoresTextures; }
    void setRestoresTextures(bool restores) { mRestoresTextures = restores; }
    /// Whether this device can lose its textures at all. Restoring costs a copy of every texture in main memory, which
    /// is kept only where both are so; a device that never loses one has nothing to restore.
    bool losesTextures() const { return mLosesTextures; }
    void setLosesTextures(bool loses) { mLosesTextures = loses; }
    bool keepsTextureCopies() const { return mRestoresTextures && mLosesTextures; }

private:
    bool mRestoresTextures = true;
    bool mLosesTextures = true;
};

} // namespace vespry
