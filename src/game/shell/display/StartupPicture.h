#pragma once

#include "engine/core/Ref.h"

namespace skyrowan {

class DisplayObject;

/// The picture that hides the screen before anything is loaded, and while a lost GPU context returns.
class StartupPicture {
public:
    StartupPicture() = delete;

    /// Empty when the package lacks it.
    static Ref<DisplayObject> create();
    /// Scales it over the whole screen, with its proportions kept, and centres it.
    static void coverScreen(DisplayObject& picture);
};

} // namespace skyrowan
