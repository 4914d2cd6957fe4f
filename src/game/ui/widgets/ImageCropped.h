#pragma once

#include "engine/display/Image.h"

#include <optional>

namespace skyrowan {

/// An image that shows one rectangle of its texture.
class ImageCropped : public Image {
public:
    /// The rectangle is in the units of the image's present size, and becomes its size.
    void crop(const std::optional<Rectangle>& area);
};

} // namespace skyrowan
