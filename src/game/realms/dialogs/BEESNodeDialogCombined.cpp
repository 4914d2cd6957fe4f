/*
 * Runs a node dialog that can stand for a win or a start, with a level reward in between.
 * Construction fixes the realm and, after a win, the list of levels; preparing picks the mode and
 * decides whether a reward is due. When the progress bar has finished, the reached chest plays and
 * then either the dialog closes or the reward dialog opens. The reward flag holds back the play,
 * next and share buttons until the reward is accepted, and the accepted flag turns a later prepare
 * for the same win into a start.
 */
#include "game/realms/dialogs/BEESNodeDialogCombined.h"

#include "foundation/config/Config.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/player/LevelHelper.h"
#include "game/player/levels/WinProgress.h"
#include "game/realms/dialogs/ExtraEpisodeRewardFlexible.h"
#include "game/records/map/EpisodeData.h"
#include "game/records/map/LevelData.h"
#include "game/records/map/NodeData.h"
#include "game/records/rewards/getRewardsVector.h"
#include "game/session/Context.h"
#include "game/shell/Realms.h"
#include "game/tracking/Reports.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {

namespace {

// The type is tested first, so a parameter of another kind is never looked up as a realm key.
bool isRealmKey(const Value& value) {
    return value.isString() && Realms::isValid(value.toString());
}

} // namespace

void BEESNodeDialogCombined::construct(const std::string& customViewName, bool isAdditionalName) {
    // Has to be set before realm() is called below, since that falls back to the context's current
    // realm while the key is empty.
    _realmKey = isAdditionalName && Realms::isValid(customViewName) ? customViewName : std::string();
    if (context().flags().isNewLevelComplete) {
        const auto episodes = LevelHelper::getEpisodes(realm());
        if (!episodes.empty() && episodes.front()) {
            // A copy of the list: the realm's end replaces its levels, but not the entries this dialog shows.
            _levelsData = episodes.front()->levelsData;
        }
    }
    const std::string viewName = _realmKey.empty() ? customViewName : Realms::getRealmAlias(_realmKey);
    const std::string fullName =
        isAdditionalName && !viewName.empty() ? std::string(className().qualifiedName) + viewName : viewName;
    // When the composed name has no popup configuration, the dialog uses the one under its plain
    // class name.
    if (!fullName.empty() && Config::getPopupsConfig(fullName).isNull()) {
        NodeDialogCombined::construct(std::string(className().qualifiedName), false);
        return;
    }
    NodeDialogCombined::construct(viewName, isAdditionalName);
}

std::string BEESNodeDialogCombined::realm() const {
    return _realmKey.empty() ? context().flags().realm : _realmKey;
}

// Preparing

void BEESNodeDialogCombined::prepareParams(const Value& params) {
    // The two callers' layouts differ: a start has the level at 1, the node at 2 and the realm at
    // 3, while a win has the node at 0 and the realm at 1.
    if (params.size() > 2 && params[2].toObject<NodeData>()) {
        _nodeData = params[2].toObject<NodeData>();
        _mode = MODE_LEVEL_START;
        _levelData = params[1].toObject<LevelData>();
        if (isRealmKey(params[3])) {
            _realmKey = params[3].toString();
        }
    } else if (auto* won = params[0].toObject<NodeData>()) {
        _nodeData = won;
        _mode = MODE_LEVEL_COMPLETE;
        if (isRealmKey(params[1])) {
            _realmKey = params[1].toString();
        }
    }
    // Once the reward was accepted, preparing again with the win's parameters must give the start
    // dialog, or the win would be shown twice.
    if (_levelRewardAccepted && isAfterWin()) {
        _mode = MODE_LEVEL_START;
    }
    checkLevelReward();
}

