/*
 * Runs the dialog that shows a won level's stars and scores, offers to share the win and moves the
 * game on. construct remembers the level, prepare fills the view and holds the prize back from the
 * balance, and activate wires the buttons, lights the stars and counts the score up. The buttons
 * and hide lead to customHide, which hides at once or lets the prize fly first. _scPrize ties
 * these steps together: withholdPrize sets it, and getReward clears it and lets the balance show
 * the prize.
 */
#include "game/level/dialogs/LevelCompleteMobile.h"

#include "engine/display/Button.h"
#include "engine/display/text/TextField.h"
#include "engine/time/Clock.h"
#include "engine/time/Tween.h"
#include "foundation/config/Config.h"
#include "foundation/utils/StringUtils.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/board/ScoresManager.h"
#include "game/level/dialogs/LevelCharacters.h"
#include "game/level/dialogs/SoftCurrencyDialogsCustomViewNames.h"
#include "game/level/dialogs/ViewElements.h"
#include "game/level/hud/score/ScoresPanelStar.h"
#include "game/player/AppUserModel.h"
#include "game/player/LevelHelper.h"
#include "game/player/MergeManager.h"
#include "game/player/helpers/GameHelpersManager.h"
#include "game/player/levels/WinProgress.h"
#include "game/records/levels/LevelInfo.h"
#include "game/records/save/HistoryItemContract.h"
#include "game/rules/farm/FarmManager.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/rules/goals/flow/AfterLevel.h"
#include "game/server/SoftCurrencyManager.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/shell/sound/Sounds.h"
#include "game/shell/texts/Language.h"
#include "game/shell/views/records/AnimationUIProperties.h"
#include "game/shop/panels/BalanceInfoLayerSwitcher.h"
#include "game/shop/panels/BalanceInfoPanel.h"
#include "game/social/SocialController.h"
#include "game/tracking/SocialReports.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/PersonageUpdater.h"
#include "game/ui/views/UIElement.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {

namespace {

constexpr auto MAIN_BUTTON = "interactiveLayer.buttonMain";
constexpr auto SHARE_BUTTON = "interactiveLayer.buttonBlue";
constexpr auto SHARE_BOX = "interactiveLayer.share";
constexpr auto SHARE_MARK = "interactiveLayer.share.check";
constexpr auto BOSS_PERSONAGE = "interactiveLayer.personageBoss";
constexpr auto COMPLETE_SOUND = "sound_level_complete";
constexpr auto COMPLETE_POST = "complete_level";
constexpr double DELAY_AFTER_LOCKER = 0.5;
constexpr auto SCORE_FIELD = "background.yourScoreTF";
// The shortest time for the count; stars that take longer to light stretch it.
constexpr double SCORE_COUNT_SECONDS = 1.2;

bool isBossLevel(const LevelInfo* level) {
    return GameTasksMobile::isGameTask(TaskFlags::TASK_FLAG_BOSS_TASK, level ? level->type() : 0);
}

/// The boss's entry of a list of the boss configuration; later bosses take the last.
std::string bossEntry(std::string_view listName, int bossId) {
    const Value list = Config::getAnimationConfig("BossPersonage")[listName];
    // Bosses count from 1: in a list of 3, boss 2 reads index 1 and boss 5 reads min(5, 3) - 1 =
    // 2. Boss 0 or an empty list gives -1, and so an empty string.
    const int index = std::min(bossId, static_cast<int>(list.size())) - 1;
    return index < 0 ? "" : list[index].toString();
}

int bossPictureNumber(const LevelInfo& level) {
    // Not capped at the end of the list, unlike bossEntry: a boss without an entry gets its own
    // index, so boss 7 with 5 entries gives 6. Boss 0 counts as the first.
    const int index = std::max(level.bossID() - 1, 0);
    return Config::getAnimationConfig("BossPersonage")["skeletonPrefixes"][index].valueOr(index).toInt();
}

/// From the history of the realm in which the level was played: a realm's level 5 is not the main map's.
double bestScore(int levelId) {
    const std::string& realm = context().flags().realm;
    const History history = Main::userModel()->getHistoryByRealm(realm);
    // A higher level in the history means that this one is being replayed, so its stored score
    // counts. Otherwise, and also without a history, the score just made is the best.
    const bool isReplay =
        history && std::ranges::any_of(*history, [&](const auto& item) { return item->level() > levelId; });
    if (!isReplay) {
        return ScoresManager::current();
    }
    const auto item = Main::userModel()->getLevelFromHistory(levelId, realm);
    return item ? item->scores() : 0;
}

/// A value that is no number, or 0, counts as 0.
double numberOr(const Value& entry, const char* key, double fallback) {
    if (!entry.has(key)) {
        return fallback;
    }
    const double number = entry[key].toNumber();
    return std::isnan(number) ? 0 : number;
}

bool paysSoftCurrency(const std::string& viewName) {
    return viewName == SoftCurrencyDialogsCustomViewNames::LEVEL_COMPLETE ||
           viewName == SoftCurrencyDialogsCustomViewNames::LEVEL_COMPLETE_EE;
}

std::string scoreLabel(DialogView& view, std::string_view path) {
    const auto field = view.getTextFieldByName(path);
    if (!field) {
        return "";
    }
    // Called without a value to put the field's own label back before it is read; a score written
    // earlier would otherwise become part of the label.
    view.updateElementText(path);
    // The space belongs to the label, so a field without one shows the bare number.
    return field->text().empty() ? "" : field->text() + " ";
}

std::string scoreText(const std::string& label, double score) {
    return label + Language::formatNumber(score);
}

/// Writes a score after the field's own label.
void writeScore(DialogView& view, std::string_view path, double score) {
    if (const auto field = view.getTextFieldByName(path)) {
        field->setText(scoreText(scoreLabel(view, path), score));
    }
}

} // namespace

