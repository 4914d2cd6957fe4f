/*
 * Looks up how a jigsaw picture is set up by its key, through one shared manager that keeps the
 * pictures map after first reading it.
 */
#include "game/jigsaw/JPPicturesManager.h"

#include "engine/core/Error.h"
#include "foundation/config/Config.h"
#include "game/jigsaw/JPPictureSettings.h"

namespace skyrowan {
namespace {

bool& isConstructed() {
    static bool constructed = false;
    return constructed;
}

} // namespace

JPPicturesManager& JPPicturesManager::instance() {
    static JPPicturesManager one;
    return one;
}

JPPicturesManager::JPPicturesManager() {
    // A second construction throws, so instance() is the way to reach the manager.
    if (isConstructed()) {
        throw Error("JPPicturesManager - Singleton");
    }
    isConstructed() = true;
}

Ref<JPPictureSettings> JPPicturesManager::getPictureSettings(std::string_view key) {
    // A null map is asked for again at the next call.
    if (_map.isNull()) {
        _map = Config::getDisplayConfig("JigsawPicturesMap");
    }
    if (!_map.isMap()) {
        return nullptr;
    }
    const Value entry = _map[key];
    // Each successful call makes a new settings object; an unknown key gives null.
    return entry.isMap() ? make<JPPictureSettings>(entry) : nullptr;
}

} // namespace skyrowan
