/*
 * Ties configuration keys to the members of the particle record, which serves both single emitters
 * and scenes. Members common to elements are listed in BaseUIProperties::describe.
 */
#include "game/shell/views/records/ParticleUIProperties.h"

namespace skyrowan {

void ParticleUIProperties::describe(Members<ParticleUIProperties>& members) {
    // The getter falls back to the texture at each read: with texture "spark" and no description
    // set it gives "spark", and it follows a later change of the texture.
    members.accessor("pex", &ParticleUIProperties::pex, &ParticleUIProperties::setPex);
    members.field("texture", &ParticleUIProperties::texture);
    members.field("scenePex", &ParticleUIProperties::scenePex);
    members.field("startPlaying", &ParticleUIProperties::startPlaying);
    members.field("duration", &ParticleUIProperties::duration);
    members.field("scaleParticleX", &ParticleUIProperties::scaleParticleX);
    members.field("scaleParticleY", &ParticleUIProperties::scaleParticleY);
    members.field("border", &ParticleUIProperties::border);
    members.field("startDelay", &ParticleUIProperties::startDelay);
    members.field("repeatCount", &ParticleUIProperties::repeatCount);
    members.field("repeatDelay", &ParticleUIProperties::repeatDelay);
    members.field("anchorObjectName", &ParticleUIProperties::anchorObjectName);
    members.field("targetAnimationBone", &ParticleUIProperties::targetAnimationBone);
}

} // namespace skyrowan
