/*
 * Shows the quest's open targets as a number or a check mark, redrawing on REWARDS_QUEST_CHANGE
 * while active, and passes a tap on to RewardsQuestManager.
 */
#include "game/rewards/quests/RewardsQuestPanel.h"

#include "game/rewards/quests/RewardsQuestManager.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {

bool RewardsQuestPanel::isPanelAllowed() const {
    return context().one<RewardsQuestManager>().isQuestAvailable();
}

void RewardsQuestPanel::activate() {
    _whileActive.listen(context().bus(), GameEvents::REWARDS_QUEST_CHANGE,
                        callback(this, &RewardsQuestPanel::updateCount));
    PanelController::activate();
}

void RewardsQuestPanel::deactivate() {
    // Ends the listening begun in activate, so an inactive panel is not redrawn by the event.
    _whileActive.cancel();
    PanelController::deactivate();
}

void RewardsQuestPanel::viewTouchHandler() {
    context().one<RewardsQuestManager>().showPopup();
}

void RewardsQuestPanel::updateCount() {
    const int count = context().one<RewardsQuestManager>().countAvailableQuests();
    // -1 means no running quest and removes the panel. The 0 after a pass is given once, so the
    // check mark lasts until the next update.
    if (count < 0) {
        destroy();
    } else if (_view) {
        _view->setElementText("interactiveLayer.bgNumberQuest.numberQuests", std::to_string(count));
        _view->setElementVisible("interactiveLayer.bgNumberQuest", count > 0);
        _view->setElementVisible("interactiveLayer.check", count == 0);
    }
}

} // namespace skyrowan
