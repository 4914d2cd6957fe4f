/*
 * Ties the keys of a personage's animation entry to the fields of the config records. The shared
 * settings are listed once for the base record, and the boss's record adds its animation names.
 */
#include "game/level/personages/ActivePersonageConfigs.h"

namespace skyrowan {

// The strings are the keys looked up in the data, so a renamed member can keep its key, while a
// changed key no longer matches existing entries.
void BaseActivePersonageConfig::describe(Members<BaseActivePersonageConfig>& members) {
    members.field("inverted", &BaseActivePersonageConfig::inverted);
    members.field("smileDelay", &BaseActivePersonageConfig::smileDelay);
    members.field("atlasPrefixes", &BaseActivePersonageConfig::atlasPrefixes);
    members.field("skeletonPrefixes", &BaseActivePersonageConfig::skeletonPrefixes);
    members.field("skinNames", &BaseActivePersonageConfig::skinNames);
    members.field("defeatSounds", &BaseActivePersonageConfig::defeatSounds);
    members.field("defeatParams", &BaseActivePersonageConfig::defeatParams);
    members.field("lifeStateAnimations", &BaseActivePersonageConfig::lifeStateAnimations);
    members.field("defaultMix", &BaseActivePersonageConfig::defaultMix);
    members.field("ballSkinPrefix", &BaseActivePersonageConfig::ballSkinPrefix);
}

// Lists the boss's own fields; the shared ones are described by the base.
void BossPersonageConfig::describe(Members<BossPersonageConfig>& members) {
    members.field("animationAttack", &BossPersonageConfig::animationAttack);
    members.field("animationHit", &BossPersonageConfig::animationHit);
    members.field("animationSmile", &BossPersonageConfig::animationSmile);
    members.field("animationStart", &BossPersonageConfig::animationStart);
}

} // namespace skyrowan
