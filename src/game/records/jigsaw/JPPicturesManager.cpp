#include "game/records/jigsaw/JPPicturesManager.h"

#include "engine/core/SingleInstance.h"
#include "foundation/config/Config.h"
#include "game/records/jigsaw/JPPictureSettings.h"

namespace skyrowan {

JPPicturesManager& JPPicturesManager::instance() {
    static JPPicturesManager one;
    return one;
}

JPPicturesManager::JPPicturesManager() {
    claimSingleInstance<JPPicturesManager>("JPPicturesManager - Singleton");
}

Ref<JPPictureSettings> JPPicturesManager::getPictureSettings(std::string_view key) {
    if (_map.isNull()) {
        _map = Config::getDisplayConfig("JigsawPicturesMap");
    }
    if (!_map.isMap()) {
        return nullptr;
    }
    const Value entry = _map[key];
    return entry.isMap() ? make<JPPictureSettings>(entry) : nullptr;
}

} // namespace skyrowan
