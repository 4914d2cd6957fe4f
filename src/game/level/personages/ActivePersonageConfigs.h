#pragma once

#include "foundation/records/Record.h"

#include <string>
#include <vector>

namespace skyrowan {

/// The settings of a personage whose idle follows its life, bound from its merged animation entry.
class BaseActivePersonageConfig : public Record<BaseActivePersonageConfig> {
public:
    static void describe(Members<BaseActivePersonageConfig>& members);

    /// The bar shows what is lost: it starts empty and fills as life goes.
    bool inverted = false;
    /// Seconds between smiles, at the least; 0 for none.
    double smileDelay = 5;
    /// Suffixes of the atlas, the skeleton and the skin, by personage index from 1.
    Value atlasPrefixes;
    Value skeletonPrefixes;
    Value skinNames;
    /// The sound of the defeat, by personage index from 0.
    std::vector<std::string> defeatSounds;
    /// "pivotY", a share of the view's own height, and "duration", the seconds of the move.
    Value defeatParams;
    /// The idle animation of each life state, by its threshold in whole percent.
    Value lifeStateAnimations;
    double defaultMix = 0;
    /// Followed by a ball's colour, the skin that a hit by that colour puts on.
    std::string ballSkinPrefix;
};

/// The boss's settings. In each animation name "{0}" stands for the idle of the present life state.
class BossPersonageConfig : public Record<BossPersonageConfig, BaseActivePersonageConfig> {
public:
    static void describe(Members<BossPersonageConfig>& members);

    std::string animationAttack;
    std::string animationHit;
    std::string animationSmile;
    std::string animationStart;
};

} // namespace skyrowan
