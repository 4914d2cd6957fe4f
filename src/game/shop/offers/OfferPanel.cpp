/*
 * Puts the offer button on the map and leaves both decisions, whether it shows and what a touch
 * opens, to OfferManager. If the manager is not ready at construction, the panel waits for its
 * setup event and then has the map's panels update.
 */
#include "game/shop/offers/OfferPanel.h"

#include "game/player/LevelHelper.h"
#include "game/session/Context.h"
#include "game/shell/Realms.h"
#include "game/shop/OfferManager.h"
#include "game/ui/panels/StatePanels.h"

namespace skyrowan {

void OfferPanel::addToMap(StatePanels& panels) {
    panels.addPanelController(make<OfferPanel>(&panels));
}

void OfferPanel::construct(StatePanels* panels) {
    PanelController::construct(NAME);
    _panels = panels;
    if (panels && !context().one<OfferManager>().isReady()) {
        // Cancelling first makes this a one-time refresh. The panels are held weakly, so if they
        // are gone by then nothing happens.
        _setupWait.listen(context().bus(), OfferManager::EVENT_SETUP_COMPLETE, callback(this, [this] {
                              _setupWait.cancel();
                              if (const Ref<StatePanels> shown = _panels.get()) {
                                  shown->update();
                              }
                          }));
    }
}

bool OfferPanel::isPanelAllowed() const {
    return context().one<OfferManager>().canShowOfferPanel();
}

void OfferPanel::viewTouchHandler() {
    context().one<OfferManager>().showAfterPanelAction(LevelHelper::getLastAvailableLevelId(Realms::REGULAR));
}

void OfferPanel::destroy() {
    _setupWait.cancel();
    PanelController::destroy();
}

} // namespace skyrowan
