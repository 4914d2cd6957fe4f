/*
 * Makes one new controller of each realm panel type and hands it to the given panels; the calls
 * run in sequence, so moving a line changes the order.
 */
#include "game/realms/panels/RealmPanels.h"

#include "game/realms/panels/ExtraEpisodesPanel.h"
#include "game/ui/panels/StatePanels.h"

namespace skyrowan {

void addRealmPanels(StatePanels& panels) {
    panels.addPanelController(make<ExtraEpisodesPanel>());
    panels.addPanelController(make<ExtraServerEpisodePanel>());
    panels.addPanelController(make<AdditionalServerEpisodePanel>());
    panels.addPanelController(make<BackgroundServerEpisodePanel>());
    panels.addPanelController(make<SingleTimerEpisodePanel>());
}

} // namespace skyrowan
