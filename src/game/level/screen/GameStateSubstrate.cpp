/*
 * Decorates a bonus level between two events: all goals met brings the lights, the tint and a
 * dialog, and the win takes them away. Both events are heard only if the configuration exists and
 * is enabled; otherwise the sprite stays empty. Hiding also ends the listening, so one object
 * serves one showing, and the level view makes a new one for the next play.
 */
#include "game/level/screen/GameStateSubstrate.h"

#include "engine/display/Quad.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "game/field/effects/LightAnimation.h"
#include "game/field/match/FieldMobile.h"
#include "game/level/dialogs/AllTasksComplete.h"
#include "game/rules/boosters/BoosterDecorationConfig.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/layout/stageSize.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/SubstrateConfig.h"

namespace skyrowan {

void GameStateSubstrate::construct() {
    Sprite::construct();
    const Value entry = Config::getDisplayConfig("GameStateSubstrate");
    _config = make<BoosterDecorationConfig>(entry);
    if (!entry.isNull() && _config->enabled) {
        _scope.listen(context().bus(), GameEvents::ALL_TASKS_COMPLETE, callback(this, &GameStateSubstrate::show));
        _scope.listen(context().bus(), GameEvents::GAME_WIN, callback(this, &GameStateSubstrate::hide));
    }
}

void GameStateSubstrate::dispose() {
    hide();
    Sprite::dispose();
}

void GameStateSubstrate::show() {
    if (!_config->lightsConfigName.empty()) {
        LightAnimation::ofLevel().show(_config->lightsConfigName);
    }
    // A repeated event may start the lights again, but it adds no second tint and no second
    // dialog.
    if (std::exchange(_isShown, true)) {
        return;
    }
    createMask();
    updateLayer();
    context().get<Dialogs>().addDialog(make<AllTasksComplete>(), Dialogs::CONFIGURED_PRIORITY,
                                       AllTasksComplete::showTime());
}

void GameStateSubstrate::createMask() {
    const auto& look = _config->mask;
    // The mask is optional: without it the lights and the dialog still appear.
    if (!look) {
        return;
    }
    _tint = make<Quad>(stageSize().x, stageSize().y, look->color);
    _tint->setTouchable(look->touchable);
    // With a field the tint starts invisible and is faded in on the field's own animation clock.
    // Without one there is no such clock, so it has its final alpha at once.
    _tint->setAlpha(context().level().field ? 0 : look->alpha);
    if (context().level().field) {
        context().level().field->animationClock().tween(_tint, look->delay).fadeTo(look->alpha);
    }
    addChild(_tint);
}

void GameStateSubstrate::hide() {
    context().get<Dialogs>().hideByClass<AllTasksComplete>(true);
    _scope.cancel();
    // The member is emptied before the removal, so an orientation change or a second hide finds no
    // tint. Disposing also comes through here, even if nothing was shown.
    if (const auto tint = std::exchange(_tint, nullptr)) {
        tint->removeFromParent(true);
    }
    LightAnimation::ofLevel().hide(false);
    _isShown = false;
}

void GameStateSubstrate::setIsLandscapeOrientation(bool isLandscape) {
    if (_tint) {
        _tint->setSize(stageSize(isLandscape).x, stageSize(isLandscape).y);
        updateLayer();
    }
}

void GameStateSubstrate::updateLayer() {
    if (parent()) {
        // Index 1 counts on the background being the parent's child 0. Before the sprite has a
        // parent there is nothing to order.
        parent()->setChildIndex(this, 1);
    }
}

} // namespace skyrowan
