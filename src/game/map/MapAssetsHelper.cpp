/*
 * Finds the map configuration and an episode's own atlas, and brings the main map up to date by
 * loading its assets first and rebuilding the view after.
 */
#include "game/map/MapAssetsHelper.h"

#include "engine/host/Files.h"
#include "engine/host/Host.h"
#include "foundation/config/Config.h"
#include "foundation/config/MainConfig.h"
#include "game/map/EpisodeView.h"
#include "game/map/EpisodeViewConfig.h"
#include "game/map/MapStateView.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/Realms.h"
#include "game/shell/assets/AssetPaths.h"
#include "game/shell/states/State.h"

namespace skyrowan {

Ref<EpisodeViewConfig> MapAssetsHelper::getEpisodeConfigForRealm(std::string_view realm) {
    const std::string alias = realm.empty() ? "" : Realms::getRealmAlias(realm);
    // The realm's entry is taken whole or not at all: the main map's entry doesn't fill in keys
    // that it lacks.
    const Value own = Config::getPositionConfig(EpisodeView::CONFIG_NAME + alias);
    return make<EpisodeViewConfig>(own ? own : Config::getPositionConfig(EpisodeView::CONFIG_NAME));
}

std::string MapAssetsHelper::episodeElementsAtlas(int episodeId) {
    const std::string atlas = "mapElements_" + std::to_string(episodeId);
    const std::string folder = AssetPaths::getAssetPath(AssetKind::ATLASES, atlas, MainConfig::setting("atlases"));
    const std::string description = AssetPaths::formatPath(folder + AssetPaths::scaleFolder() + atlas + ".xml");
    return context().host().files().exists(description) ? atlas : "";
}

void MapAssetsHelper::updateMapStateAssets(Callback<> onComplete) {
    const bool mayBeOnMap = Realms::isRegular() && MobileRoot::isReady() && !MobileRoot::isInGameState();
    State* state = mayBeOnMap ? MobileRoot::instance().getCurrentState() : nullptr;
    if (!state) {
        onComplete();
        return;
    }
    const auto refresh = [onComplete] {
        // The screen may have changed during the load, so the view is looked up only now;
        // `onComplete` runs either way.
        if (MapStateView* view = MapStateView::shown(); view && view->currentEpisodeView()) {
            view->update();
            view->currentEpisodeView()->scrollToCurrentLevel();
        }
        onComplete();
    };
    // For a `MapState` this drops the key of its built episodes, so `necessaryAssets` below builds
    // them from the new progress.
    state->init();
    DisplayManager::loadStateAssets(state->necessaryAssets(), callback(refresh));
}

} // namespace skyrowan
