#pragma once

#include "game/ui/views/UIElement.h"

namespace skyrowan {

class ParticleAnimationScene;

// What ties the elements of a view to one another once they all stand.

/// Makes elements with "bindProperties" follow their bones.
void checkDependencies(const ElementMap& elements);
/// The scene that the layout block of a particle element holds; none for a single emitter or another kind.
ParticleAnimationScene* getParticleAnimation(const UIElement& element);
/// Makes particle scenes follow their anchors or bones; throws for a bone target that cannot be.
void checkForParticleTargetBone(const ElementMap& elements);

} // namespace skyrowan
