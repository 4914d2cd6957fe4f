#pragma once

#include "game/ui/views/UIElement.h"

namespace skyrowan {

// What ties the elements of a view to one another once they all stand.

/// Makes elements with "bindProperties" follow their bones.
void checkDependencies(const ElementMap& elements);
/// Makes particle scenes follow their anchors or bones; throws for a bone target that cannot be.
void checkForParticleTargetBone(const ElementMap& elements);

} // namespace skyrowan
