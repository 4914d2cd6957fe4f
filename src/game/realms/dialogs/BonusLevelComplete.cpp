/*
 * Shows the result of a bonus level as a timed sequence: the stars one after another, then the
 * coin count with its animation. Preparing stores the values and hides the stars, activating
 * schedules the steps, and hiding cancels them and calls the owner. Every delayed call and tween
 * is held by one shared group, so a single cancel stops the whole show.
 */
#include "game/realms/dialogs/BonusLevelComplete.h"

#include "engine/time/Clock.h"
#include "engine/time/Tween.h"
#include "foundation/config/Config.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/level/dialogs/ViewElements.h"
#include "game/level/hud/score/ScoresPanelStar.h"
#include "game/session/Context.h"
#include "game/shell/sound/Sounds.h"
#include "game/ui/views/DialogView.h"

#include <algorithm>

namespace skyrowan {

namespace {

constexpr auto DESCRIPTION = "background.description";
constexpr auto COUNT = "interactiveLayer.countContainer";
constexpr auto COINS_ANIMATION = "interactiveLayer.coinsOnBonusLevelComplete";
constexpr auto MAIN_BUTTON = "interactiveLayer.buttonMain";
constexpr auto CLOSE_BUTTON = "interactiveLayer.buttonClose";

std::string starPath(int index) {
    return fmt::format("interactiveLayer.star{}", index);
}

} // namespace

void BonusLevelComplete::prepare(const Value& params) {
    // An absent parameter keeps the earlier value, so the dialog can be prepared again without
    // repeating its data.
    if (!params[0].isAbsent()) {
        _coins = params[0].toNumber();
    }
    if (!params[1].isAbsent()) {
        _stars = params[1].toInt();
    }
    if (params[2].isCallback()) {
        _onPrize = params[2].to<Callback<>>();
    }
    if (_view) {
        // Needs the star count read above.
        setUpStars();
        _view->updateElementText(DESCRIPTION, toInt32(_coins));
        _view->setElementText(COUNT, "");
    }
    DialogMobile::prepare(params);
}

void BonusLevelComplete::setSounds() {
    DialogMobile::setSounds();
    _soundOpenName = COMPLETE_SOUND;
}

void BonusLevelComplete::setUpStars() {
    const Value settings = Config::getDisplayConfig(name())["stars"];
    _starDelay = settings["delay"].valueOr(DEFAULT_STAR_DELAY).toNumber();
    // Star objects are rebuilt only while the dialog is inactive. In an active dialog the existing
    // ones stay, and the won stars are simply made visible again below.
    if (!_isActive) {
        _starViews.clear();
    }
    for (int index = 0; index < MAX_STARS; ++index) {
        const auto star = _view->getDisplayByName(starPath(index));
        if (!star) {
            continue;
        }
        star->setVisible(false);
        star->setTouchable(false);
        if (index < _stars && !_isActive) {
            _starViews.push_back(make<DialogStar>(star, false, settings));
        } else if (index < _stars) {
            star->setVisible(true);
        }
    }
}

void BonusLevelComplete::activate() {
    if (_view) {
        closeOnTap(CLOSE_BUTTON);
        onTap(MAIN_BUTTON, callback(this, &BonusLevelComplete::hide));
    }
    DialogMobile::activate();
    // Drops what an earlier activation still has pending, so no step is scheduled twice.
    _show.cancel();
    double delay = 0;
    for (const auto& star : _starViews) {
        // The lambda holds its own reference to the star. With a delay of 0.3 the three stars
        // start at 0, 0.3 and 0.6.
        _show.hold(Clock::main().delayCall(callback([star] { star->activate(); }), delay));
        delay += _starDelay;
    }
    _show.hold(Clock::main().delayCall(callback(this, &BonusLevelComplete::popCount), COUNT_DELAY));
    _show.hold(Clock::main().delayCall(callback(this, &BonusLevelComplete::playCoins), COUNT_DELAY));
}

void BonusLevelComplete::popCount() {
    const auto count = _view ? _view->getDisplayByName(COUNT) : nullptr;
    if (!count) {
        return;
    }
    _view->setElementText(COUNT, fmt::format("{}", toInt32(_coins)));
    // The configured values are read before they are changed, as they are the tween's targets: a
    // scale of 1 starts at 2 and settles back to 1.
    const double alpha = count->alpha();
    const double scale = count->scaleX();
    count->setAlpha(0);
    count->setScale(scale * 2);
    _show.hold(Clock::main().tween(count, COUNT_POP_SECONDS, "easeOutBack"))
        .animate("alpha", alpha)
        .animate("scaleX", scale)
        .animate("scaleY", scale);
}

void BonusLevelComplete::playCoins() {
    if (const auto coins = _view ? _view->getAnimationByName(COINS_ANIMATION) : nullptr) {
        coins->setToSetupPose();
        coins->playOnce(coins->currentAnimationName());
    }
}

void BonusLevelComplete::onHideComplete() {
    // Cancelling comes before the stars are disposed of, so no delayed call can activate one
    // afterwards.
    _show.cancel();
    for (const auto& star : std::exchange(_starViews, {})) {
        star->dispose();
    }
    DialogMobile::onHideComplete();
    if (!_isActive) {
        // The owner pays once, however often the dialog hides.
        if (_onPrize) {
            // A local copy keeps the running callback alive even if its handler causes the member
            // to be replaced.
            Callback<> onPrize = _onPrize;
            onPrize();
        }
        context().get<Sounds>().stopSound(COMPLETE_SOUND);
    }
}

} // namespace skyrowan
