/*
 * Hands functions of the game's upper parts to the log, the hooks, the map and the offer manager,
 * so that those can call them without including their headers. It also registers the game's
 * dialogs and sets up the friends' data.
 */
#include "game/shell/installGameHooks.h"

#include "foundation/GameHooks.h"
#include "foundation/Log.h"
#include "game/console/ConsoleWrapper.h"
#include "game/console/DebugHelper.h"
#include "game/map/MapStateView.h"
#include "game/realms/dialogs/RealmDialogs.h"
#include "game/realms/panels/RealmPanels.h"
#include "game/rewards/OfferWithBoosters.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/Frame.h"
#include "game/shell/Main.h"
#include "game/shell/startup/GameDialogs.h"
#include "game/shell/startup/SocialDialogs.h"
#include "game/shop/OfferManager.h"
#include "game/shop/offers/OfferPanel.h"
#include "game/social/FriendsModelData.h"

namespace skyrowan {

void installGameHooks() {
    // Comes first, so that messages logged by the steps below already reach the console.
    Log::setSink(&ConsoleWrapper::log);
    // The whole record is replaced, so a hook that is not named here falls back to its default.
    GameHooks::instance() = {.mapUrl = &DisplayManager::checkOBB,
                             .isIntegrationMode = &DebugHelper::isIntegrationMode,
                             .setLocalTest = &Frame::setLocalTest,
                             .serverTime = &Main::serverTime};
    registerGameDialogs();
    registerSocialDialogs();
    FriendsModelData::setup();
    registerRealmDialogs();
    MapStateView::setRealmPanelsMaker(&addRealmPanels);
    MapStateView::setShopPanelsMaker(&OfferPanel::addToMap);
    OfferManager::setBoostersDialogMaker(&OfferWithBoosters::create);
}

} // namespace skyrowan
