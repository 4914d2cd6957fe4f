/*
 * Shows a configured dialog view in the middle of the stage as the win message. Calling play
 * creates the view, starts its tweens and schedules the completion, which calls the callback and
 * then disposes of the message.
 */
#include "game/level/screen/win/LevelWinInGameCustomAnimation.h"

#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/sound/Sounds.h"
#include "game/ui/views/DialogView.h"

#include <cmath>

namespace skyrowan {

void LevelWinInGameCustomAnimation::construct(std::string configName) {
    ILevelWinInGameAnimation::construct();
    _configName = std::move(configName);
    setTouchable(false);
}

unsigned LevelWinInGameCustomAnimation::minUserMovesForShow() const {
    return Config::getAnimationConfig(_configName)["minUserMovesForShow"].toUint();
}

void LevelWinInGameCustomAnimation::play() {
    context().get<Sounds>().playSound("sound_win_anim");
    context().get<Sounds>().playSound("sound_win");
    // A repeated play keeps the existing view and just starts its tweens again.
    if (const Value config = DialogView::configOf(_configName); !_message && !config.isNull()) {
        _message = make<DialogView>(config);
        addChild(_message);
        updateLayout();
    }
    if (_message) {
        _message->initalizeTweens();
        _message->activateTweens();
    }
    // The completion calls the callback held now: one set later is never called.
    if (_onComplete) {
        const double seconds = Config::getAnimationConfig(_configName)["duration"].valueOr(0).toNumber();
        // The lambda owns a copy of the callback, since dispose sets the member to null.
        const auto complete = [this, held = _onComplete]() mutable {
            held.callOnce();
            dispose();
        };
        _scope.hold(Clock::main().delayCall(callback(complete), seconds));
    }
}

void LevelWinInGameCustomAnimation::updateLayout() {
    if (_message) {
        // Rounded down to whole pixels: a stage of 801 and a message of 400 give x = 200.
        _message->moveTo(std::floor((DisplayManager::stageWidth() - _message->width()) / 2),
                         std::floor((DisplayManager::stageHeight() - _message->height()) / 2));
    }
}

void LevelWinInGameCustomAnimation::dispose() {
    _scope.cancel();
    _message = nullptr;
    _onComplete = nullptr;
    _configName.clear();
    removeFromParent();
    ILevelWinInGameAnimation::dispose();
}

} // namespace skyrowan
