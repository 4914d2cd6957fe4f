#pragma once

#include "bake/audio/Sound.h"
#include "bake/support/Source.h"

namespace skyrowan::bake {

/// Makes the sound of a recipe (docs/content.md); the same recipe always gives the same samples.
Sound synthesise(const Json& recipe);

} // namespace skyrowan::bake
