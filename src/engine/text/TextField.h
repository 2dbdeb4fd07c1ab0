#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/render/Color.h"
#include "engine/text/TextLayout.h"

namespace vespry {

/// UTF-8 text in a box, in a font of the engine's registry; centred both ways and wrapped unless told otherwise. Its
/// bounds are the box. Text that does not fit spills over rather than going missing, unless it may shrink.
class TextField : public DisplayObject {
public:
    static constexpr double DEFAULT_FONT_SIZE = 12;

    /// A font size of `BitmapFont::NATIVE_SIZE` is the size the font was baked at.
    TextField(double width, double height, std::string_view text = "", std::string_view fontName = "",
              double fontSize = DEFAULT_FONT_SIZE, Color color = WHITE, bool bold = false);

    const std::string& text() const { return mText; }
    virtual void setText(std::string_view text);

    const std::string& fontName() const { return mFormat.fontName; }
    void setFontName(std::string_view name) { change(mFormat.fontName, name); }
    double fontSize() const { return mFormat.fontSize; }
    void setFontSize(double size) { change(mFormat.fontSize, size); }
    /// Multiplied with the glyphs' own colours.
    Color color() const { return mColor; }
    void setColor(Color color) { mColor = color; }
    /// Only remembered: a bitmap font has the weight it was baked with.
    bool bold() const { return mBold; }
    void setBold(bool bold) { mBold = bold; }

    HAlign hAlign() const { return mFormat.hAlign; }
    void setHAlign(HAlign align) { change(mFormat.hAlign, align); }
    VAlign vAlign() const { return mFormat.vAlign; }
    void setVAlign(VAlign align) { change(mFormat.vAlign, align); }
    bool kerning() const { return mFormat.kerning; }
    void setKerning(bool kerning) { change(mFormat.kerning, kerning); }
    bool wordWrap() const { return mFormat.wordWrap; }
    void setWordWrap(bool wrap) { change(mFormat.wordWrap, wrap); }
    /// Whether the type shrinks until the text fits the box.
    bool autoScale() const { return mFormat.autoScale; }
    void setAutoScale(bool autoScale) { change(mFormat.autoScale, autoScale); }

    /// These resize the box and leave the scale alone.
    void setWidth(double width) override { change(mFormat.boxWidth, width); }
    void setHeight(double height) override { change(mFormat.boxHeight, height); }

    /// The rectangle that the lines take, in the field's own space.
    Rect textBounds() const { return layout().bounds(); }
    int lineCount() const { return layout().lineCount(); }
    /// Valid until the text changes.
    std::string_view line(int index) const { return layout().line(index); }
    /// The font size after any shrinking.
    double drawnFontSize() const { return layout().fontSize(); }
    /// The width that one line would have in this field's font, size and kerning.
    double measure(std::string_view line) const;

    std::optional<Rect> extent(const Matrix& matrix) const override;
    void render(Renderer& renderer, const RenderState& state) override;

private:
    template <class Field, class NewValue>
    void change(Field& field, const NewValue& value) {
        if (field != value) {
            field = value;
            mLaidOutRevision.reset();
        }
    }

    const TextLayout& layout() const;

    std::string mText;
    TextFormat mFormat;
    Color mColor;
    bool mBold;
    mutable TextLayout mLayout;
    /// The font registry's revision that the layout was made for; none when it must be made again.
    mutable std::optional<int> mLaidOutRevision;
};

} // namespace vespry
