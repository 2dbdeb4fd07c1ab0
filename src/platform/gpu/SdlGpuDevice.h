#pragma once

#include "platform/gpu/GpuDevice.h"

#include <atomic>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

namespace vespry {

/// The GPU device of an SDL window, on SDL's OpenGL or OpenGL ES renderer. It watches SDL's events for lost targets
/// and devices itself, and must go before its window does. It keeps copies to restore textures only where SDL can lose
/// them.
class SdlGpuDevice final : public GpuDevice {
public:
    /// Throws a std::runtime_error when the window gets no accelerated renderer.
    explicit SdlGpuDevice(SDL_Window* window, bool waitForVerticalSync = false);
    ~SdlGpuDevice() override;
    SdlGpuDevice(const SdlGpuDevice&) = delete;
    SdlGpuDevice& operator=(const SdlGpuDevice&) = delete;

    PixelSize outputSize() const override;
    std::unique_ptr<GpuTexture> createTexture(const Bitmap& bitmap) override;
    std::unique_ptr<GpuTexture> createTarget(PixelSize size) override;
    void setTarget(GpuTexture* target) override;
    void clear(Rgba premultipliedColor) override;
    void drawQuads(const DrawState& state, std::span<const Vertex> vertices) override;
    Bitmap readPixels() override;
    void present() override;

    /// For measurements that go straight to SDL.
    SDL_Renderer* nativeRenderer() const { return mRenderer; }
    static SDL_Texture* nativeTexture(GpuTexture* texture);
    static unsigned nativeBlendMode(Blend blend);
    static int indexCount(std::size_t vertexCount);
    /// Makes `indices` long enough to draw that many vertices as the triangles of quads.
    static void extendIndices(std::vector<int>& indices, std::size_t vertexCount);

private:
    class Surface;

    using FinishFrame = void (*)();

    static int watchEvent(void* device, SDL_Event* event);
    void restoreIfLost();
    void bindTarget(Surface* target);
    void readInto(std::span<Rgba> pixels, int width);

    SDL_Window* mWindow;
    SDL_Renderer* mRenderer = nullptr;
    std::vector<Surface*> mSurfaces;
    Surface* mTarget = nullptr;
    std::vector<int> mIndices;
    std::atomic<bool> mLost = false;
    /// Set where presenting alone would leave the frame to the driver unfinished.
    FinishFrame mFinishFrame = nullptr;
};

} // namespace vespry
