/*
 * Fetches the pictures map from the configuration on first use and builds a new record for each
 * key found; while the kept map is null, each call fetches again.
 */
#include "game/records/jigsaw/JPPicturesManager.h"

#include "foundation/config/Config.h"
#include "game/records/jigsaw/JPPictureSettings.h"

namespace skyrowan {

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