void LevelCompleteMobile::updateBossAnimation(const UIElement* element) {
    IBoneAnimation* animation = element ? element->animation() : nullptr;
    const auto* properties = animation ? as<AnimationUIProperties>(element->properties()) : nullptr;
    if (!properties || !context().flags().currentLevel) {
        return;
    }
    const int bossId = context().flags().currentLevel->bossID();
    const std::string skeletonEntry = bossEntry("skeletonPrefixes", bossId);
    // Built from the names in the properties, not from the animation's present ones, so a second
    // call does not append the boss's entry twice.
    animation->setAtlasName(properties->atlasName() + bossEntry("atlasPrefixes", bossId));
    PersonageUpdater::updatePlaceholder(*element, skeletonEntry);
    animation->setSkeletonName(properties->skeletonName + skeletonEntry);
    if (const std::string skin = bossEntry("skinNames", bossId); !skin.empty()) {
        animation->setSkin(skin);
    }
    // Comes last, when the atlas, skeleton and skin names are in place.
    animation->setWaitForAssetsNames(false);
}

void LevelCompleteMobile::construct(const std::string& customViewName, bool isAdditionalName) {
    // The dialog is queued as the level ends; by the time it shows, the end of an episode may have moved the game on.
    _wonLevel = context().flags().currentLevel;
    DialogWithSwitchedPanel::construct(Realms::getRealmAlias(customViewName), isAdditionalName);
}

const Ref<LevelInfo>& LevelCompleteMobile::wonLevel() const {
    // Falls back on the current level if there was none at construct, so the result may still be
    // null.
    return _wonLevel ? _wonLevel : context().flags().currentLevel;
}

