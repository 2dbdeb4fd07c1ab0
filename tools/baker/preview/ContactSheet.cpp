/*
 * Renders the pictures as jobs, arranges the results in rows, and then draws the sheet in two
 * passes. The background, the captions and a faint panel behind each picture are rendered from
 * markup first, and the finished images are laid over them. Images, cells and pictures share one
 * index throughout, so their order must not change between the steps.
 */
#include "baker/preview/ContactSheet.h"

#include "baker/Workshop.h"
#include "baker/common/Jobs.h"

#include <fmt/core.h>

#include <algorithm>

namespace vespry::baker {

namespace {

// In pixels.
constexpr int ROW_WIDTH = 1600;
constexpr int GAP = 10;
constexpr int NARROWEST_CELL = 100;
constexpr int CAPTION_HEIGHT = 18;

// `pen` is the place of the next cell, and its height is that of the tallest cell in the row so
// far. Two images of 900 by 100 do not fit side by side, as 920 + 900 exceeds 1600, so the second
// goes to x 10, y 10 + 118 + 10 = 138.
std::vector<Box> arrangeInRows(const std::vector<Image>& images) {
    std::vector<Box> cells;
    Box pen{GAP, GAP};
    for (const Image& image : images) {
        const int width = std::max(image.width(), NARROWEST_CELL);
        // The first test keeps an image wider than the row from leaving an empty row before it.
        if (pen.x > GAP && pen.x + width > ROW_WIDTH)
            pen = {GAP, pen.y + pen.height + GAP};
        cells.push_back({pen.x, pen.y, width, image.height() + CAPTION_HEIGHT});
        pen.x += width + GAP;
        pen.height = std::max(pen.height, cells.back().height);
    }
    return cells;
}

} // namespace

Image ContactSheet::draw(const std::vector<Picture>& pictures, Workshop& workshop) const {
    std::vector<Image> images(pictures.size());
    Jobs jobs;
    // Each job writes to its own slot of a vector that already has its full size, so the slots
    // stay in place while the jobs run. `i` is captured by value because the loop moves on before
    // they do.
    for (size_t i = 0; i < pictures.size(); ++i)
        jobs.add([&, i] { images[i] = Image::load(pictures[i].render(workshop.renderer, workshop.cache, density)); });
    jobs.run();

    const std::vector<Box> cells = arrangeInRows(images);
    Box area;
    std::string markup = fmt::format(R"(<svg><rect width="100%" height="100%" fill="{}"/>)", background);
    for (size_t i = 0; i < cells.size(); ++i) {
        const Box& cell = cells[i];
        area.width = std::max(area.width, cell.x + cell.width + GAP);
        area.height = std::max(area.height, cell.y + cell.height + GAP);
        markup += fmt::format(R"svg(<g transform="translate({} {})" fill="#fff">
            <rect y="{}" width="{}" height="{}" opacity=".07"/>
            <letters transform="translate(0 8)" size="13" align="left" fit="{}">{} {}x{}</letters></g>)svg",
                              cell.x, cell.y, CAPTION_HEIGHT, images[i].width(), images[i].height(), cell.width,
                              pictures[i].fullName(), images[i].width() / density, images[i].height() / density);
    }

    Image sheet = workshop.renderer.render(markup + "</svg>", area, 1);
    for (size_t i = 0; i < cells.size(); ++i)
        sheet.overlay(images[i], cells[i].x, cells[i].y + CAPTION_HEIGHT);
    return sheet;
}

} // namespace vespry::baker
