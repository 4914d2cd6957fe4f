#pragma once

#include "engine/render/DrawState.h"

union SDL_Event;

namespace skyrowan {

class Display;

/// Turns the mouse into a finger and the keyboard into the phone's keys.
class SdlInput {
public:
    /// `area` is the part of the window that shows a screen of the size of `screen`.
    static void deliver(const SDL_Event& event, Display& display, const PixelRect& area, const PixelRect& screen);
};

} // namespace skyrowan