void LevelCompleteMobile::prepare(const Value& params) {
    const Ref<LevelInfo>& level = wonLevel();
    // Only the regular realm has an end here: with a highest level of 100, level 99 has a next one
    // and level 100 has none. Without a level, or in another realm, a next one is assumed.
    _isNextLevelAvailable = !level || !Realms::isRegular() || level->id() < WinProgress::maxLevelId();
    _isShareAvailable = level && !MergeManager::userSocialId().empty() &&
                        SocialController::socialValidator().isShareLevelWin(level->id()) && Realms::isRegular();
    _isShareChecked = false;
    if (_view && level) {
        updateLevelTexts();
        // Must precede updateScores, which starts the score at 0 only if stars are waiting to be
        // lit.
        updateStars(params);
        updateScores();
        updateShareBox();
        updateButtons();
        LevelCharacters::choose(*_view);
    }
    // Outside the test for the view, because the prize has to be held back even when there is
    // nothing to fill.
    withholdWonSoftCurrency();
    DialogWithSwitchedPanel::prepare(params);
    // While the dialogs are locked, the sound is left to onLoadingLockerHide. A dialog that is
    // prepared again while active stays silent.
    if (!_isActive && !context().get<Dialogs>().isLocked()) {
        context().get<Sounds>().playSound(COMPLETE_SOUND);
    }
}

/// The answer to a first win holds the sweet level's soft currency back from the balance shown; from here on the
/// dialog holds it back instead, until it has flown in.
void LevelCompleteMobile::withholdWonSoftCurrency() {
    AppUserModel& player = *Main::userModel();
    const Ref<LevelInfo>& level = wonLevel();
    if (!paysSoftCurrency(customViewName()) || player.heldSoftCurrency() <= 0) {
        return;
    }
    if (!level || !_needRemoveReward) {
        // An answer that came after the prize was taken over, or a level that is gone: there is nothing left for this
        // dialog to hold back, and nothing else would end the hold.
        player.releaseWithheldSoftCurrency();
        return;
    }
    const int prize =
        toInt32(context().one<SoftCurrencyManager>().getRewardCountToDisplay(level->id(), context().flags().realm));
    // Ends the player's own hold before withholdPrize starts the dialog's, so the prize is not
    // held back twice.
    player.presentSoftCurrency(std::max(prize, 0));
    withholdPrize(prize);
}

void LevelCompleteMobile::withholdPrize(int prize) {
    // Only a real prize spends the flag: 0 returns before the exchange. A second call with a prize
    // finds the flag false and changes nothing, so a repeated prepare does not hold the prize back
    // again.
    if (prize <= 0 || !std::exchange(_needRemoveReward, false)) {
        return;
    }
    _scPrize = prize;
    // Stays in force until getReward sets it to 0, so a new way out of the dialog has to reach
    // getReward.
    Main::userModel()->setFakeSoftCurrency(prize + FAKE_REMOVED);
}

void LevelCompleteMobile::prepareBalancePanel() {
    if (_scPrize <= 0) {
        return;
    }
    // Made once: removeBalancePanel keeps the switcher for the next time.
    if (!_balanceInfoPanelSwitcher) {
        _balanceInfoPanelSwitcher = BalanceInfoLayerSwitcher::of<BalanceSoftInfoPanel>();
    }
    _balanceInfoPanelSwitcher->prepareBalancePanel();
}

void LevelCompleteMobile::removeBalancePanel() {
    if (_balanceInfoPanelSwitcher) {
        _balanceInfoPanelSwitcher->removeBalancePanel();
    }
}

void LevelCompleteMobile::setIsLandscapeOrientation(bool landscape) {
    // A dialog that is not shown yet gets its panel from activate.
    if (isShown()) {
        prepareBalancePanel();
    }
    DialogWithSwitchedPanel::setIsLandscapeOrientation(landscape);
}

void LevelCompleteMobile::updateLevelTexts() {
    const int levelId = WinProgress::getLastWinLevelId(context().flags().realm);
    // A view has either a field for the bare number or a title that words the number in.
    if (const auto number = _view->getTextFieldByName("background.levelNumber")) {
        number->setText(std::to_string(levelId));
    } else {
        _view->updateElementText("background.title", Language::levelNumber(levelId));
    }
    const bool isBoss = isBossLevel(LevelHelper::getLevelById(levelId, context().flags().realm));
    ViewElements::show(*_view, "background.description", !isBoss);
    ViewElements::show(*_view, "background.descriptionBoss", isBoss);
    ViewElements::show(*_view, "interactiveLayer.personage", !isBoss);
    ViewElements::show(*_view, BOSS_PERSONAGE, isBoss);
    if (isBoss) {
        updateBossAnimation(_view->getElementByName(BOSS_PERSONAGE));
    }
}

