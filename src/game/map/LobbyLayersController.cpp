/*
 * Places the children of one scroll container in the depth order of a configured list of layer
 * names. `construct` has to come first: until a container is stored, the other methods answer
 * null, false, zero or nothing and change nothing.
 */
#include "game/map/LobbyLayersController.h"

#include "foundation/config/Config.h"
#include "game/session/Context.h"
#include "game/shell/Realms.h"

#include <algorithm>

namespace skyrowan {

void LobbyLayersController::construct(CullingSprite* container) {
    _container = container;
    const std::string alias = Realms::isRegular() ? "" : Realms::getRealmAlias(context().flags().realm);
    _layers = Config::getPositionConfig("LobbyLayers" + alias).to<std::vector<std::string>>();
}

DisplayObject* LobbyLayersController::addChildAtLayer(DisplayObject* child, std::string_view layer, int index) {
    if (!_container || !child || layer.empty()) {
        return nullptr;
    }
    const auto found = std::ranges::find(_layers, layer);
    // The third layer has rank 3, so its child with index 5 goes to 3 * 1000 + 5 = 3005. An index
    // of 1000 or more would reach into the next layer; a negative one counts as 0.
    const int rank = found == _layers.end() ? 0 : static_cast<int>(found - _layers.begin()) + 1;
    _container->addChildAt(child, rank * LAYER_CAPACITY + std::max(index, 0));
    return child;
}

DisplayObject* LobbyLayersController::removeChild(DisplayObject* child) {
    if (!_container || !child) {
        return nullptr;
    }
    _container->removeChild(child);
    return child;
}

bool LobbyLayersController::updateChild(const DisplayObject* child) {
    return _container && child && _container->updateChild(child);
}

bool LobbyLayersController::hasChild(const DisplayObject* child) const {
    return _container && child && child->parent() == _container.get();
}

std::optional<Rectangle> LobbyLayersController::visibleViewport() const {
    return _container ? std::optional(_container->visibleViewport()) : std::nullopt;
}

} // namespace skyrowan
