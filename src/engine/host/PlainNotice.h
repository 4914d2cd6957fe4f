#pragma once

#include "engine/core/Ref.h"

#include <string>

namespace skyrowan {

class DisplayObject;

/// The sentence alone on a dark screen, in the font that the program carries, for when the game cannot draw its own.
Ref<DisplayObject> makePlainNotice(const std::string& sentence, double width, double height);

} // namespace skyrowan
