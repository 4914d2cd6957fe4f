#pragma once

#include "game/ui/dialogs/DialogWithSidePanelExtended.h"

namespace skyrowan {

/// A dialog with a board of jackpots at its side, which slides by the popups' entries "showJackpotBoardParams" and
/// "hideJackpotBoardParams"; the board goes when the dialog has hidden, and comes anew.
template <class Board>
class DialogWithBoard : public DialogWithSidePanelExtended {
public:
    static constexpr auto SHOW_PARAMS = "showJackpotBoardParams";
    static constexpr auto HIDE_PARAMS = "hideJackpotBoardParams";

    void construct(const std::string& customViewName = {}, bool isAdditionalName = false) {
        DialogWithSidePanelExtended::construct(customViewName, isAdditionalName);
        _showPanelParamsName = SHOW_PARAMS;
        _hidePanelParamsName = HIDE_PARAMS;
    }

protected:
    void prepare(const Value& params) override {
        if (!_panel) {
            _panel = make<Board>();
        }
        prepareSidePanel();
        DialogWithSidePanelExtended::prepare(params);
    }
};

} // namespace skyrowan
