#pragma once

#include "engine/display/Quad.h"
#include "engine/texture/Texture.h"

namespace vespry {

enum class Smoothing {
    None,
    Bilinear,
    Trilinear, ///< Drawn like Bilinear: textures have no mipmaps.
};

/// A quad that shows a texture, tinted by the corners' colours. It starts at the texture's size.
class Image : public Quad {
public:
    /// Throws std::invalid_argument without a texture.
    explicit Image(TexturePtr texture);

    const TexturePtr& texture() const { return mTexture; }
    /// The image keeps its size. Throws std::invalid_argument without a texture.
    void setTexture(TexturePtr texture);
    /// Takes the size of the present texture; the scale stays.
    void readjustSize();

    Smoothing smoothing() const { return mSmoothing; }
    void setSmoothing(Smoothing smoothing) { mSmoothing = smoothing; }

    /// The place in the (untrimmed) picture that a corner shows, from (0, 0) to (1, 1). Textures do not repeat.
    void setTexCoords(Corner corner, Point coords);

    void render(Renderer& renderer, const RenderState& state) override;

private:
    void fitToTexture();

    TexturePtr mTexture;
    Smoothing mSmoothing = Smoothing::Bilinear;
    std::array<Point, 4> mTexCoords = {Point{0, 0}, Point{1, 0}, Point{0, 1}, Point{1, 1}};

    /// The part of the quad that the texture's stored pixels cover, and where its corners lie on the texture's page.
    Rect mDrawnArea;
    CornerCoords mPageCoords;
};

} // namespace vespry
