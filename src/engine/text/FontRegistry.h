#pragma once

#include "engine/text/BitmapFont.h"

#include <vector>

namespace vespry {

/// The bitmap fonts that text fields can use, by name. The sizes of a face form a family: register them all under the
/// face's name, or each as the name, a blank and its size ("Title 24"). Whichever member a text asks for, it is drawn
/// with the one that suits its size on screen.
class FontRegistry {
public:
    /// Without a name the font's face is used. Replaces a font of the same name and size.
    void add(std::shared_ptr<const BitmapFont> font, std::string_view name = "");
    /// Removes every font registered under exactly that name.
    void remove(std::string_view name);

    bool has(std::string_view name) const { return find(name) != nullptr; }
    /// The first font registered under exactly that name, or null.
    std::shared_ptr<const BitmapFont> find(std::string_view name) const;

    /// The font a text of that size is drawn with: the smallest of the family that need not be enlarged on screen,
    /// else the largest. An unknown name stands for the font registered first. Null while there is no font at all.
    /// A huge size may hold only figures, to save memory: sizes that lack more of `text` than others are passed over.
    std::shared_ptr<const BitmapFont> bestFor(std::string_view name, double fontSize, std::string_view text = "") const;
    /// `fontSize`, or the named font's own size for `BitmapFont::NATIVE_SIZE`.
    double resolveSize(std::string_view name, double fontSize) const;
    /// The width of one line as a text field would lay it out.
    double measure(std::string_view name, std::string_view text, double fontSize, bool useKerning = true) const;

    /// Kept up to date by the engine.
    void setPixelsPerPoint(double scale);
    /// Changes whenever `bestFor` may answer differently.
    int revision() const { return mRevision; }

private:
    struct Entry {
        std::string name;
        std::string family;
        std::shared_ptr<const BitmapFont> font;
    };

    const Entry* entryOrFallback(std::string_view name) const;

    std::vector<Entry> mEntries;
    double mPixelsPerPoint = 1;
    int mRevision = 0;
};

} // namespace vespry
