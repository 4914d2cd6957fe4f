#pragma once

#include <vector>

#include "bake/art/Canvas.h"

namespace skyrowan::bake {

constexpr int MAX_PAGE_SIDE = 4096;

/// Places the regions on a small page, each with a texel of its own around it, and returns the page.
Region packRegions(std::vector<Region>& regions);

} // namespace skyrowan::bake
