/*
 * Runs the node dialog in its two roles, before a level is started and after one is won.
 * Preparation picks the mode from the parameters, derives the node's progress from its levels, and
 * sets up buttons, stars, icon and progress bar from that. Activation after a win plays the
 * celebration, and the end of the bar's movement sets the reward flying. The mode also decides how
 * the dialog leaves: only in the after-win mode does hiding it report to AfterWinSteps. The start
 * handler and the reward helper live in the context, so they are shared between successive
 * dialogs.
 */
#include "game/level/dialogs/NodeDialogCombined.h"

#include "engine/display/text/TextField.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "foundation/utils/StringUtils.h"
#include "game/board/ScoresManager.h"
#include "game/level/dialogs/AfterWinSteps.h"
#include "game/level/dialogs/LevelStartRewardHelper.h"
#include "game/level/dialogs/ViewElements.h"
#include "game/level/dialogs/node/NodeIcon.h"
#include "game/level/dialogs/node/ProgressBar.h"
#include "game/level/hud/score/ScoresPanelStar.h"
#include "game/player/AppUserModel.h"
#include "game/player/HistoryManager.h"
#include "game/player/LevelHelper.h"
#include "game/player/MergeManager.h"
#include "game/player/helpers/GameHelpersManager.h"
#include "game/player/levels/LevelRewardHelper.h"
#include "game/player/levels/WinProgress.h"
#include "game/records/map/NodeData.h"
#include "game/records/save/HistoryItemContract.h"
#include "game/rules/farm/FarmManager.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/shell/sound/Sounds.h"
#include "game/shell/texts/Language.h"
#include "game/social/SocialController.h"
#include "game/tracking/SocialReports.h"
#include "game/tracking/TrackedLevel.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"

#include <algorithm>

