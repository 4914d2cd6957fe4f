#pragma once

#include "game/level/dialogs/panels/DialogWithSidePanelExtended.h"

namespace skyrowan {

/// The chest's top prizes beside its dialog. Its texts are fixed, whatever the chest holds.
class JackpotBoard : public SidePanel {
public:
    static constexpr int JACKPOT_COINS = 5000;
    static constexpr int UP_TO_RATE = 500;
    static constexpr int UP_TO_SPECIAL = 50;

    void update() override;
};

/// A dialog with the chest's jackpot board at its side; the board goes when the dialog has hidden, and comes anew.
class DialogWithJackpot : public DialogWithSidePanelExtended {
public:
    static constexpr auto SHOW_PARAMS = "showJackpotBoardParams";
    static constexpr auto HIDE_PARAMS = "hideJackpotBoardParams";

    void construct(const std::string& customViewName = {}, bool isAdditionalName = false);

protected:
    void prepare(const Value& params) override;
};

} // namespace skyrowan
