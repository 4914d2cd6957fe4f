#pragma once

#include <string_view>

namespace skyrowan {

struct BlowData;

/// What each kind of blast looks like; the cells that it hits are the board's `Blasts`.
class BlastKinds {
public:
    BlastKinds() = delete;

    /// Empty for a type that has no blast.
    static std::string_view getAnimationName(const BlowData& blast);
};

} // namespace skyrowan
