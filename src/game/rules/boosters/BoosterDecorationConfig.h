#pragma once

#include "game/level/screen/SubstrateConfig.h"

#include <string>

namespace skyrowan {

/// How the screen is decorated while a booster is armed.
// TODO(boosters): the particles.
class BoosterDecorationConfig : public Record<BoosterDecorationConfig> {
public:
    static void describe(Members<BoosterDecorationConfig>& members) {
        members.field("enabled", &BoosterDecorationConfig::enabled);
        members.field("mask", &BoosterDecorationConfig::mask);
        members.field("lightsConfigName", &BoosterDecorationConfig::lightsConfigName);
    }

    bool enabled = true;
    Ref<SubstrateConfig> mask;
    std::string lightsConfigName;
};

} // namespace skyrowan
