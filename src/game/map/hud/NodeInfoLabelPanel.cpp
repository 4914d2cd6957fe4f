/*
 * Shows the next available level with an icon for its type, and starts that level at a tap. A
 * running story changes both halves: the label shows the default icon without a number, and the
 * tap enters the story through MapRealms. The display is filled by update, which reads the popup
 * entry for the element paths and icon textures and passes the texture to showIcon. Starts made
 * from here are reported to LevelReports.
 */
#include "game/map/hud/NodeInfoLabelPanel.h"

#include "engine/display/Image.h"
#include "foundation/config/Config.h"
#include "game/map/MapRealms.h"
#include "game/map/MapState.h"
#include "game/map/markers/NodeInfoLabel.h"
#include "game/player/AppUserModel.h"
#include "game/player/LevelHelper.h"
#include "game/records/levels/LevelInfo.h"
#include "game/records/map/NodeData.h"
#include "game/records/save/RealmContract.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/texts/Language.h"
#include "game/tracking/LevelReports.h"
#include "game/ui/dialogs/DialogMobile.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {
namespace {

constexpr const char* DEFAULT_SKIN = "default";

/// None unless a story episode runs for the player.
Ref<RealmContract> runningStory() {
    const Ref<RealmContract>& story = Main::userModel()->realmStoryUserData();
    // A story whose duration is 0 counts as not running, so callers need to test just for null.
    return story && story->duration() > 0 ? story : nullptr;
}

Ref<LevelInfo> nextLevel() {
    return LevelHelper::getLevelById(LevelHelper::getLastAvailableLevelId(context().flags().realm),
                                     context().flags().realm);
}

/// Empty for a node that has no icon; none for a level without a node.
std::optional<std::string> skinOf(const LevelInfo& level) {
    if (runningStory()) {
        return DEFAULT_SKIN;
    }
    const auto node = LevelHelper::getNodeDataByLevelId(level.idLevel(), context().flags().realm);
    if (!node) {
        return std::nullopt;
    }
    // The empty string and the missing value differ for update: an empty skin removes the icon and
    // hides its holder, while a missing one leaves the icon as it was.
    return node->type == NodeData::NODE_TYPE_REALM ? "" : NodeInfoLabel::getSkinByLevelType(level.type());
}

void track(int levelId) {
    const Ref<LevelInfo> level = nextLevel();
    context().get<LevelReports>().startFromPanel(levelId, level ? level->levelType() : "");
}

} // namespace

bool NodeInfoLabelPanel::isPanelAllowed() const {
    return !LevelHelper::isLastLevelCompleted(context().flags().realm);
}

void NodeInfoLabelPanel::initView() {
    PanelController::initView();
    update();
}

void NodeInfoLabelPanel::update() {
    const Value entry = Config::getPopupsConfig(viewName());
    // One null level covers three cases, a missing view, a missing popup entry and no level found,
    // and each leaves the label untouched.
    const Ref<LevelInfo> level = _view && !entry.isNull() ? nextLevel() : nullptr;
    if (!level) {
        return;
    }
    const Value paths =
        entry["elementsMap"].valueOr(Value::map({{"progressTF", "progressTF"}, {"iconHolder", "icon"}}));
    const std::optional<std::string> skin = skinOf(*level);
    if (const auto holder = _view->getSpriteByName(paths["iconHolder"].toString()); holder && skin) {
        // A skin that the entry does not list falls back to the default icon, so a new level type
        // still gets a picture.
        showIcon(*holder, skin->empty() ? "" : entry["icons"][*skin].valueOr(entry["icons"][DEFAULT_SKIN]).toString());
    }
    if (runningStory()) {
        _view->setElementVisible(paths["progressTF"].toString(), false);
        _view->setElementVisible(paths["bg"].toString(), false);
    } else {
        _view->updateElementText(paths["progressTF"].toString(), Language::levelNumber(level->idLevel()));
    }
}

void NodeInfoLabelPanel::showIcon(DisplayObjectContainer& holder, const std::string& textureName) {
    // The icon of the previous update is taken out first; otherwise repeated updates would pile
    // images up in the holder.
    if (_icon) {
        _icon->removeFromParent(true);
    }
    _icon = textureName.empty() ? nullptr : DialogMobile::createImageOnHolder(textureName, &holder, 1);
    holder.setVisible(_icon != nullptr);
    // When the holder already has a child of its own in front place, index 0 is that child and not
    // the new icon. It is hidden so that it does not show behind the icon.
    if (_icon && holder.getChildAt(0) != _icon) {
        holder.getChildAt(0)->setVisible(false);
    }
}

void NodeInfoLabelPanel::viewTouchHandler() {
    const Ref<RealmContract> story = runningStory();
    if (!story) {
        MapState::showLastLevelStart();
        track(LevelHelper::getLastAvailableLevelId(context().flags().realm));
        return;
    }
    // The story supplies the level id to report; when MapRealms returns none, nothing is tracked.
    if (const std::optional<int> trackLevelBase = context().get<MapRealms>().enterRunningStory(story->key)) {
        track(*trackLevelBase);
    }
}

} // namespace skyrowan
