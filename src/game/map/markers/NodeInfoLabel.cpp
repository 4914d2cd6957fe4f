/*
 * Puts a sign on a map node with its kind, its progress and an icon. update() drops the old label,
 * applies the node's own settings over the shared ones, then builds the view and fills it from the
 * progress counted for that kind of node. show() has to follow: it adds the label to a container,
 * tilted in 3D if the settings give angles, then scales and places it. If update() found no node
 * or no view entry, show() does nothing.
 */
#include "game/map/markers/NodeInfoLabel.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite3D.h"
#include "engine/display/text/TextField.h"
#include "foundation/config/Config.h"
#include "game/map/EpisodeView.h"
#include "game/map/MapRealms.h"
#include "game/map/MapStateView.h"
#include "game/map/decorations/ILockerDecoration.h"
#include "game/map/markers/NodeInfoLabelConfig.h"
#include "game/map/markers/NodeStates.h"
#include "game/player/LevelHelper.h"
#include "game/player/levels/WinProgress.h"
#include "game/records/map/LevelData.h"
#include "game/records/map/NodeData.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/texts/Language.h"
#include "game/ui/dialogs/DialogMobile.h"
#include "game/ui/views/UIUtil.h"

#include <algorithm>

namespace skyrowan {

namespace {

struct NodeProgress {
    int done = 0;
    int total = 0;
    /// Empty for no icon.
    std::string skin;
};

// The last won level's id serves as the count of levels done, which takes ids to run from 1
// without gaps: with 12 of 40 done, level 13 decides the icon. A realm without levels gives 0 of 0
// and no icon.
NodeProgress progressOfRealm(const std::string& realm) {
    const int total = LevelHelper::getLevelsAmount(realm);
    const int done = total > 0 ? WinProgress::getLastWinLevelId(realm) : 0;
    if (done >= total) {
        return {done, total, {}};
    }
    const auto next = LevelHelper::getLevelData(done + 1, realm);
    return {done, total, NodeInfoLabel::getSkinByLevelType(next ? next->type : -1)};
}

NodeProgress progressOf(const NodeData& node) {
    if (node.type == NodeData::NODE_TYPE_REALM) {
        return progressOfRealm(node.realm);
    }
    if (NodeStates::isOptional(node)) {
        return {context().get<MapRealms>().completedOptionalLevels(node.levels), static_cast<int>(node.levels.size()),
                node.levels.empty() ? "" : "optional"};
    }
    const auto found = LevelHelper::getNodeLevelsData(node.levels, nullptr, context().flags().realm);
    if (!found) {
        // Nothing found reads as 0 of 0 with an empty skin, so fill() hides both button and icon.
        return {};
    }
    const int total = static_cast<int>(found->levelsData.size());
    const int done = found->completeLevelsCount;
    // The count done doubles as the index of the next level: with 2 of 5 done it is index 2, the
    // third level. With all 5 done the minimum holds it at index 4, the last one.
    return {done, total, NodeInfoLabel::getSkinByLevelType(found->levelsData[std::min(total - 1, done)]->type)};
}

// The width handed to the new view: that of the current episode's background while a map is shown,
// else the stage's.
double referenceWidth() {
    const MapStateView* map = MapStateView::shown();
    return map && map->currentEpisodeView() ? map->currentEpisodeView()->backgroundWidth()
                                            : DisplayManager::stageWidth();
}

} // namespace

std::string NodeInfoLabel::getSkinByLevelType(int levelType) {
    // Negative types must be sorted out before the flag tests, as -1 has all its bits set and
    // would pass for a boss.
    if (levelType <= 0) {
        return levelType == 0 ? "optional" : "default";
    }
    if (levelType & GameTasksMobile::TASK_FLAG_BOSS_TASK) {
        return "boss";
    }
    return levelType & GameTasksMobile::TASK_FLAG_JIGSAW ? "jigsaw" : "default";
}

void NodeInfoLabel::update(const NodeData* node) {
    hide();
    if (!node) {
        return;
    }
    _config = make<NodeInfoLabelConfig>(Config::getDisplayConfig("NodeInfoLabelConfig"));
    // Applied second, so that the node's own values win over the shared ones.
    if (node->infoLabelConfig) {
        _config->fromObject(node->infoLabelConfig);
    }
    const std::string name =
        DialogView::getCorrectConfigName(_config->viewName, DisplayManager::isLandscapeOrientation());
    // Without an entry _view stays null after hide().
    if (const Value entry = Config::getPopupsConfig(name)) {
        _view = make<ContentLockerView>(entry, name + node->id, referenceWidth());
        _placed = _view;
        fill(*node, entry);
    }
}

void NodeInfoLabel::fill(const NodeData& node, const Value& entry) {
    // Once an entry has an elementsMap, names come from it alone; the usual name is not tried for
    // a role the map lacks.
    const auto pathOf = [&](const char* role, const char* usual) {
        return entry["elementsMap"] ? entry["elementsMap"][role].toString() : std::string(usual);
    };
    const auto [done, total, skin] = progressOf(node);
    if (const auto type = _view->getTextFieldByName(pathOf("typeTF", "typeTF"))) {
        type->setText(Language::getText(DialogMobile::getParametredString(type->text(), node.type)));
    }
    if (const auto count = _view->getTextFieldByName(pathOf("progressTF", "progressTF"))) {
        // The field's present text is the template for the numbers. Filling it overwrites the
        // template, which is why update() starts from a new view.
        count->setText(DialogMobile::getParametredString(count->text(), done, total));
    }
    if (const auto button = _view->getDisplayByName(pathOf("mainButton", "button"))) {
        // Shown only while something is left to do, so 0 of 0 hides it as well.
        button->setVisible(done < total);
    }
    if (const auto holder = _view->getSpriteByName(pathOf("iconHolder", "icon"))) {
        // A skin without an icon of its own uses the default icon, but an empty skin shows none.
        const Value icon = entry["icons"][skin] ? entry["icons"][skin] : entry["icons"]["default"];
        const bool hasIcon = !skin.empty() && icon && DialogMobile::createImageOnHolder(icon.toString(), holder, 1);
        holder->setVisible(hasIcon);
        if (hasIcon && holder->numChildren() > 1) {
            // Child 0 lies beneath the others and would otherwise show behind the new icon.
            holder->getChildAt(0)->setVisible(false);
        }
    }
}

void NodeInfoLabel::show(DisplayObjectContainer* container) {
    if (!_view || !container) {
        return;
    }
    if (_config->angle3dX != 0 || _config->angle3dY != 0 || _config->angle3dZ != 0) {
        const auto upright = make<Sprite3D>();
        upright->setRotationX(toRadians(_config->angle3dX));
        upright->setRotationY(toRadians(_config->angle3dY));
        upright->setRotationZ(toRadians(_config->angle3dZ));
        upright->addChild(_view);
        // From here the wrapper is what gets placed and what hide() removes, with the view inside
        // it.
        _placed = upright;
    }
    const int top = container->numChildren();
    // The index is capped at the number of children: with 3 of them, a layer of 5 becomes 3, the
    // top, where a negative layer goes too.
    container->addChildAt(_placed, _config->layer < 0 ? top : std::min(_config->layer, top));

    // The owner is sought through the view's parents, so the label has to be in the container by
    // now.
    const DialogView* owner = UIUtil::getParentDialogView(_view);
    const auto holder = owner ? owner->getDisplayByName(_config->holderElementName) : nullptr;
    // Without a holder the rectangle is empty and adds nothing to the position below.
    const Rectangle place = holder ? holder->getBounds(owner) : Rectangle();
    const DisplayObject* reference = owner ? owner : container;
    // Dividing by the reference's scale cancels it out: a scale of 1 under an owner scaled to 0.5
    // is set as 2 and appears as 1.
    _view->setScaleX(_config->scale / reference->scaleX());
    _view->setScaleY(_config->scale / reference->scaleY());
    _view->setPivotX(_view->width() * _config->pivotX);
    _view->setPivotY(_view->height() * _config->pivotY);
    // For a label 100 wide with position.x 0.5, over a holder at 40 that is 20 wide, x is 50 + 40
    // + 10 = 100.
    _placed->setX(_view->width() * _config->position.x + place.x + place.width / 2);
    _placed->setY(_view->height() * _config->position.y + place.y + place.height / 2);
}

void NodeInfoLabel::hide() {
    // _placed is emptied as it is read, so hiding twice, or before a label exists, does nothing.
    if (const auto placed = std::exchange(_placed, nullptr)) {
        placed->removeFromParent(true);
    }
    _view = nullptr;
}

} // namespace skyrowan
