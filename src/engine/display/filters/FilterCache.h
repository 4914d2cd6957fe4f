#pragma once

#include "engine/core/Geometry.h"
#include "engine/display/Patch.h"

#include <cstdint>
#include <memory>

namespace skyrowan {

class TexturePage;

/// The filtered picture of one object, and what it was made under.
class FilterCache {
public:
    /// None for an object without area.
    std::shared_ptr<TexturePage> page;
    /// In the object's space.
    Patch patch;
    Matrix pixelTransform;
    std::uint64_t textureRevision = 0;
    std::uint32_t generation = 0;
};

} // namespace skyrowan
