/*
 * Text and format setters only forget the revision of the last layout; the next drawing or
 * question about the lines arranges the glyphs again, as it also does when the font registry's
 * revision has moved on.
 */
#include "engine/text/TextField.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/text/FontRegistry.h"

namespace vespry {

TextField::TextField(double width, double height, std::string_view text, std::string_view fontName, double fontSize,
                     Color color, bool bold)
    : mText(text), mFormat{std::string(fontName), fontSize, width, height}, mColor(color), mBold(bold) {}

void TextField::setText(std::string_view text) {
    change(mText, text);
}

double TextField::measure(std::string_view line) const {
    return Engine::current().fonts().measure(mFormat.fontName, line, mFormat.fontSize, mFormat.kerning);
}

std::optional<Rect> TextField::extent(const Matrix& matrix) const {
    return matrix.apply(Rect{0, 0, mFormat.boxWidth, mFormat.boxHeight});
}

void TextField::render(Renderer& renderer, const RenderState& state) {
    // The colour is applied at drawing time, so changing it or the alpha needs no new layout.
    const Rgba tint = premultiplied(mColor, state.alpha);
    for (const auto& glyph : layout().glyphs())
        renderer.drawRegion(state, *glyph.texture, glyph.area, glyph.texture->pageCorners(), {tint, tint, tint, tint},
                            true);
}

const TextLayout& TextField::layout() const {
    const FontRegistry& fonts = Engine::current().fonts();
    // An empty optional differs from every revision, so a field just made or changed is arranged
    // here.
    if (mLaidOutRevision != fonts.revision()) {
        mLayout.arrange(mText, mFormat, fonts);
        mLaidOutRevision = fonts.revision();
    }
    return mLayout;
}

} // namespace vespry
