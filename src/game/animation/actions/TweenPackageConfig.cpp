/*
 * Ties the keys of tween data to the members that hold them, for single tweens and for packages.
 */
#include "game/animation/actions/TweenPackageConfig.h"

namespace skyrowan {

void TweenConfig::describe(Members<TweenConfig>& members) {
    members.field("duration", &TweenConfig::duration);
    members.field("delay", &TweenConfig::delay);
    members.field("repeatCount", &TweenConfig::repeatCount);
    members.field("reverse", &TweenConfig::reverse);
    members.field("ease", &TweenConfig::ease);
    members.field("bezier", &TweenConfig::bezier);
    members.field("targetProperties", &TweenConfig::targetProperties);
}

void TweenPackageConfig::describe(Members<TweenPackageConfig>& members) {
    members.field("tweens", &TweenPackageConfig::tweens);
    members.field("repeatCount", &TweenPackageConfig::repeatCount);
    members.field("targetName", &TweenPackageConfig::targetName);
    members.field("cloneTarget", &TweenPackageConfig::cloneTarget);
    members.field("maskTargetName", &TweenPackageConfig::maskTargetName);
}

void TweenPackageConfig::fromObject(const Value& object, bool validate) {
    SerializableObject::fromObject(object, validate);
    // The base call fills `tweens` from the data, so the cleaning has to follow it. A list of
    // tween, null, tween ends with two entries, and code that walks it need not test for null.
    std::erase(tweens, nullptr);
}

} // namespace skyrowan
