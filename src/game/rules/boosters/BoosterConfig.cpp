/*
 * Ties the keys of a booster's configuration entry to the members of the two records. The string
 * is what the data must spell, so a member can be renamed freely, while a changed string cuts it
 * off from existing entries.
 */
#include "game/rules/boosters/BoosterConfig.h"

namespace skyrowan {

void BoosterAnimConfig::describe(Members<BoosterAnimConfig>& members) {
    using Self = BoosterAnimConfig;
    // A time that the entry leaves out stays NaN, for which no equality or order test holds, so
    // its readers have to ask for NaN explicitly.
    members.field("boostActionDelay", &Self::boostActionDelay);
    members.field("boostViewName", &Self::boostViewName);
    members.field("boostAnimDelay", &Self::boostAnimDelay);
    members.field("boostAnimDuration", &Self::boostAnimDuration);
    members.field("boostAnimAlignH", &Self::boostAnimAlignH);
    members.field("boostAnimAlignV", &Self::boostAnimAlignV);
    members.field("personageViewName", &Self::personageViewName);
    members.field("personageViewNameLeft", &Self::personageViewNameLeft);
    members.field("personageBossViewName", &Self::personageBossViewName);
    members.field("personageBossViewNameLeft", &Self::personageBossViewNameLeft);
    members.field("personageAnimName", &Self::personageAnimName);
    members.field("personageAnimBoneName", &Self::personageAnimBoneName);
    members.field("personageAnimDelay", &Self::personageAnimDelay);
    members.field("personageAnimDuration", &Self::personageAnimDuration);
    members.field("boostFlyViewName", &Self::boostFlyViewName);
    members.field("boostFlyConfigName", &Self::boostFlyConfigName);
    members.field("boostFlyAnimDelay", &Self::boostFlyAnimDelay);
    members.field("boostFlyAnimDuration", &Self::boostFlyAnimDuration);
    members.field("singlePersonageAnim", &Self::singlePersonageAnim);
    members.field("boostBackFlyConfigName", &Self::boostBackFlyConfigName);
    members.field("boostBackFlyAnimDelay", &Self::boostBackFlyAnimDelay);
    members.field("boostBackFlyAnimDuration", &Self::boostBackFlyAnimDuration);
    members.field("skinColor", &Self::skinColor);
}

void BoosterConfig::describe(Members<BoosterConfig>& members) {
    members.field("title", &BoosterConfig::title);
    members.field("hint", &BoosterConfig::hint);
    members.field("icon", &BoosterConfig::icon);
    members.field("soundActivate", &BoosterConfig::soundActivate);
    members.field("soundApply", &BoosterConfig::soundApply);
    members.field("soundTouch", &BoosterConfig::soundTouch);
    // Kept as a raw value because its shape depends on the booster: one reads a "flyingIcon" name
    // from it, another a list of ids.
    members.field("data", &BoosterConfig::data);
    members.field("animConfig", &BoosterConfig::animConfig);
    members.field("reverse", &BoosterConfig::reverse);
    // The two icons go through accessors because their getters fall back to the plain icon. With
    // icon "a" and no "iconBig", iconBig() gives "a"; the choice is made at the time of the call,
    // so the order of the keys does not matter.
    members.accessor("iconBig", &BoosterConfig::iconBig, &BoosterConfig::setIconBig);
    members.accessor("iconIngame", &BoosterConfig::iconIngame, &BoosterConfig::setIconIngame);
}

} // namespace skyrowan
