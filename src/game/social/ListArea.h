#pragma once

#include "engine/core/Geometry.h"

#include <string_view>

namespace skyrowan {

class DialogView;

/// The width and height that the element's configured bounds give it, in the view's own units; the whole view when
/// it has none.
Rectangle configuredArea(const DialogView& view, std::string_view element);

/// The frame of the view's row that a list copies; the row itself leaves the view. An empty frame when there is none.
Rectangle takeRowTemplate(const DialogView& view, std::string_view row);

} // namespace skyrowan
