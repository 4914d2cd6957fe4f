/*
 * Builds a node's picture outside the map and offers it to dialogs through the context. A request
 * for a picture makes a `MarkerPicture`, which wraps a `NodeViewSimple` and passes its calls on to
 * it. The icon finds its decoration's record by the node's view name, builds a picture from it and
 * lets the base class show the state. Its own `refresh` replaces the base one, so it gets neither
 * label nor touch listener.
 */
#include "game/map/markers/NodeViewSimple.h"

#include "game/level/dialogs/node/NodePictures.h"
#include "game/map/EpisodeView.h"
#include "game/map/MapStateView.h"
#include "game/map/decorations/MapDecorationProperties.h"
#include "game/map/decorations/MapDecorationsHelper.h"
#include "game/map/markers/NodeViewConfig.h"
#include "game/player/AppUserModel.h"
#include "game/player/LevelHelper.h"
#include "game/records/map/NodeData.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/ui/views/UIUtil.h"

namespace skyrowan {

namespace {

// The episode view on the screen answers first. Without one, the node's last level names the
// episode to search, or the player's current episode if the node has no levels. Null means that no
// decoration has the node's view name.
Ref<MapDecorationProperties> decorationOf(const NodeData& node) {
    if (const MapStateView* map = MapStateView::shown(); map && map->currentEpisodeView()) {
        return map->currentEpisodeView()->getMapDecorationPropertiesByKey(node.viewName);
    }
    const int episodeId = node.levels.empty()
                              ? Main::userModel()->episode()
                              : LevelHelper::getEpisodeIdByLevelId(node.levels.back(), context().flags().realm);
    for (const auto& record : MapDecorationsHelper::getMapObjectsConfigForEpisode(
             episodeId, Realms::getRealmAlias(context().flags().realm))) {
        if (record->name == node.viewName) {
            return record;
        }
    }
    return nullptr;
}

/// The map's marker of a node as the picture that the node's dialog shows.
class MarkerPicture final : public NodePicture {
public:
    void construct(NodeData* node) { _marker = make<NodeViewSimple>(node); }

    DisplayObject* view() const override { return _marker->view(); }
    Rectangle bounds() const override { return _marker->getViewBounds(); }
    bool playPassedAnimation() override { return _marker->playPassedAnimation(); }
    void destroy() override { _marker->destroy(); }

private:
    Ref<NodeViewSimple> _marker;
};

class PicturesAnswer final : public NodePictures {
public:
    // The qualification is needed: inside this class a plain `make` would find this method instead
    // of the function that creates objects.
    Ref<NodePicture> make(NodeData* node) override { return skyrowan::make<MarkerPicture>(node); }
};

} // namespace

void NodeViewSimple::answerPictures(Context& context) {
    context.provide<NodePictures, PicturesAnswer>();
}

void NodeViewSimple::construct(NodeData* data) {
    const auto record = decorationOf(*data);
    const Ref<DisplayObject> picture = record ? MapDecorationsHelper::getMapDecoration(record->name, record) : nullptr;
    const bool isWon = LevelHelper::getNodeProgress(data, context().flags().realm) >= 1;
    // Only two states are used here: a fully won node starts as Previous, so that its pass
    // animation can be played, and any other as Current, even if the player cannot enter it yet.
    NodeView::construct(data, picture, isWon ? NodeState::Previous : NodeState::Current);
    if (!picture) {
        return;
    }
    // This has to follow the base `construct`, whose `refresh` may have made these highlights
    // visible along with the other children of the passed element.
    if (const auto* shown = as<DisplayObjectContainer>(elementOf(state()))) {
        for (const auto* highlight : {"glowEnabeNode", "ufoLightEnabeNode"}) {
            if (DisplayObject* child = shown->getChildByName(highlight)) {
                child->setVisible(false);
            }
        }
    }
    // The record places the decoration on the map; an icon starts at its parent's origin,
    // unscaled.
    picture->setX(0);
    picture->setY(0);
    picture->setPivotX(0);
    picture->setPivotY(0);
    picture->setScale(1);
}

// Makes the direct children of the passed element visible while the node is Previous, whether or
// not that element is the one shown. In other states nothing is touched.
void NodeViewSimple::refresh() {
    const auto* passed = as<DisplayObjectContainer>(elementOf(NodeState::Passed));
    for (int index = 0; state() == NodeState::Previous && passed && index < passed->numChildren(); ++index) {
        passed->getChildAt(index)->setVisible(true);
    }
}

void NodeViewSimple::destroy() {
    if (view()) {
        // The picture was made for this icon alone, so it goes with it, unlike a decoration of the
        // map. It must be removed before the base method drops the reference.
        view()->removeFromParent(true);
    }
    NodeView::destroy();
}

Rectangle NodeViewSimple::getViewBounds() const {
    Rectangle bounds;
    if (const auto& custom = config().customBounds) {
        const double side = DisplayManager::stageWidth();
        bounds = {custom->x * side, custom->y * side, custom->width * side, custom->height * side};
    } else if (view()) {
        bounds = UIUtil::getObjectVisibleBounds(view(), view());
    }
    // Without a view, or with a width or height of 0, the answer is a unit square, so a caller can
    // divide by either side.
    return bounds.width == 0 || bounds.height == 0 ? Rectangle{0, 0, 1, 1} : bounds;
}

} // namespace skyrowan
