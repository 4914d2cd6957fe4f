#pragma once

#include "engine/core/Value.h"

namespace skyrowan {

class DisplayObject;

/// Makes, sizes and places the splash's elements as the preloader's configuration describes them.
class SplashElements {
public:
    SplashElements() = delete;

    /// The descriptions by name, for the screen's aspect class and orientation.
    static Value descriptions();
    /// Empty when the description has no type, or its texture is missing.
    static Ref<DisplayObject> create(const Value& description);
    static void size(DisplayObject& element, const Value& description);
    /// Sets the element's centre; aligned ones go to the edges of a frame that is `scale` times the screen.
    static void position(DisplayObject& element, const Value& description, double scale);
    /// The preloader has texts of its own, since it is shown before the game's are loaded.
    static std::string localizedText(const std::string& key, const ValueList& arguments = {});
};

} // namespace skyrowan
