#pragma once

#include "game/level/dialogs/panels/DialogWithBoard.h"
#include "game/ui/dialogs/SidePanel.h"

namespace skyrowan {

/// The chest's top prizes beside its dialog. Its texts are fixed, whatever the chest holds.
class JackpotBoard : public SidePanel {
public:
    static constexpr int JACKPOT_COINS = 5000;
    static constexpr int UP_TO_RATE = 500;
    static constexpr int UP_TO_SPECIAL = 50;

    void update() override;
};

/// A dialog with the chest's jackpot board at its side.
class DialogWithJackpot : public DialogWithBoard<JackpotBoard> {};

} // namespace skyrowan
