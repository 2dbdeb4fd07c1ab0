/*
 * Draws markup by rewriting it into plain SVG and handing that to librsvg, which paints through
 * cairo. Each call parses its own document, sets the visible area on the root, replaces letters,
 * glyphs and illustrations with paths and groups, and rasterises the result. The typeface and the
 * illustrations are the only state that calls share; they load on first need under one mutex.
 */
#include "baker/art/Renderer.h"

#include "baker/art/Lettering.h"
#include "baker/art/Markup.h"
#include "baker/common/Words.h"
#include "baker/common/XmlFile.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace vespry::baker {

namespace {

constexpr char TYPEFACE_FILE[] = "@fontsource/lilita-one/files/lilita-one-latin-400-normal.woff";
constexpr char ILLUSTRATIONS_FILE[] = "@iconify-json/noto/icons.json";

// The releasing function runs when the owner goes out of scope, also when an exception passes, and
// is not called for a null resource.
template <auto Release, typename Resource>
auto owned(Resource* resource) {
    return std::unique_ptr<Resource, decltype(Release)>(resource, Release);
}

// The exception copies the message before the temporary owner frees the error at the end of the
// statement.
[[noreturn]] void fail(GError* error) {
    throw std::invalid_argument(owned<g_error_free>(error)->message);
}

// Cairo stores colours already multiplied by alpha. With alpha 128, a stored 64 becomes (64 * 255
// + 64) / 128 = 128; adding half of alpha rounds to nearest. Alpha 0 would divide by zero, so it
// gives an empty pixel.
Pixel fromPremultiplied(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    if (alpha == 0)
        return {};
    const auto channel = [&](int shift) {
        return static_cast<uint8_t>(std::min<uint32_t>(((argb >> shift & 0xFF) * 0xFF + alpha / 2) / alpha, 0xFF));
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

Image rasterise(const std::string& svg, int width, int height) {
    GError* error = nullptr;
    const auto handle = owned<g_object_unref>(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!handle)
        fail(error);

    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    // Cairo draws straight into `pixels`, which is declared first so that it outlives the surface.
    const auto surface = owned<cairo_surface_destroy>(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, width,
                                            height, width * static_cast<int>(sizeof(uint32_t))));
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(handle.get(), owned<cairo_destroy>(cairo_create(surface.get())).get(), &viewport,
                                     &error))
        fail(error);
    // Cairo may hold drawing back, so it must finish before the memory is read directly.
    cairo_surface_flush(surface.get());

    Image image(width, height);
    // Writes on from the first pixel, which needs an Image that keeps its rows in order and
    // without gaps.
    std::ranges::transform(pixels, &image.at(0, 0), fromPremultiplied);
    return image;
}

// The value is copied first, because removing the attribute frees the text behind it.
std::string takeAttribute(pugi::xml_node element, const char* name, const char* fallback) {
    const std::string value = element.attribute(name).as_string(fallback);
    element.remove_attribute(name);
    return value;
}

void turnIntoPath(pugi::xml_node element, const std::string& data) {
    element.set_name("path");
    element.remove_children();
    setAttribute(element, "d", data);
}

// The shift goes last, so it applies first: "rotate(90) translate(-64 -64)" centres the
// illustration and then turns it about its middle.
void appendTransform(pugi::xml_node element, double x, double y) {
    setAttribute(element, "transform",
                 fmt::format("{} translate({} {})", element.attribute("transform").value(), x, y));
}

} // namespace

Image Renderer::render(const std::string& markup, const Box& area, double density, char32_t glyph) {
    pugi::xml_document document;
    document.load_string(markup.c_str());
    const pugi::xml_node svg = document.document_element();
    setAttribute(svg, "xmlns", "http://www.w3.org/2000/svg");
    setAttribute(svg, "xmlns:xlink", "http://www.w3.org/1999/xlink");
    // The area is in pixels and the viewBox in units: 200 by 100 pixels at density 2 show 100 by
    // 50 units.
    setAttribute(
        svg, "viewBox",
        fmt::format("{} {} {} {}", area.x / density, area.y / density, area.width / density, area.height / density));
    setAttribute(svg, "color-interpolation-filters", "sRGB");

    int illustrationCount = 0;
    // The list is complete before anything is filled in, so the elements that an illustration
    // brings along are not visited.
    for (const pugi::xml_node element : elementsBelow(svg)) {
        const std::string_view name = element.name();
        if (name == "letters")
            fillInLetters(element);
        else if (name == "glyph")
            fillInGlyph(element, glyph);
        else if (name == "illustration")
            fillInIllustration(element, ++illustrationCount);
    }
    return rasterise(toText(svg, pugi::format_raw), area.width, area.height);
}

// The lock covers the loading too, so threads that arrive together read the file once. The value
// is never replaced, so the reference stays good after the lock is released.
const Typeface& Renderer::typeface() {
    const std::scoped_lock lock(mLoading);
    return mTypeface ? *mTypeface : mTypeface.emplace(mPackages / TYPEFACE_FILE);
}

const Illustrations& Renderer::illustrations() {
    const std::scoped_lock lock(mLoading);
    return mIllustrations ? *mIllustrations : mIllustrations.emplace(mPackages / ILLUSTRATIONS_FILE);
}

void Renderer::fillInLetters(pugi::xml_node element) {
    // Any value but "left" and "right" centres the line.
    const std::string align = takeAttribute(element, "align", "center");
    const Lettering lettering{.size = toNumber(takeAttribute(element, "size", "14")),
                              .spacing = toNumber(takeAttribute(element, "spacing", "0")),
                              .maxWidth = toNumber(takeAttribute(element, "fit", "0")),
                              .arc = toNumber(takeAttribute(element, "arc", "0")),
                              .anchor = align == "left" ? 0 : (align == "right" ? 1 : 0.5)};
    turnIntoPath(element, lettering.pathOf(decodeUtf8(trimmed(element.child_value())), typeface()));
}

// Zero is the default of render() and means that there is no letter to draw. With anchor 0 the
// letter's advance starts at x = 0.
void Renderer::fillInGlyph(pugi::xml_node element, char32_t glyph) {
    if (glyph == 0)
        throw std::invalid_argument("<glyph> belongs in a <font>");
    turnIntoPath(element, Lettering{.size = GLYPH_EM, .anchor = 0}.pathOf({&glyph, 1}, typeface()));
}

void Renderer::fillInIllustration(pugi::xml_node element, int number) {
    // The number gives each illustration its own id prefix, so two in one drawing cannot take each
    // other's gradients.
    std::string markup = illustrations().markupOf(takeAttribute(element, "name", ""), fmt::format("art{}-", number));
    for (const std::string& swap : split(takeAttribute(element, "recolor", ""))) {
        const std::vector<std::string> colours = split(swap, ":");
        // The quotes make only whole attribute values match. Swaps run in turn, so a later one
        // also catches what an earlier one has just painted.
        const std::string from = '"' + colours.front() + '"';
        if (colours.size() != 2 || markup.find(from) == std::string::npos)
            throw std::invalid_argument("cannot recolor " + swap + "; \"baker search\" lists the colours");
        markup = replaceAll(std::move(markup), from, '"' + colours.back() + '"');
    }
    element.set_name("g");
    appendTransform(element, -Illustrations::SIDE / 2, -Illustrations::SIDE / 2);
    // Shapes without a paint of their own would otherwise inherit the fill and stroke of the
    // drawing around them.
    setAttribute(element, "fill", "#000");
    setAttribute(element, "stroke", "none");
    element.append_buffer(markup.data(), markup.size());
}

} // namespace vespry::baker
