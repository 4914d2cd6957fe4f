#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace skyrowan {

/// Lets a view publish its place on the stage under a key, for others to aim at.
class BoundsGUIHelper {
public:
    using GetBounds = std::function<std::optional<Rectangle>()>;

    BoundsGUIHelper() = delete;

    /// Replaces the key's function, unless the new one gives no rectangle now. It is called only while its owner lives.
    static void addBoundsCallback(const std::string& key, const Object* owner, GetBounds getBounds);
    /// Does nothing when another owner has taken the key since.
    static void removeBoundsCallback(std::string_view key, const Object* owner);
    static std::optional<Rectangle> getBounds(std::string_view key);
};

} // namespace skyrowan
