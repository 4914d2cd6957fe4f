#pragma once

#include <string>
#include <string_view>

namespace skyrowan {

/// Lays compact JSON text out over indented lines; empty containers and lists of whole numbers stay on one line.
std::string formatJSON(std::string_view text, bool useTabs = true, int tabLength = 2);

} // namespace skyrowan