void LevelCompleteMobile::updateStars(const Value& params) {
    _stars.clear();
    const Value settings = Config::getDisplayConfig(name())["stars"];
    _starDelay = settings["delay"].valueOr(_starDelay).toNumber();
    // The score can come as the first parameter. Without one, as when the jigsaw dialog passes an
    // empty list, the score just made counts.
    const int score = params.size() > 0 ? params[0].toInt() : ScoresManager::current();
    // An optional level's thresholds are its own file's, whatever realm the map shows.
    const int earned = LevelHelper::getLevelStarsCount(wonLevel()->id(), score, context().flags().realm,
                                                       wonLevel()->isOptionalLevel());
    for (int index = 0; index < MAX_STARS_COUNT; ++index) {
        const auto star = _view->getDisplayByName(fmt::format("interactiveLayer.star{}", index));
        if (!star) {
            continue;
        }
        star->setTouchable(false);
        // An active dialog shows the earned stars at once. Before that all are hidden, and the
        // earned ones wait in _stars for lightStars.
        star->setVisible(index < earned && _isActive);
        if (index < earned && !_isActive) {
            _stars.push_back(make<DialogStar>(star, false, settings));
            // Named after the push, so the sounds count from 1 and run on without a gap even if
            // the view lacks one of the stars.
            _stars.back()->setSoundName(fmt::format("sound_progress_star{}", _stars.size()));
        }
    }
}

void LevelCompleteMobile::updateScores() {
    const int levelId = wonLevel()->id();
    // A score that will count up comes in at 0, so that the final one does not flash before the count.
    writeScore(*_view, SCORE_FIELD, _stars.empty() ? ScoresManager::current() : 0);
    writeScore(*_view, "background.bestScoreTF", bestScore(levelId));
    if (const double reward =
            context().one<SoftCurrencyManager>().getRewardCountToDisplay(levelId, context().flags().realm);
        reward > 0) {
        _view->updateElementText("interactiveLayer.softCurrency.rewardTF", reward);
    }
}

void LevelCompleteMobile::updateShareBox() {
    ViewElements::show(*_view, SHARE_BOX, _isShareAvailable);
    if (const auto mark = _view->getDisplayByName(SHARE_MARK)) {
        // Read only if the view has a mark; otherwise the box stays unchecked, as prepare set it,
        // and the next button does not post a win without the player's seeing a mark.
        _isShareChecked = SocialController::socialValidator().checkSelectedCompleteLevel();
        mark->setVisible(_isShareChecked);
    }
}

void LevelCompleteMobile::updateButtons() {
    const auto shareButton = _view->getDisplayByName(SHARE_BUTTON);
    if (shareButton && !_isNextLevelAvailable) {
        // Alone in its row, the button is centred: 200 wide in a view of 600, its left edge goes
        // to 200. The pivot is added because x places the pivot, not the edge.
        shareButton->setX(toInt32((_view->unscaledWidth() - shareButton->width()) / 2) + shareButton->pivotX());
    }
    ViewElements::show(*_view, SHARE_BUTTON, _isShareAvailable);
    // The main button gives way only to a share button that exists and may be used.
    ViewElements::show(*_view, MAIN_BUTTON, _isNextLevelAvailable && !(shareButton && _isShareAvailable));

    const auto mainButton = _view->getButtonByName(MAIN_BUTTON);
    // After the last level a view without a share button turns its main button into one. The box
    // goes, since the button itself now asks the question.
    if (mainButton && !_isNextLevelAvailable && _isShareAvailable && !shareButton) {
        mainButton->setText(Language::getText("button_share"));
        mainButton->setVisible(true);
        ViewElements::show(*_view, SHARE_BOX, false);
    }
}

