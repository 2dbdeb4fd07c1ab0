/*
 * The placing is left to stb_rect_pack. `pack` runs it for one page and measures the part that was
 * used, and `packTightly` calls that for a series of widths and keeps the result with the least
 * area.
 */
#include "baker/image/Packing.h"

#include <stb_rect_pack.h>

#include <algorithm>

namespace vespry::baker {

namespace {

constexpr int WIDTH_STEP = 64;

} // namespace

std::optional<Packing> pack(const std::vector<Box>& sizes, int width, int height) {
    std::vector<stbrp_rect> rects;
    for (const Box& size : sizes)
        rects.push_back({.w = size.width, .h = size.height});
    // With as many nodes as the page is wide, stb_rect_pack need not round widths up. The nodes
    // must outlive the packing.
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, height, nodes.data(), width);
    if (!stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())))
        return std::nullopt;

    Packing packing;
    for (const stbrp_rect& rect : rects) {
        packing.boxes.push_back({rect.x, rect.y, rect.w, rect.h});
        packing.width = std::max(packing.width, rect.x + rect.w);
        packing.height = std::max(packing.height, rect.y + rect.h);
    }
    return packing;
}

std::optional<Packing> packTightly(const std::vector<Box>& sizes, int maxSide) {
    std::optional<Packing> best;
    // A `maxSide` of 200 tries the widths 200, 136, 72 and 8, each at full height; on a tie the
    // wider try stays.
    for (int width = maxSide; width > 0; width -= WIDTH_STEP) {
        const std::optional<Packing> packing = pack(sizes, width, maxSide);
        if (packing && (!best || packing->width * packing->height < best->width * best->height))
            best = packing;
    }
    return best;
}

} // namespace vespry::baker
