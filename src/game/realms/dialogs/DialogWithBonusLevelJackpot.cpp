/*
 * Creates the jackpot board on the first prepare, reuses it on later ones, and has it in place
 * before the side panel and then the base dialog are prepared.
 */
#include "game/realms/dialogs/DialogWithBonusLevelJackpot.h"

#include "game/realms/dialogs/BonusLevelStart.h"

namespace skyrowan {

void DialogWithBonusLevelJackpot::construct(const std::string& customViewName, bool isAdditionalName) {
    DialogWithSidePanelExtended::construct(customViewName, isAdditionalName);
    _showPanelParamsName = SHOW_PARAMS;
    _hidePanelParamsName = HIDE_PARAMS;
}

void DialogWithBonusLevelJackpot::prepare(const Value& params) {
    if (!_panel) {
        _panel = make<BonusJackpotBoard>();
    }
    prepareSidePanel();
    DialogWithSidePanelExtended::prepare(params);
}

} // namespace skyrowan
