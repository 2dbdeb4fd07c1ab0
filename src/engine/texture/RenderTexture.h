#pragma once

#include "engine/texture/Texture.h"

namespace vespry {

class DisplayObject;

/// A texture that display objects are drawn into, at any time, and that keeps what was drawn. It starts transparent.
/// Make it with std::make_shared.
class RenderTexture : public Texture {
public:
    /// The size is in points and rounded up to whole pixels. Without a scale it is as sharp as the screen.
    RenderTexture(double width, double height, std::optional<double> scale = std::nullopt);

    /// Draws the object as if this texture were its parent: with its own position, scale, alpha and blend mode.
    /// `matrix` is applied after those. The object must not show this texture.
    void draw(DisplayObject& object, const Matrix& matrix = {}, double alpha = 1);
    void clear();

    /// What has been drawn, pixel for pixel; empty once disposed.
    Bitmap toBitmap() const;
};

} // namespace vespry
