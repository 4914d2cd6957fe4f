#pragma once

#include "game/level/dialogs/panels/DialogWithSidePanelExtended.h"

namespace skyrowan {

/// A dialog with the bonus level's board of rates and jackpots at its side; the board goes when the dialog has hidden,
/// and comes anew.
class DialogWithBonusLevelJackpot : public DialogWithSidePanelExtended {
public:
    static constexpr auto SHOW_PARAMS = "showJackpotBoardParams";
    static constexpr auto HIDE_PARAMS = "hideJackpotBoardParams";

    void construct(const std::string& customViewName = {}, bool isAdditionalName = false);

protected:
    void prepare(const Value& params) override;
};

} // namespace skyrowan