// The flag is cleared first and set again only for a newly completed level whose reward yields at
// least one entry. A node with all its levels won gets no flag: 10 of 10 fails the last test, 9 of
// 10 passes it.
void BEESNodeDialogCombined::checkLevelReward() {
    _hasLevelReward = false;
    if (!isAfterWin() || !WinProgress::isNewLevelComplete()) {
        return;
    }
    const Value& reward = WinProgress::levelReward();
    if (reward.isNull() || getRewardsVector(reward).empty()) {
        return;
    }
    // Before the node's state is computed the node counts as open.
    _hasLevelReward = !_nodeLevelsData || completedLevels() < nodeLevelsCount();
}

void BEESNodeDialogCombined::initNodeLevelsData() {
    // The stored levels are passed only if there are some; otherwise a null pointer leaves the
    // choice to the helper and the realm.
    _nodeLevelsData = _nodeData ? LevelHelper::getNodeLevelsData(_nodeData->levels,
                                                                 _levelsData.empty() ? nullptr : &_levelsData, realm())
                                : nullptr;
}

int BEESNodeDialogCombined::completedLevels() const {
    return _nodeLevelsData ? _nodeLevelsData->completeLevelsCount : 0;
}

int BEESNodeDialogCombined::nodeLevelsCount() const {
    return _nodeLevelsData ? static_cast<int>(_nodeLevelsData->levelsData.size()) : 0;
}

void BEESNodeDialogCombined::updateIcon() {
    NodeDialogCombined::updateIcon();
    updateRewardAnimations();
}

// Chests

Ref<RewardAnimationsConfig> BEESNodeDialogCombined::getConfig() const {
    if (!_view) {
        return nullptr;
    }
    // A new record is filled on each call, so a caller may reorder its reward levels without
    // touching the configuration.
    const Value record = DialogView::configOf(_view->configName())[CONFIG_NAME];
    if (!record.isMap()) {
        return nullptr;
    }
    const auto config = make<RewardAnimationsConfig>();
    config->fromObject(record);
    return config;
}

void BEESNodeDialogCombined::updateRewardAnimations() {
    if (!_view) {
        return;
    }
    _view->checkAnimations();
    const auto config = getConfig();
    if (!_nodeLevelsData || !config || config->animationElements.empty()) {
        return;
    }
    const int completed = completedLevels();
    // Ends as the last chest whose threshold is met, or -1 if none is. With thresholds 3, 6 and 10
    // and 7 won levels it is 1.
    int reached = -1;
    for (int index = 0; index < std::ssize(config->rewardLevels); ++index) {
        if (completed >= config->rewardLevels[index]) {
            reached = index;
        }
    }
    const bool isRewardDone = !_hasLevelReward || _levelRewardAccepted;
    for (int index = 0; index < std::ssize(config->animationElements); ++index) {
        const std::string& name = config->animationElements[index];
        const auto animation = name.empty() ? nullptr : _view->getAnimationByName(name);
        if (!animation) {
            continue;
        }
        // Chests before the reached one are open. The reached one stays closed while its reward is
        // pending, so that playRewardAnimation can open it in view, and also when the node is
        // complete.
        const bool isOpen = index < reached || (index == reached && isRewardDone && !_isNodeComplete);
        animation->setCurrentAnimationName(isOpen ? config->animationOpen : config->animationClosed);
        animation->playAnimation(animation->currentAnimationName(), 0);
    }
}

int BEESNodeDialogCombined::getCurrentAnimationIndex(RewardAnimationsConfig& config) const {
    const int elements = static_cast<int>(config.animationElements.size());
    if (!_nodeLevelsData || elements == 0) {
        return 0;
    }
    const int completed = completedLevels();
    auto& levels = config.rewardLevels;
    if (levels.empty()) {
        // Dividing as double keeps the fraction for rounding: 4 chests with 3 of 10 levels won
        // give 1.2, so index 1.
        return static_cast<int>(std::lround(elements * completed / static_cast<double>(nodeLevelsCount())));
    }
    // The search takes the first level not below the count, which is the nearest one only in
    // ascending order. For 3, 6 and 10 with 4 won it finds index 1; with 12 won it finds none and
    // the last index, 2, is used.
    std::ranges::sort(levels);
    const auto found = std::ranges::find_if(levels, [&](int level) { return level >= completed; });
    return found == levels.end() ? static_cast<int>(levels.size()) - 1 : static_cast<int>(found - levels.begin());
}

