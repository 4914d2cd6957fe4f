/*
 * Finds a compact page by packing the same regions at one width after another and comparing the
 * extents actually used. Each successful try overwrites the regions' positions, so the winning
 * width is packed once more at the end.
 */
#include "bake/art/Packer.h"

#include <algorithm>
#include <optional>

#include <stb/stb_rect_pack.h>

#include "bake/support/Problems.h"

namespace skyrowan::bake {

namespace {

constexpr int MARGIN = 1;
constexpr int WIDTH_STEP = 128;

/// Packs into a page of at most that width; gives the part used, or nothing when the regions do not fit.
std::optional<Region> packInto(int width, std::vector<Region>& regions) {
    std::vector<stbrp_rect> boxes(regions.size());
    for (std::size_t i = 0; i < regions.size(); ++i) {
        // A 10 x 6 region takes a 12 x 8 box; a box at 0, 0 puts the region at 1, 1.
        boxes[i].w = regions[i].width + 2 * MARGIN;
        boxes[i].h = regions[i].height + 2 * MARGIN;
    }
    stbrp_context context;
    // With as many nodes as the page is wide, stb need not round widths up to coarser steps.
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&context, width, MAX_PAGE_SIDE, nodes.data(), width);
    if (!stbrp_pack_rects(&context, boxes.data(), static_cast<int>(boxes.size()))) {
        return std::nullopt;
    }

    // Starting at 1 x 1 keeps the page from being empty when there are no regions.
    Region page{0, 0, 1, 1};
    for (std::size_t i = 0; i < regions.size(); ++i) {
        regions[i].x = boxes[i].x + MARGIN;
        regions[i].y = boxes[i].y + MARGIN;
        page.width = std::max(page.width, boxes[i].x + boxes[i].w);
        page.height = std::max(page.height, boxes[i].y + boxes[i].h);
    }
    return page;
}

/// The area, plus a little for being far from square.
int costOf(const Region& page) {
    // 512 x 128 costs 65536 + 16384, but 256 x 256 only 65536 + 4096, so the square wins at equal
    // area.
    const int longer = std::max(page.width, page.height);
    return page.width * page.height + longer * longer / 16;
}

} // namespace

Region packRegions(std::vector<Region>& regions) {
    std::optional<Region> best;
    int bestWidth = 0;
    for (int width = WIDTH_STEP; width <= MAX_PAGE_SIDE; width += WIDTH_STEP) {
        const auto page = packInto(width, regions);
        // The strict comparison keeps the narrower width on a tie.
        if (page && (!best || costOf(*page) < costOf(*best))) {
            best = page;
            bestWidth = width;
        }
    }
    if (!best) {
        refuse("does not fit on one page of {0} x {0}; split it", MAX_PAGE_SIDE);
    }
    return *packInto(bestWidth, regions);
}

} // namespace skyrowan::bake
