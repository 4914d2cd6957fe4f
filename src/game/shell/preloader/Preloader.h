#pragma once

#include "engine/core/Ref.h"

namespace skyrowan {

class DisplayObject;

// TODO(shell): start-up and the splash screen.
/// The program's entry object.
class Preloader {
public:
    static Ref<DisplayObject> StartupImage() { return nullptr; }
    static Ref<DisplayObject> StartupImagePortrait() { return nullptr; }
};

} // namespace skyrowan
