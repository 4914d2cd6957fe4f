#pragma once

#include "game/field/effects/reactions/ChipSwellAnimation.h"
#include "game/field/effects/reactions/ReactionConfigs.h"
#include "game/records/levelfiles/Grid.h"

namespace skyrowan {

/// A cell that a blow wave reaches.
struct GroupAnimationObject {
    GridPoint position;
    /// From the target cell that reached it first.
    GridPoint moveFactor;
    /// The ring, from 1.
    int scaleFactor = 0;
};

/// Pushes the chips in rings around a few cells outwards and back. Stopping it lets their tweens run on.
class BlowWaveAnimation : public ChipSwellAnimation {
public:
    /// The cells around the targets' bounding box, ring by ring, each once.
    static std::vector<GroupAnimationObject> ringsAround(const std::vector<GridPoint>& targets, int rings,
                                                         int fieldSize);

    void construct(BlowWaveAnimationConfig* config, int priority, std::vector<GridPoint> targets);

    void start() override;
    void stop() override;
    BlowWaveAnimationConfig* config() const override { return _config; }

private:
    void push(GameChip* chip, const GroupAnimationObject& cell) const;

    Ref<BlowWaveAnimationConfig> _config;
    std::vector<GridPoint> _targets;
};

} // namespace skyrowan
