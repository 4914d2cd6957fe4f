#pragma once

#include "game/level/dialogs/panels/DialogWithBoard.h"
#include "game/ui/dialogs/SidePanel.h"

namespace skyrowan {

/// The jackpots of the four highest rates, beside the bonus level's start dialog.
class BonusJackpotBoard : public SidePanel {
public:
    static constexpr int ROWS = 4;

    /// Writes the rows from a table of rate key to prize list.
    void setup(const Value& rates);
};

/// A dialog with the bonus level's board of rates and jackpots at its side.
class DialogWithBonusLevelJackpot : public DialogWithBoard<BonusJackpotBoard> {};

} // namespace skyrowan