void LevelCompleteMobile::activate() {
    if (context().get<Dialogs>().isLocked()) {
        // Nothing is wired or lit yet: activate runs again from the start once the locker has
        // gone.
        _lockerWait.listen(context().bus(), GameEvents::LOADING_LOCKER_DISABLE,
                           callback(this, &LevelCompleteMobile::onLoadingLockerHide));
        return;
    }
    prepareBalancePanel();
    if (_view) {
        listenToButtons();
    }
    lightStars();
    if (const Ref<LevelInfo>& level = wonLevel()) {
        context().get<SocialReports>().sharePostBanner(level->id(), context().flags().realm, level->levelType(),
                                                       COMPLETE_POST);
    }
    DialogWithSwitchedPanel::activate();
}

void LevelCompleteMobile::onLoadingLockerHide() {
    // Drops the listener first, because the same scope then holds the delayed activation.
    // deactivate can so cancel either stage with one call.
    _lockerWait.cancel();
    // Plays the sound that prepare left out because of the locker.
    if (!_isActive) {
        context().get<Sounds>().playSound(COMPLETE_SOUND);
    }
    _lockerWait.hold(Clock::main().delayCall(callback(this, &LevelCompleteMobile::activate), DELAY_AFTER_LOCKER));
}

void LevelCompleteMobile::listenToButtons() {
    onTap("interactiveLayer.buttonClose", callback(this, &LevelCompleteMobile::onCloseButton));
    // The second half covers the main button that updateButtons has turned into a share button.
    if (_isNextLevelAvailable || (_isShareAvailable && !_view->getDisplayByName(SHARE_BUTTON))) {
        onTap(MAIN_BUTTON, callback(this, &LevelCompleteMobile::onNextButton));
    }
    if (_isShareAvailable) {
        onTap(SHARE_BUTTON, callback(this, &LevelCompleteMobile::onShareButton));
        onTap(SHARE_BOX, callback(this, &LevelCompleteMobile::onShareBox));
    }
}

void LevelCompleteMobile::lightStars() {
    // A repeated activation starts the lighting over instead of running two at once.
    _starLightings.cancel();
    double delay = 0;
    for (const auto& star : _stars) {
        _starLightings.hold(Clock::main().delayCall(callback([star] { star->activate(); }), delay));
        delay += _starDelay;
    }
    // The first star lights at 0. Three stars with a delay of 0.5 light at 0, 0.5 and 1 and leave
    // 1.5, so the count takes 1.5 seconds; a single star leaves 0.5, and the count takes 1.2.
    countScore(std::max(delay, SCORE_COUNT_SECONDS));
}

/// The score counts up from 0 while the stars light.
void LevelCompleteMobile::countScore(double seconds) {
    const auto field = _view ? _view->getTextFieldByName(SCORE_FIELD) : nullptr;
    // With no star waiting, updateScores has already written the final score.
    if (!field || _stars.empty()) {
        return;
    }
    const std::string label = scoreLabel(*_view, SCORE_FIELD);
    const double score = ScoresManager::current();
    const std::string finalText = scoreText(label, score);
    field->setText(scoreText(label, 0));
    Tween& count = _starLightings.hold(Clock::main().tween(field, seconds, "easeOut"));
    // The tween is held weakly because it stores this callback: a strong reference would make the
    // two keep each other alive.
    count.setOnUpdate(callback([field, label, score, tween = Weak<Tween>(&count)] {
        if (const Ref<Tween> running = tween) {
            // Rounded down to whole points: at a progress of 0.5 a score of 1001 shows 500.
            field->setText(scoreText(label, std::floor(score * running->progress())));
        }
    }));
    // Ends on the exact score, whatever the last update wrote.
    count.setOnComplete(callback([field, finalText] { field->setText(finalText); }));
}

