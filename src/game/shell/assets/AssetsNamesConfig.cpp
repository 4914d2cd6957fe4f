/*
 * Ties the record's fields to their configuration keys and can fill the record with empty values.
 */
#include "game/shell/assets/AssetsNamesConfig.h"

namespace skyrowan {

void AssetsNamesConfig::describe(Members<AssetsNamesConfig>& members) {
    members.field("assetsPath", &AssetsNamesConfig::assetsPath);
    members.field("texturesNames", &AssetsNamesConfig::texturesNames);
    members.field("atlasesNames", &AssetsNamesConfig::atlasesNames);
    members.field("particlesNames", &AssetsNamesConfig::particlesNames);
    members.field("skeletonsNames", &AssetsNamesConfig::skeletonsNames);
    members.field("fontsNames", &AssetsNamesConfig::fontsNames);
    members.field("soundsNames", &AssetsNamesConfig::soundsNames);
}

// Empty differs from absent: `GameAssets::startLoadAssets` takes the start-up names for an absent
// list, but passes on an empty one as it is. After this call no list falls back to the start-up
// set.
void AssetsNamesConfig::initDefaultValues() {
    assetsPath.emplace();
    for (Names* names : {&texturesNames, &atlasesNames, &particlesNames, &skeletonsNames, &fontsNames, &soundsNames}) {
        names->emplace();
    }
}

} // namespace skyrowan
