#pragma once

#include <string_view>

namespace skyrowan {

/// A chip that a rule of the board makes, as the board tells it: its type and colour. Whoever shows the board makes
/// its view from that and puts it where the rule says.
struct MadeChip {
    std::string_view type;
    int colorId = 0;

    bool operator==(const MadeChip&) const = default;
};

} // namespace skyrowan