namespace skyrowan {
namespace {

/// The start of a level that the last node dialog of the game in play was given.
struct PreviousStart {
    /// After a win the dialog gets no handler, and starts the next level as the last one did that got one.
    LevelStartMobile::StartHandler previousStartLevelHandler;
};

PreviousStart& previousStart() {
    return context().one<PreviousStart>();
}

} // namespace

namespace {

constexpr auto NEXT_BUTTON_NAME = "interactiveLayer.buttonNext";
constexpr auto OK_BUTTON_NAME = "interactiveLayer.buttonOK";
constexpr auto SHARE_BUTTON_NAME = "interactiveLayer.buttonShare";
constexpr auto LEVEL_TF_NAME = "interactiveLayer.currentLevel";
constexpr auto SCORE_TF_NAME = "background.yourScoreTF";
constexpr auto OPENING_SOUND = "sound_level_complete";
/// The bar of a longer node has no room for the levels' numbers.
constexpr std::size_t MAX_LABELLED_LEVELS = 9;
constexpr double AFTER_LOCKER_SECONDS = 0.5;

std::string starName(int index) {
    return fmt::format("interactiveLayer.star{}", index);
}

// Boss ids count from one and the prefixes from zero, so id 3 reads entry 2, while ids 0 and 1
// both read entry 0. Without an entry the index itself is the icon.
int bossIconOf(const LevelInfo& level) {
    const int index = std::max(level.bossID() - 1, 0);
    return Config::getAnimationConfig("BossPersonage")["skeletonPrefixes"][index].valueOr(index).toInt();
}

// An optional level is reported as such even if it also has the jigsaw flag.
std::string postKindOf(const LevelInfo& level) {
    if (level.isOptionalLevel()) {
        return "optional";
    }
    return level.type() & TaskFlags::TASK_FLAG_JIGSAW ? "jigsaw" : "";
}

} // namespace

// Picks the view's variant for a regular realm. A reward, whether queued already or still attached
// to the level's node, takes precedence over the labelled variant. A node of 9 levels still gets
// "Blob"; one of 10 gets an empty name, which leaves the choice to the arguments of construct.
std::string NodeDialogCombined::getAdditionalName() {
    if (!Realms::isRegular()) {
        return {};
    }
    const int levelId = TrackedLevel::current().id;
    if (context().one<LevelStartRewardHelper>().hasReward() ||
        LevelRewardHelper::isNodeHasReward(context().flags().realm, levelId)) {
        return "Reward";
    }
    const auto node = LevelHelper::getNodeDataByLevelId(levelId);
    return node && node->levels.size() <= MAX_LABELLED_LEVELS ? "Blob" : "";
}

void NodeDialogCombined::construct(const std::string& customViewName, bool isAdditionalName) {
    // Kept from the moment of construction, because the stars are counted for this level later,
    // when the dialog is prepared.
    _wonLevelId = TrackedLevel::current().id;
    // The automatic suffix applies only if the caller has asked for no view of its own; otherwise
    // both arguments pass through unchanged.
    if (const std::string suffix = customViewName.empty() && !isAdditionalName ? getAdditionalName() : "";
        !suffix.empty()) {
        LevelStartMobile::construct(suffix, true);
    } else {
        LevelStartMobile::construct(customViewName, isAdditionalName);
    }
}

std::string NodeDialogCombined::realm() const {
    return context().flags().realm;
}

// Preparing

void NodeDialogCombined::prepare(const Value& params) {
    // An active dialog can be prepared again. Buttons and texts are then refreshed, but the parts
    // that carry an animation, and the score label, are left as they are.
    const bool isFirstShowing = !_isActive;
    // The order matters: the parameters give the node and the mode, initVariables derives the
    // flags from them, and the buttons read those flags.
    prepareParams(params);
    initVariables();
    if (_view) {
        updateButtons();
        updateDescription();
    }
    if (_view && isFirstShowing) {
        // Earlier parts go first, since prepareEarnedStars appends to _stars and the icon and bar
        // are created anew.
        removeParts();
        updateScores();
        updateIcon();
        initProgressBar();
    }
    LevelStartMobile::prepare(params);
    checkBossLevelTitle();
    // While the dialogs are locked the sound is left to onLoadingLockerHide, so that it is heard
    // when the dialog can be seen.
    if (isFirstShowing && !context().get<Dialogs>().isLocked()) {
        context().get<Sounds>().playSound(OPENING_SOUND);
    }
    updateStartLevelHandler();
}

// A node in the first place means a win, and a node in the third means a start, with its level in
// the second. If neither is there, the node and the mode stay as they were. A win brings no level,
// so initVariables chooses one.
void NodeDialogCombined::prepareParams(const Value& params) {
    if (auto* won = params[0].toObject<NodeData>()) {
        _nodeData = won;
        _mode = MODE_LEVEL_COMPLETE;
    } else if (auto* chosen = params[2].toObject<NodeData>()) {
        _nodeData = chosen;
        _mode = MODE_LEVEL_START;
        _levelData = params[1].toObject<LevelData>();
    }
}

void NodeDialogCombined::initNodeLevelsData() {
    _nodeLevelsData = _nodeData ? LevelHelper::getNodeLevelsData(_nodeData->levels, nullptr, realm()) : nullptr;
}

void NodeDialogCombined::initVariables() {
    // The flags are cleared before the early return, so a dialog without level data counts as
    // neither complete, nor shareable, nor followed by another level.
    _isNodeComplete = false;
    _isNextLevelAvailable = false;
    _isShareAvailable = false;
    initNodeLevelsData();
    if (!_nodeLevelsData || _nodeLevelsData->levelsData.empty()) {
        _nodeLevelsData.reset();
        return;
    }
    const auto& levels = _nodeLevelsData->levelsData;
    const auto completed = static_cast<std::size_t>(_nodeLevelsData->completeLevelsCount);
    if (!_levelData) {
        // Without a given level, the first one not yet completed is taken: with 3 of 5 completed,
        // index 3, the fourth level. With all 5 completed the index is held at 4, the last level.
        _levelData = levels[std::min(completed, levels.size() - 1)];
    }
    _isNodeComplete = completed == levels.size();
    _isNextLevelAvailable = _levelData->id < WinProgress::maxLevelId();
    // Sharing needs a fresh win, a known social id, a regular realm and the validator's consent
    // for this level.
    _isShareAvailable =
        isAfterWin() && !MergeManager::userSocialId().empty() && Realms::isRegular(realm()) &&
        SocialController::socialValidator().isShareLevelWin(TrackedLevel::current().id, Main::userModel()->level());
}

// Shows at most one of the four buttons. Play stays until the node is complete; then sharing comes
// before the next level, and OK is left for a win with neither. A complete node opened for a
// start, with no next level, shows none of them.
void NodeDialogCombined::updateButtons() {
    const bool isLeftUnshared = _isNodeComplete && !_isShareAvailable;
    ViewElements::show(*_view, PLAY_BUTTON_NAME, !_isNodeComplete);
    ViewElements::show(*_view, SHARE_BUTTON_NAME, _isNodeComplete && _isShareAvailable);
    ViewElements::show(*_view, NEXT_BUTTON_NAME, isLeftUnshared && _isNextLevelAvailable);
    ViewElements::show(*_view, OK_BUTTON_NAME, isLeftUnshared && !_isNextLevelAvailable && isAfterWin());
}

void NodeDialogCombined::updateDescription() {
    ViewElements::show(*_view, "interactiveLayer.description", false);
    if (_levelData) {
        _view->updateElementText(LEVEL_TF_NAME, Language::levelNumber(_levelData->id));
        ViewElements::show(*_view, LEVEL_TF_NAME);
        ViewElements::bringToFront(_view->getDisplayByName(LEVEL_TF_NAME));
    }
}

void NodeDialogCombined::updateScores() {
    if (const auto label = _view->getTextFieldByName(SCORE_TF_NAME)) {
        // The score is appended to the label's present text, so a second run on the same view
        // would add it twice. That is why prepare calls this only on the first showing.
        label->setText(label->text() + " " + Language::formatNumber(ScoresManager::current()));
        label->setVisible(isAfterWin());
    }
}

// The node's last level decides whether this is a boss node. The ordinary title is hidden only if
// the view has a boss title to replace it.
void NodeDialogCombined::checkBossLevelTitle() {
    if (_view && _nodeLevelsData && isCurrentBossLevel(_nodeLevelsData->levelsData.back()->id) &&
        updateTitle("background.titleBoss")) {
        ViewElements::show(*_view, DIALOG_TITLE_TF_NAME, false);
    }
}

// An id of -1 stands for the current level. Without a current level the answer is false whatever
// the id, and a level that cannot be found counts as having no task flags.
bool NodeDialogCombined::isCurrentBossLevel(int levelId) const {
    if (!context().flags().currentLevel) {
        return false;
    }
    const auto level =
        LevelHelper::getLevelById(levelId == -1 ? context().flags().currentLevel->id() : levelId, realm());
    return GameTasksMobile::isGameTask(TaskFlags::TASK_FLAG_BOSS_TASK, level ? level->type() : 0);
}

// A handler that came with this dialog is remembered for later ones. Without one, the remembered
// handler is used, and AfterWinSteps supplies the start if none has been remembered yet.
void NodeDialogCombined::updateStartLevelHandler() {
    if (_startLevelHandler) {
        previousStart().previousStartLevelHandler = _startLevelHandler;
    } else {
        _startLevelHandler = previousStart().previousStartLevelHandler
                                 ? previousStart().previousStartLevelHandler
                                 : context().get<AfterWinSteps>().nextLevelStart();
    }
}

void NodeDialogCombined::updateIcon() {
    _icon = make<NodeIcon>(*_view, _nodeData, realm());
}

// After a win the given count is ignored, and the stars are worked out from the current score.
// Before a level, a count of 2 shows stars 0 and 1 and hides star 2.
void NodeDialogCombined::updateStars(int starsCount) {
    if (isAfterWin()) {
        prepareEarnedStars();
        return;
    }
    for (int index = 0; index < MAX_STARS_COUNT; ++index) {
        ViewElements::show(*_view, starName(index), index < starsCount);
    }
}

void NodeDialogCombined::prepareEarnedStars() {
    const Value settings = Config::getDisplayConfig("LevelCompleteMobile")["stars"];
    _starDelay = settings["delay"].valueOr(_starDelay).toNumber();
    const int earned = LevelHelper::getLevelStarsCount(_wonLevelId, ScoresManager::current(), realm());
    for (int index = 0; index < MAX_STARS_COUNT; ++index) {
        const auto element = _view->getDisplayByName(starName(index));
        if (!element) {
            continue;
        }
        element->setTouchable(false);
        // On the first showing even the earned stars start hidden and are collected for celebrate
        // to reveal. If the dialog is already active, they are simply shown, since their animation
        // is not set up again.
        element->setVisible(index < earned && _isActive);
        if (index < earned && !_isActive) {
            _stars.emplace_back(make<DialogStar>(element, false, settings));
            // The size is read after the star has been added, so the sounds are numbered from 1.
            _stars.back()->setSoundName(fmt::format("sound_progress_star{}", _stars.size()));
        }
    }
}

// The cast avoids integer division, which would turn 3 of 4 into 0 instead of 0.75. Callers check
// _nodeLevelsData first.
double NodeDialogCombined::shareOfLevels(int count) const {
    return count / static_cast<double>(_nodeLevelsData->levelsData.size());
}

void NodeDialogCombined::initProgressBar() {
    std::vector<double> checkpoints;
    // A negative progress marks missing level data and hides the bar below.
    double progress = -1;
    int lastLevelId = 0;
    if (_nodeLevelsData) {
        // Checkpoints lie between levels, so the end gets none: four levels give 0.25, 0.5 and
        // 0.75.
        for (int count = 1; count < std::ssize(_nodeLevelsData->levelsData); ++count) {
            checkpoints.push_back(shareOfLevels(count));
        }
        // After a win the bar starts one level back, so that celebrate can move it forward. With 3
        // of 4 levels completed it starts at 0.5 and then runs to 0.75.
        progress = shareOfLevels(std::max(_nodeLevelsData->completeLevelsCount - (isAfterWin() ? 1 : 0), 0));
        lastLevelId = _nodeLevelsData->levelsData.back()->id;
    }
    _progressBar = make<ProgressBar>(_view, "interactiveLayer.progressBar", checkpoints, progress, lastLevelId);
    _progressBar->setOnCompleteUpdateProgress(callback(this, &NodeDialogCombined::onCompleteUpdateProgress));
    _progressBar->setVisible(progress >= 0);
}

// Showing

void NodeDialogCombined::activate() {
    // While the dialogs are locked nothing is activated. The dialog waits for the locker to go,
    // and onLoadingLockerHide calls this method again after a short delay.
    if (context().get<Dialogs>().isLocked()) {
        _whileActive.listen(context().bus(), GameEvents::LOADING_LOCKER_DISABLE,
                            callback(this, &NodeDialogCombined::onLoadingLockerHide));
        return;
    }
    if (_view) {
        onTap(NEXT_BUTTON_NAME, callback(this, &NodeDialogCombined::onNextButtonTouch));
        onTap(SHARE_BUTTON_NAME, callback(this, &NodeDialogCombined::onShareButtonTouch));
        closeOnTap(OK_BUTTON_NAME);
        const auto level = TrackedLevel::current();
        context().get<SocialReports>().sharePostBanner(level.id, realm(), level.type, "complete_level");
    }
    // Tested before the base class's activation, so that an already active dialog does not
    // celebrate again.
    if (_view && isAfterWin() && !_isActive) {
        celebrate();
    }
    LevelStartMobile::activate();
}

void NodeDialogCombined::onLoadingLockerHide() {
    context().bus().removeEventListener(GameEvents::LOADING_LOCKER_DISABLE,
                                        callback(this, &NodeDialogCombined::onLoadingLockerHide));
    if (!_isActive) {
        context().get<Sounds>().playSound(OPENING_SOUND);
    }
    // Held by the scope, like the other timers and the listener of this showing, so that the
    // delayed call can be cancelled with them.
    _whileActive.hold(Clock::main().delayCall(callback(this, &NodeDialogCombined::activate), AFTER_LOCKER_SECONDS));
}

// Reveals the earned stars one after another, at 0, 1 and 2 times _starDelay, while the bar and
// the icon start at once. The reward is not started here but follows from the bar through
// onCompleteUpdateProgress.
void NodeDialogCombined::celebrate() {
    for (std::size_t index = 0; index < _stars.size(); ++index) {
        _whileActive.hold(
            Clock::main().delayCall(callback(_stars[index], &ScoresPanelStar::activate), index * _starDelay));
    }
    if (_progressBar && _nodeLevelsData) {
        _progressBar->setProgress(shareOfLevels(_nodeLevelsData->completeLevelsCount));
    }
    if (_icon) {
        _icon->playWinAnimation(_isNodeComplete);
    }
}

void NodeDialogCombined::onCompleteUpdateProgress() {
    context().get<Sounds>().playSound("sound_progress_star_popup1");
    // Items fly only from a view after a win; in other cases they are credited at once without a
    // flight.
    context().one<LevelStartRewardHelper>().visualizeReward({}, _view, !_view || !isAfterWin());
}

void NodeDialogCombined::deactivate() {
    // Whatever is still queued or in the air is credited now, so closing the dialog early does not
    // leave the shown balances behind.
    context().one<LevelStartRewardHelper>().visualizeReward({}, nullptr, true);
    LevelStartMobile::deactivate();
}

// Leaving

void NodeDialogCombined::onPlayButtonTouch() {
    // A start does not hand back to what follows the win.
    _mode = MODE_LEVEL_START;
    LevelStartMobile::onPlayButtonTouch();
}

void NodeDialogCombined::onNextButtonTouch() {
    if (isAfterWin() && _isNodeComplete) {
        // The base class's method is named explicitly, because this class's closeDialog can itself
        // call onNextButtonTouch and the two would call each other without end.
        LevelStartMobile::closeDialog();
    }
}

void NodeDialogCombined::onShareButtonTouch() {
    if (_isShareAvailable) {
        share();
    }
    if (_isNodeComplete) {
        LevelStartMobile::closeDialog();
    }
}

// Posts about the last level won in the realm, or about the current level if there is no such win.
// A boss level sends its icon instead of stars and score. A negative star count is sent as the
// full 3.
void NodeDialogCombined::share() {
    const auto lastWon = LevelHelper::getLevelInfo(WinProgress::getLastWinLevelId(realm()), realm());
    const Ref<LevelInfo> level = lastWon ? lastWon : context().flags().currentLevel;
    if (!level) {
        return;
    }
    const bool isBoss = isCurrentBossLevel(level->id());
    if (isBoss) {
        SocialController::sendBossBeaten(bossIconOf(*level));
    } else {
        const int stars = LevelHelper::getLevelStarsCount(level->id(), ScoresManager::current(), realm());
        SocialController::sendLevelComplete(level->id(), stars < 0 ? MAX_STARS_COUNT : stars, ScoresManager::current(),
                                            postKindOf(*level));
    }
    context().get<SocialReports>().clickSharePost(level->id(), realm(), level->levelType(),
                                                  isBoss ? "beat_boss" : "complete_level");
}

void NodeDialogCombined::closeDialog() {
    // With a forced next level, closing takes the same path as the next button and therefore
    // closes only if the node is complete.
    if (_forceShowNextLevel && isAfterWin()) {
        onNextButtonTouch();
    } else {
        LevelStartMobile::closeDialog();
    }
}

void NodeDialogCombined::hide() {
    // AfterWinSteps is told before the hiding starts, and the isHiding check keeps a repeated call
    // during the hiding from telling it again. A start from the play button has already left the
    // after-win mode, so it is not reported here.
    if (closeOnHide() && isAfterWin() && !isHiding()) {
        context().get<AfterWinSteps>().closed(_isNodeComplete);
    }
    LevelStartMobile::hide();
}

void NodeDialogCombined::onHideComplete() {
    removeParts();
    LevelStartMobile::onHideComplete();
    if (isAfterWin()) {
        startUpgradeTutorialIfDue();
    }
}

// Each field is emptied before its parts are released, so this can run both on hiding and before
// the next preparation, and a second run finds nothing to release.
void NodeDialogCombined::removeParts() {
    for (ScoresPanelStar* star : std::exchange(_stars, {})) {
        star->dispose();
    }
    if (const auto icon = std::exchange(_icon, nullptr)) {
        icon->destroy();
    }
    if (const auto bar = std::exchange(_progressBar, nullptr)) {
        bar->destroy();
    }
}

void NodeDialogCombined::startUpgradeTutorialIfDue() {
    if (!StringUtils::contains(customViewName(), "SoftCurrency") || !context().flags().currentLevel) {
        return;
    }
    const int levelId = context().flags().currentLevel->id();
    const auto result = HistoryManager::getLevelFromHistory(levelId, realm());
    // An entry in the history is not enough: its score must be above the value that marks a level
    // as merely unlocked.
    const bool wasPlayed = result && result->scores() > HistoryItemContract::UNLOCKED_SCORE;
    const GameHelpersManager& helpers = context().one<GameHelpersManager>();
    // Helper 0 is considered if the level was played or the farm starts on it. The tutorial then
    // runs only if that helper can be upgraded and is still the latest one unlocked.
    const Ref<GameHelperData> first =
        wasPlayed || FarmManager::isFarmStartOnLevel(levelId, realm()) ? helpers.getHelperById(0) : nullptr;
    if (first && helpers.isHelperUpgradeAvailable(first) && helpers.getLastUnlockedHelper() == first) {
        context().one<FarmManager>().tutorial().startUpgradeMode(first);
    }
}

} // namespace skyrowan
