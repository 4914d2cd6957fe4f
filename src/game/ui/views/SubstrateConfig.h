#pragma once

#include "foundation/records/Record.h"

namespace skyrowan {

/// A coloured veil over the screen.
class SubstrateConfig : public Record<SubstrateConfig> {
public:
    static void describe(Members<SubstrateConfig>& members) {
        members.field("delay", &SubstrateConfig::delay);
        members.field("alpha", &SubstrateConfig::alpha);
        members.field("touchable", &SubstrateConfig::touchable);
        members.field("color", &SubstrateConfig::color);
    }

    /// The seconds of a fade.
    double delay = 1.5;
    double alpha = 0.55;
    bool touchable = false;
    int color = 0x0000FF;
};

} // namespace skyrowan
