#pragma once

#include "game/field/effects/reactions/ChipSwellAnimation.h"
#include "game/field/effects/reactions/ReactionConfigs.h"

namespace skyrowan {

/// Swells the chips line by line across the field. Stopping it lets their tweens run on.
class WaveAnimation : public ChipSwellAnimation {
public:
    void construct(WaveAnimationConfig* config, int priority);

    void start() override;
    WaveAnimationConfig* config() const override { return _config; }

private:
    Ref<WaveAnimationConfig> _config;
};

} // namespace skyrowan
