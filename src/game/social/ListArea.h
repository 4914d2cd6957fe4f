#pragma once

#include "engine/core/Geometry.h"

#include <string_view>

namespace skyrowan {

class DialogView;

/// The width and height that the element's configured bounds give it, in the view's own units; the whole view when
/// it has none.
Rectangle configuredArea(const DialogView& view, std::string_view element);

} // namespace skyrowan
