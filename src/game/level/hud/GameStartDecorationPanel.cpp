/*
 * Runs a short scene: the show tweens start, the boss and decoration animations follow after a
 * delay, and the end of the tweens leads through onPanelShow to the hide tweens and then to
 * deactivation. startViewTweensGroup is the guarded way in and startCustomViewTweensGroup the
 * unguarded one. Both use names and delays read anew from the popup settings of the current view
 * and orientation. _isShowed marks a finished show until update clears it and plays the scene
 * again.
 */
#include "game/level/hud/GameStartDecorationPanel.h"

#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/level/personages/BossPersonage.h"
#include "game/level/personages/GamePersonageMobile.h"
#include "game/level/screen/GameStateView.h"
#include "game/player/levels/WinProgress.h"
#include "game/records/levels/LevelInfo.h"
#include "game/rules/farm/HelperUnlockPreviewController.h"
#include "game/session/Context.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/sound/Sounds.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/views/PersonageUpdater.h"

#include <cmath>

namespace skyrowan {
namespace {

constexpr auto SHOW_GROUP = "showPanels";
constexpr auto HIDE_GROUP = "hidePanels";
constexpr auto SOUND = "sound_level_start_decoration";
constexpr auto BOSS_SOUND = "sound_level_start_decoration_boss";

bool previewIsDue() {
    return HelperUnlockPreviewController::helperIdForShowUnlockPreview() >= 0;
}

/// A value that is no number, or 0, gives 0.
double secondsOf(const Value& value) {
    const double seconds = value.toNumber();
    return std::isnan(seconds) ? 0 : seconds;
}

// Null when there is no root yet or when the current state is not the level screen, so callers
// test the result.
GameStateView* levelScreen() {
    return MobileRoot::hasInstance() ? as<GameStateView>(MobileRoot::instance().getCurrentStateView()) : nullptr;
}

} // namespace

bool GameStartDecorationPanel::isPanelAllowed() const {
    const int last = WinProgress::lastUnlockedLevelIdRegularRealm();
    const int threshold = Config::getGameSettingsConfig(AVAILABLE_LUL_SETTING).toInt();
    // A negative last level passes whatever the threshold. With a threshold of 20, level 19 is
    // refused and 20 is allowed.
    return last < 0 || last >= threshold;
}

// The first matching range wins, so the order of the entries matters where ranges overlap. Without
// a match the level's boss is used, or 0 when there is no current level.
int GameStartDecorationPanel::getBossId() {
    if (!_config) {
        _config = make<GameStartDecorationConfig>(Config::getAnimationConfig("GameStartDecorationPanel"));
    }
    const int last = WinProgress::lastUnlockedLevelIdRegularRealm();
    for (const auto& entry : _config->bossIdsData) {
        const auto& range = entry->regRealmLulRange;
        // Both ends belong to the range: {10, 20} covers 10 and 20. An entry with fewer than two
        // numbers is skipped, and the default {-1, -1} matches only -1.
        if (range.size() >= 2 && range[0] <= last && last <= range[1]) {
            return entry->bossId;
        }
    }
    const auto& level = context().flags().currentLevel;
    return level ? level->bossID() : 0;
}

void GameStartDecorationPanel::initViewElements() {
    PanelController::initViewElements();
    if (!_view) {
        return;
    }
    if (const auto boss = _view->getElementByName(BOSS_ELEMENT)) {
        PersonageUpdater::update(boss.get(), Config::getAnimationConfig("BossPersonage"), getBossId());
    }
    _bossAnimation = _view->getAnimationByName(BOSS_ELEMENT);
    _decorAnimation = _view->getAnimationByName(DECORATION_ELEMENT);
    if (previewIsDue()) {
        for (IBoneAnimation* animation : {_bossAnimation.get(), _decorAnimation.get()}) {
            if (animation) {
                animation->setVisible(false);
            }
        }
    }
}

double GameStartDecorationPanel::startViewTweensGroup(const std::string& group) {
    if (previewIsDue() || _isShowed) {
        return 0;
    }
    return startCustomViewTweensGroup(group);
}

// A key that is absent leaves the field as it was, from its default or an earlier read. A key that
// is present always overwrites it: without "delay" the first read keeps 2.7, but a "delay" that is
// no number gives 0.
void GameStartDecorationPanel::readViewSettings() {
    const Value entry = Config::getPopupsConfig(DialogView::getCorrectConfigName(viewName(), _isLandscapeOrientation));
    const auto readSeconds = [&entry](const char* key, double& field) {
        if (entry.has(key)) {
            field = secondsOf(entry[key]);
        }
    };
    readSeconds("delay", _delay);
    readSeconds("animDelay", _animDelay);
    readSeconds("animDelayHelperPreview", _animDelayHelperPreview);
    const auto readName = [&entry](const char* key, std::string& field, const char* fallback) {
        if (entry.has(key)) {
            // An empty name counts as not set and selects the default animation.
            field = entry[key].toString().empty() ? fallback : entry[key].toString();
        }
    };
    readName("bossAnimationName", _bossAnimName, DEFAULT_BOSS_ANIMATION);
    readName("decorAnimationName", _decorAnimName, DEFAULT_DECORATION_ANIMATION);
}

double GameStartDecorationPanel::startCustomViewTweensGroup(const std::string& group) {
    if (!_view) {
        return 0;
    }
    // Has to come before the delays are used below, since it fills them for the current
    // orientation.
    readViewSettings();
    const double duration = _view->startTweensGroup(group, callback(this, &GameStartDecorationPanel::onPanelShow));
    Clock::main().delayCall(callback(this, &GameStartDecorationPanel::playAnimations),
                            previewIsDue() ? _animDelayHelperPreview : _animDelay);
    // The animation delay is not part of the result: tweens of 1.5 with a delay of 2.7 give 4.2,
    // whenever the animations start.
    return duration + _delay;
}

void GameStartDecorationPanel::playAnimations() {
    // The level threshold mutes only the sounds here; the animations play either way.
    const bool mayPlaySound = isPanelAllowed();
    if (_bossAnimation) {
        _bossAnimation->playOnce(_bossAnimName);
        _bossAnimation->setVisible(true);
        if (mayPlaySound) {
            context().get<Sounds>().playSound(SOUND);
        }
    } else if (GameStateView* screen = levelScreen()) {
        // The view has no boss animation of its own, so the level's boss plays the scene. Its
        // animation is then held in _bossAnimation until initViewElements fetches the view's
        // again.
        if (BossPersonage* boss = screen->getBossPersonage(); boss && boss->animation()) {
            _bossAnimation = boss->animation();
            _bossAnimation->playOnce(_bossAnimName);
        }
        if (mayPlaySound) {
            context().get<Sounds>().playSound(BOSS_SOUND);
        }
    }
    if (_decorAnimation) {
        _decorAnimation->playOnce(_decorAnimName);
        _decorAnimation->setVisible(true);
    }
}

void GameStartDecorationPanel::onPanelShow() {
    // From here on startViewTweensGroup returns 0, until update clears the flag.
    _isShowed = true;
    if (GameStateView* screen = levelScreen()) {
        if (GamePersonageMobile* heroine = screen->getMainPersonage()) {
            heroine->startDecoration();
        }
    }
    // Hiding starts only once the show tweens are done, and its own end deactivates the panel.
    if (_view) {
        _view->startTweensGroup(HIDE_GROUP, callback(this, &GameStartDecorationPanel::onCompleteHide));
    }
}

void GameStartDecorationPanel::onCompleteHide() {
    deactivate();
}

void GameStartDecorationPanel::activate() {
    PanelController::activate();
    if (_decorAnimation) {
        _decorAnimation->setVisible(true);
    }
}

void GameStartDecorationPanel::deactivate() {
    PanelController::deactivate();
    if (_decorAnimation) {
        // Stops and hides the decoration only; the boss animation, which may belong to the level
        // screen, is left alone.
        _decorAnimation->gotoAndStop(_decorAnimName);
        _decorAnimation->setVisible(false);
    }
}

void GameStartDecorationPanel::update() {
    // Cleared first, or the call at the end would start nothing. If a helper preview is due, the
    // view is still rebuilt but the scene does not start.
    _isShowed = false;
    destroyView();
    initView();
    activate();
    startViewTweensGroup(SHOW_GROUP);
}

} // namespace skyrowan