void BEESNodeDialogCombined::playRewardAnimation(Callback<> onComplete) {
    const auto config = getConfig();
    if (_view && _nodeLevelsData && config && !config->animationElements.empty() && !config->rewardLevels.empty()) {
        const int completed = completedLevels();
        for (std::size_t index = 0; index < config->rewardLevels.size(); ++index) {
            // Only an exact match plays: with a threshold of 6, the sixth won level opens the
            // chest and the seventh does not. The second test guards against more thresholds than
            // chests.
            if (config->rewardLevels[index] != completed || index >= config->animationElements.size()) {
                continue;
            }
            const auto animation = _view->getAnimationByName(config->animationElements[index]);
            if (animation && animation->hasAnimation(config->animationOpen)) {
                animation->setCurrentAnimationName(config->animationOpen);
                animation->playOnce(config->animationReward, std::move(onComplete));
                return;
            }
        }
    }
    // The callback is moved away only on the path that returns above, so it is still whole here
    // and the flow goes on without a chest to play.
    if (onComplete) {
        onComplete();
    }
}

void BEESNodeDialogCombined::onCompleteUpdateProgress() {
    NodeDialogCombined::onCompleteUpdateProgress();
    // A completed node closes after its chest, even if a reward flag is set; the reward dialog is
    // the path for a node that still has levels.
    if (isAfterWin() && _isNodeComplete) {
        playRewardAnimation(callback(this, &BEESNodeDialogCombined::closeDialog));
    } else if (_hasLevelReward) {
        playRewardAnimation(callback(this, &BEESNodeDialogCombined::showRewardDialog));
    }
}

// The level reward

void BEESNodeDialogCombined::showRewardDialog() {
    // Set before the reward dialog is shown, because prepareParams and the chest states read it as
    // soon as this dialog is prepared again.
    _levelRewardAccepted = true;
    if (!_nodeLevelsData || nodeLevelsCount() > completedLevels()) {
        context().get<Dialogs>().showDialog(make<LevelRewardFlexible>(realm(), true),
                                            callback(this, &BEESNodeDialogCombined::onLevelRewardAccept),
                                            WinProgress::levelReward());
        return;
    }
    _hasLevelReward = false;
    _mode = MODE_LEVEL_START;
    closeDialog();
}

void BEESNodeDialogCombined::onLevelRewardAccept() {
    _hasLevelReward = false;
    _mode = MODE_LEVEL_START;
    // With the reward cleared, checkLevelReward finds null next time and does not offer it again.
    WinProgress::setLevelReward(nullptr);
}

// Buttons

void BEESNodeDialogCombined::onPlayButtonTouch() {
    // A tap while a reward is pending is dropped, not queued; otherwise the player could leave
    // before the reward is shown.
    if (!_hasLevelReward) {
        NodeDialogCombined::onPlayButtonTouch();
    }
}

void BEESNodeDialogCombined::onNextButtonTouch() {
    if (!_hasLevelReward) {
        NodeDialogCombined::onNextButtonTouch();
    }
}

void BEESNodeDialogCombined::onShareButtonTouch() {
    if (!_hasLevelReward) {
        NodeDialogCombined::onShareButtonTouch();
    }
}

void BEESNodeDialogCombined::startGame() {
    context().get<Dialogs>().hideAllDialogs(true);
    // Has to run before selectedBoosters() is read for the start handler below.
    updateSelectedBoosters();
    if (_levelData && _startLevelHandler) {
        _startLevelHandler(_levelData, selectedBoosters(), {}, realm());
    }
    context().get<Reports>().popupActivity(name(), "ok");
}

void BEESNodeDialogCombined::animateView() {
    // The chests start with the icon, in the state that the won levels give them.
    if (_view) {
        _view->activateTweens();
    }
}

} // namespace skyrowan
