#pragma once

#include <string>

#include "bake/audio/Sound.h"

namespace skyrowan::bake {

/// Plays an ABC tune once and lets it ring out.
Sound playJingle(const std::string& abc);

/// Plays an ABC tune of one tempo so that it repeats without a seam: what rings on past the end sounds at the start.
Sound playLoop(const std::string& abc);

} // namespace skyrowan::bake