void LevelCompleteMobile::deactivate() {
    _lockerWait.cancel();
    // Also drops the delayed getReward of a flight, which is why onHideComplete calls it again.
    _flight.cancel();
    removeBalancePanel();
    DialogWithSwitchedPanel::deactivate();
}

void LevelCompleteMobile::onCloseButton() {
    // Set before closing, because customHide lets the prize fly only after an act of the player.
    _isUserActed = true;
    closeDialog();
}

void LevelCompleteMobile::closeDialog() {
    // Does not loop: onNextButton ends in customHide and does not come back to closeDialog.
    if (_forceShowNextLevel) {
        onNextButton();
    } else {
        DialogWithSwitchedPanel::closeDialog();
    }
}

void LevelCompleteMobile::onNextButton() {
    // Posts only if the box is checked, or if there is no next level and the button stands for
    // sharing. A waiting upgrade tutorial comes first and drops the post.
    if (!helperForUpgradeTutorial() && _isShareAvailable && (_isShareChecked || !_isNextLevelAvailable)) {
        share();
    }
    goOn();
}

void LevelCompleteMobile::onShareButton() {
    share();
    goOn();
}

void LevelCompleteMobile::goOn() {
    _isUserActed = true;
    if (_isNextLevelAvailable) {
        context().get<AfterLevel>().onLevelCompleteHide(true);
    }
    customHide();
}

void LevelCompleteMobile::onShareBox() {
    _isShareChecked = !_isShareChecked;
    // Stored through the validator, which updateShareBox asks at the next prepare.
    SocialController::socialValidator().setCheckSelectedCompleteLevel(_isShareChecked);
    ViewElements::show(*_view, SHARE_MARK, _isShareChecked);
}

void LevelCompleteMobile::share() const {
    // The last won level, as in updateLevelTexts, so the post names the level that the dialog
    // shows. The current level stands in if the lookup finds none.
    Ref<LevelInfo> level =
        LevelHelper::getLevelById(WinProgress::getLastWinLevelId(context().flags().realm), context().flags().realm);
    level = level ? level : context().flags().currentLevel;
    if (!level) {
        return;
    }
    const bool isBoss = isBossLevel(level);
    if (isBoss) {
        SocialController::sendBossBeaten(bossPictureNumber(*level));
    } else {
        const int stars =
            LevelHelper::getLevelStarsCount(level->id(), ScoresManager::current(), context().flags().realm);
        // The optional test comes first, so an optional jigsaw level goes out as optional.
        const char* kind = level->isOptionalLevel()                        ? "optional"
                           : GameTasksMobile::isJigsawLevel(level->type()) ? "jigsaw"
                                                                           : "";
        // A negative star count is sent as the full number of stars.
        SocialController::sendLevelComplete(level->id(), stars < 0 ? MAX_STARS_COUNT : stars, ScoresManager::current(),
                                            kind);
    }
    context().get<SocialReports>().clickSharePost(level->id(), context().flags().realm, level->levelType(),
                                                  isBoss ? "beat_boss" : COMPLETE_POST);
}

void LevelCompleteMobile::hide() {
    // A request during the flight is dropped, because finishFlight hides the dialog when the last
    // copy is due to have landed.
    if (_isFlying) {
        return;
    }
    _stars.clear();
    _starLightings.cancel();
    if (_closeOnHide) {
        // True, as goOn passes it, only for an ordinary level of the regular realm; optional and
        // bonus levels and other realms pass false.
        context().get<AfterLevel>().onLevelCompleteHide(Realms::isRegular() && !context().flags().isOptionalLevel &&
                                                        !context().flags().isBonusLevel);
    }
    customHide();
}

void LevelCompleteMobile::customHide() {
    // Comes first, so a further tap cannot start a second flight.
    disableButtons();
    // If the player did nothing, the prize does not fly; it joins the balance when onHideComplete
    // calls getReward.
    if (_scPrize > 0 && _isUserActed) {
        flyReward();
    } else {
        hideNow();
    }
}

