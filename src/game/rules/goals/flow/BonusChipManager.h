#pragma once

#include "game/field/model/ChipTypes.h"
#include "game/ui/views/DialogView.h"

#include <optional>
#include <string_view>
#include <vector>

namespace skyrowan {

class CellMobile;

/// The spark that carries one spent move to the field.
class SpendMovesView : public DialogView {
public:
    static constexpr auto MOVE_VIEW_NAME = "move";
    static constexpr auto BLOW_VIEW_NAME = "blow";

    /// What shows during the flight, and where it lands; either may be missing.
    Ref<IParticleAnimation> moveView() const { return getParticleByName(MOVE_VIEW_NAME); }
    Ref<IParticleAnimation> blowView() const { return getParticleByName(BLOW_VIEW_NAME); }

    /// How long the burst of a spark of the view configuration of that name lasts, read from the configuration: its
    /// burst's "duration", or -1 for a scene of emitters, which plays until it is stopped; none without a burst.
    static std::optional<double> burstSeconds(std::string_view configName);
};

/// Turns the moves that are left at a win into special chips, each brought by a spark from the moves counter.
class BonusChipManager {
public:
    static constexpr double FLY_DELAY = 0.0015;

    BonusChipManager() = delete;

    /// Sends one chip to the cell, or to one with glass if that is better (`BonusLanding::aim`). `endGame` pays the
    /// move's score.
    static void createCandy(int colorId, CellMobile* target, std::string_view type = ChipTypes::SIMPLE,
                            bool endGame = false);
    /// The chips that were sent and have not been turned.
    static int activeCandies();
    /// Forgets the chips of a field that has gone.
    static void reset();
};

} // namespace skyrowan
