#include "game/jigsaw/screen/JigsawState.h"

#include "engine/core/Error.h"
#include "foundation/Log.h"
#include "game/jigsaw/screen/JigsawStateView.h"
#include "game/player/AppUserModel.h"
#include "game/player/LevelHelper.h"
#include "game/player/levels/OwedWins.h"
#include "game/records/levels/LevelInfo.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/session/BoosterEvent.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/BackButtonUtil.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/sound/Sounds.h"
#include "game/shop/SettingsManager.h"
#include "game/tutorial/TutorialMobile.h"
#include "game/ui/dialogs/Dialogs.h"

#include <algorithm>

namespace skyrowan {

void JigsawState::construct() {
    State::construct(ID);
    _view = make<JigsawStateView>();
    holdView(_view);
}

void JigsawState::start(Callback<> onComplete, const Value& arguments) {
    context().get<Dialogs>().hideAllDialogs(true);
    TutorialMobile::gameStateStart();
    context().get<Dialogs>().setState(ID);
    _isLevelStarted = false;
    State::start(std::move(onComplete), arguments);
    init();
}

void JigsawState::init() {
    setIsInitialized(true);
    // A start of the running screen in place comes here from within the base's start as well.
    if (std::exchange(_isLevelStarted, true)) {
        return;
    }
    if (_arguments[0].isNull() || _arguments[0].isAbsent()) {
        throw Error("Invalid game data");
    }
    LevelHelper::updateCurrentLevel(_arguments[0]);
    if (const LevelInfo* level = context().flags().currentLevel) {
        Log::info(fmt::format("JigsawState | init | levelId={} realm={} episode={} isOptional={} levelType={}",
                              level->id(), context().flags().realm, level->episode(), context().flags().isOptionalLevel,
                              level->levelType()));
    }
    context().bus().dispatch(GameEvents::LEVEL_START);
    context().flags().isNewLevelComplete = false;
    // The play that delivers an owed skip was paid for with the life of the play that bought it.
    const auto key = context().flags().realmLevelKey();
    if (!context().flags().isOptionalLevel && !(key && OwedWins::isOwed(*key))) {
        Main::userModel()->setLives(std::max(Main::userModel()->lives() - 1, 0), "playLevel");
    }
}

void JigsawState::restart(Callback<> onComplete) {
    listenForWin();
    State::restart(std::move(onComplete));
}

void JigsawState::onEnter() {
    BackButtonUtil::addCallback(callback(this, &JigsawState::onBackKey));
    context().get<Sounds>().playMusic();
    _scope.listen(context().bus(), BoosterEvent::BOOSTER_APPLIED, callback(this, &JigsawState::onBoosterApplied));
    listenForWin();
}

void JigsawState::onExit() {
    BackButtonUtil::removeCallback(callback(this, &JigsawState::onBackKey));
    context().bus().removeEventListener(GameEvents::GAME_WIN, callback(this, &JigsawState::onWin));
    _scope.cancel();
    // The level has ended: whatever its goals left in the level's session goes with it.
    context().endLevel();
}

// The back key leaves the level as the level screen's does, with its question first, never the whole game.
void JigsawState::onBackKey() {
    if (MobileRoot::currentStateID() == ID) {
        SettingsManager::quitGame();
    }
}

void JigsawState::listenForWin() {
    context().bus().addEventListener(GameEvents::GAME_WIN, callback(this, &JigsawState::onWin));
}

void JigsawState::onWin(const Value& onPresented) {
    context().bus().removeEventListener(GameEvents::GAME_WIN, callback(this, &JigsawState::onWin));
    if (onPresented.isCallback()) {
        _view->showWinAnimation(onPresented.to<Callback<>>());
    }
}

void JigsawState::onBoosterApplied(BoosterMobile* booster) {
    _view->boosterApplied(booster);
}

} // namespace skyrowan
