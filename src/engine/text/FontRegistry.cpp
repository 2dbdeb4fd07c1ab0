/*
 * Keeps fonts in order of registration and chooses among the sizes of a family by comparing them
 * in pixels. Lookups go through entryOrFallback, then bestFor weighs the rest of that family
 * against the entry found. Changes to the fonts or to the screen scale raise the revision, which
 * tells holders of an earlier answer to ask again.
 */
#include "engine/text/FontRegistry.h"

#include "base/Utf8.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace vespry {

namespace {

/// "Title" for "Title 24".
std::string_view familyOf(std::string_view name) {
    // Digits count as a size only after a blank: "Title24" and "24" stay whole.
    const std::size_t beforeDigits = name.find_last_not_of("0123456789");
    const bool endsInSize = beforeDigits != std::string_view::npos && name[beforeDigits] == ' ';
    return endsInSize ? name.substr(0, beforeDigits) : name;
}

// Turns points back into the pixels the font was baked at, so 24 points at scale 2 rank as 48.
double pixelSize(const BitmapFont& font) {
    return font.size() * font.page()->scale();
}

// Counts characters without a glyph of their own, even if a substitute exists, and counts repeats
// each time.
int countMissing(const BitmapFont& font, std::string_view text) {
    int missing = 0;
    while (!text.empty())
        missing += !font.hasGlyph(Utf8::takeFirst(text));
    return missing;
}

} // namespace

void FontRegistry::add(std::shared_ptr<const BitmapFont> font, std::string_view name) {
    const std::string fullName(name.empty() ? font->face() : name);
    // Pixel sizes are compared, so one name can hold the same point size at scales 1 and 2.
    const auto same = std::ranges::find_if(mEntries, [&](const Entry& entry) {
        return entry.name == fullName && pixelSize(*entry.font) == pixelSize(*font);
    });
    if (same != mEntries.end())
        same->font = std::move(font);
    else
        mEntries.push_back({fullName, std::string(familyOf(fullName)), std::move(font)});
    ++mRevision;
}

void FontRegistry::remove(std::string_view name) {
    std::erase_if(mEntries, [name](const Entry& entry) { return entry.name == name; });
    ++mRevision;
}

std::shared_ptr<const BitmapFont> FontRegistry::find(std::string_view name) const {
    const auto found = std::ranges::find(mEntries, name, &Entry::name);
    return found == mEntries.end() ? nullptr : found->font;
}

std::shared_ptr<const BitmapFont> FontRegistry::bestFor(std::string_view name, double fontSize,
                                                        std::string_view text) const {
    const Entry* best = entryOrFallback(name);
    if (!best)
        return nullptr;
    // A slight enlargement does not show, and keeps a stage that is a hair off 2x on the fonts baked for 2x.
    constexpr double UNNOTICED_ENLARGEMENT = 1.02;
    // For 24 points at 2.03 pixels each, 48.72 / 1.02 is about 47.8, so a font of 48 pixels still
    // suffices.
    const double needed = resolveSize(name, fontSize) * mPixelsPerPoint / UNNOTICED_ENLARGEMENT;
    // Compared in order: fewest missing characters, then large enough, then nearest. For 47
    // needed, 48 beats both 36, which is too small, and 96, which is farther off. If all are too
    // small, the nearest is the largest.
    const auto drawbacks = [&](const BitmapFont& font) {
        const double size = pixelSize(font);
        return std::tuple(countMissing(font, text), size < needed, std::abs(size - needed));
    };
    // Only a strictly better font replaces the current one, so the named entry wins ties.
    for (const Entry& entry : mEntries) {
        if (entry.family == best->family && !entry.font->page()->isDisposed() &&
            drawbacks(*entry.font) < drawbacks(*best->font))
            best = &entry;
    }
    return best->font;
}

double FontRegistry::resolveSize(std::string_view name, double fontSize) const {
    if (fontSize >= 0)
        return fontSize;
    const Entry* entry = entryOrFallback(name);
    return entry ? entry->font->size() : 0;
}

double FontRegistry::measure(std::string_view name, std::string_view text, double fontSize, bool useKerning) const {
    const auto font = bestFor(name, fontSize, text);
    // The size is resolved from the named font, since the chosen one may have another size of its
    // own.
    return font ? font->measure(text, resolveSize(name, fontSize), useKerning) : 0;
}

void FontRegistry::setPixelsPerPoint(double scale) {
    // An unchanged scale leaves the revision alone, so nothing is laid out again needlessly.
    if (mPixelsPerPoint != scale) {
        mPixelsPerPoint = scale;
        ++mRevision;
    }
}

// Tries the exact name, then the family, then the first font: "Title 30" finds a member of
// "Title". The pointer is good only until the entries change.
const FontRegistry::Entry* FontRegistry::entryOrFallback(std::string_view name) const {
    auto found = std::ranges::find(mEntries, name, &Entry::name);
    if (found == mEntries.end())
        found = std::ranges::find(mEntries, familyOf(name), &Entry::family);
    if (found == mEntries.end())
        found = mEntries.begin();
    // With no entries the iterator equals the end and must not be dereferenced.
    return mEntries.empty() ? nullptr : &*found;
}

} // namespace vespry
