#pragma once

#include "game/rules/boosters/BoosterMobile.h"

namespace skyrowan {

/// A booster of the jigsaw screen, which does its work when the screen hears it applied: 160 shows the picture
/// beneath the pieces, 161 leaves only the groups with a border piece to be seen.
class BoosterJigsawMobile : public BoosterMobile {
public:
    static constexpr int PREVIEW_ID = 160;
    static constexpr int EDGES_ID = 161;
    static constexpr int IDS[] = {PREVIEW_ID, EDGES_ID};

    void construct(int id);

protected:
    /// Spent and applied at the tap: it has no target to wait for.
    void activateRespond() override;
    void apply() override;
};

} // namespace skyrowan