void LevelCompleteMobile::hideNow() {
    // Names the base class on purpose: this class's own hide would lead back into customHide.
    DialogWithSwitchedPanel::hide();
}

/// Copies of the prize's icon fly one after another; the balance shows the prize as the first lands.
void LevelCompleteMobile::flyReward() {
    // The tweens must be initialised before the group starts. The value is the length of one
    // flight in seconds, and 0 without a view.
    const double flight = _view ? (_view->initalizeTweens(), _view->startTweensGroup(GET_TWEEN_NAME)) : 0;
    // Written as a negation so that a length that is not a number also ends here, where the dialog
    // hides and the prize shows without a flight.
    if (!(flight > 0)) {
        hideNow();
        getReward();
        return;
    }
    _isFlying = true;
    const Value entry = Config::getPopupsConfig(viewConfigName());
    const double delay = numberOr(entry, ANIM_DELAY_PARAM_NAME, ANIM_FLY_DELAY_DEFAULT);
    const double count = numberOr(entry, COUNT_FLY_ANIM_PARAM_NAME, COUNT_FLY_ANIM_DEFAULT);
    Clock& clock = Clock::main();
    _flight.hold(clock.delayCall(callback(this, &LevelCompleteMobile::getReward), flight));
    // Starts at 1 because the first copy is already on its way. With count 3, delay 0.2 and flight
    // 1, copies start at 0, 0.2 and 0.4; the balance changes at 1, and the end comes at 0.2 * 3 +
    // 1 = 1.6, after the last landing at 1.4.
    for (int flightIndex = 1; flightIndex < count; ++flightIndex) {
        _flight.hold(clock.delayCall(callback(this, [this] { _view->startTweensGroup(GET_TWEEN_NAME, {}, true); }),
                                     delay * flightIndex));
    }
    // A count of 2.5 makes three copies, the first and those of index 1 and 2, which rounding up
    // matches. A count of 0 still includes the copy already started.
    const double flights = std::max(1.0, std::ceil(count));
    _flight.hold(clock.delayCall(callback(this, &LevelCompleteMobile::finishFlight), delay * flights + flight));
}

void LevelCompleteMobile::finishFlight() {
    _isFlying = false;
    hideNow();
}

void LevelCompleteMobile::getReward() {
    // Both the flight and onHideComplete come here; clearing the prize makes the second call do
    // nothing.
    if (_scPrize > 0) {
        Main::userModel()->setFakeSoftCurrency(0);
        _scPrize = 0;
    }
}

void LevelCompleteMobile::onHideComplete() {
    _stars.clear();
    _starLightings.cancel();
    DialogWithSwitchedPanel::onHideComplete();
    // Whichever way the dialog went, the balance shows the prize from now on.
    getReward();
    // Starts last, when the dialog is gone and the balance is complete.
    if (const auto helper = helperForUpgradeTutorial()) {
        context().one<FarmManager>().tutorial().startUpgradeMode(helper);
    }
}

Ref<GameHelperData> LevelCompleteMobile::helperForUpgradeTutorial() const {
    const Ref<LevelInfo>& level = wonLevel();
    if (!level || !paysSoftCurrency(customViewName())) {
        return nullptr;
    }
    const auto played = Main::userModel()->getLevelFromHistory(level->id(), context().flags().realm);
    // Goes on for a level with a recorded score above 1, or for one on which the farm starts. A
    // record of 0 or 1 counts like no record.
    if (!(played && played->scores() > 1) && !FarmManager::isFarmStartOnLevel(level->id(), context().flags().realm)) {
        return nullptr;
    }
    GameHelpersManager& helpers = context().one<GameHelpersManager>();
    const Ref<GameHelperData> first = helpers.getHelperById(0);
    // Only helper 0 qualifies, and only while it can be upgraded and is the latest unlocked; once
    // another helper follows, the result is null.
    return first && helpers.isHelperUpgradeAvailable(first) && first == helpers.getLastUnlockedHelper() ? first
                                                                                                        : nullptr;
}

} // namespace skyrowan
