/*
 * Runs the map screen of a realm. construct finds the realm's manager, preload fetches the level
 * list when none is loaded yet, and onEnter and onExit bracket the time in which the screen
 * listens for the end of the countdown. onTimerComplete turns that end into a delayed time-up
 * alert kept in _whenActive, so leaving the screen cancels it. showLevelStart picks a start dialog
 * from the level's task flags and its node, and hands over to showServerEpisodeStart when the
 * player holds a server record for the realm.
 */
#include "game/realms/map/MapStateExtraEpisode.h"

#include "engine/host/Host.h"
#include "engine/time/Clock.h"
#include "game/level/dialogs/LevelStartBoss.h"
#include "game/level/dialogs/LevelStartEES.h"
#include "game/level/dialogs/LevelStartJigsaw.h"
#include "game/level/dialogs/LevelStartMobile.h"
#include "game/level/dialogs/NodeDialogCombined.h"
#include "game/player/AppUserModel.h"
#include "game/player/LevelHelper.h"
#include "game/player/contracts/Answer.h"
#include "game/realms/ExtraEpisodeTimerEvent.h"
#include "game/realms/dialogs/BEESNodeDialogCombined.h"
#include "game/realms/managers/EpisodeManagersFactory.h"
#include "game/realms/map/MapStateViewExtraEpisode.h"
#include "game/records/map/LevelData.h"
#include "game/records/map/NodeData.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/server/RealmRequests.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/ui/dialogs/Dialogs.h"

namespace skyrowan {

namespace {

// The type is a set of bits, so one level can carry several tasks: a type of 6 holds the flags 2
// and 4, while 6 & 1 gives 0 and flag 1 counts as absent.
bool hasTask(const LevelData& level, int flag) {
    return (level.type & flag) != 0;
}

/// The player's record of the realm's server kind, when it has one; none for the other kinds.
Ref<RealmServerContract> serverRecordOf(const std::string& realm) {
    const Ref<AppUserModel>& player = Main::userModel();
    // With no player there is no record either, and showLevelStart then goes on as for a realm
    // without one.
    if (!player) {
        return nullptr;
    }
    if (Realms::isExtraEpisodeServer(realm)) {
        return player->realmServerUserData();
    }
    if (Realms::isAdditionalEpisodeServer(realm)) {
        return player->realmAdditionalServerUserData();
    }
    if (Realms::isSingleTimerEpisodeServer(realm)) {
        return player->realmSingleTimerServerUserData();
    }
    return nullptr;
}

} // namespace

void MapStateExtraEpisode::construct(std::string state) {
    // The key is read here before the next line moves it away.
    _episodeManager = EpisodeManagersFactory::getManagerByEpisodeKey(state);
    MapState::construct(std::move(state));
}

void MapStateExtraEpisode::initView() {
    holdView(make<MapStateViewExtraEpisode>());
}

// Calls onReady at once when the levels are there, otherwise after the server's reply.
void MapStateExtraEpisode::preload(Callback<> onReady) {
    if (LevelHelper::hasLevelsForRealm(stateID())) {
        onReady();
        return;
    }
    // The realm is copied into the callback because the reply can arrive after this method has
    // returned.
    const std::string realm = stateID();
    context().get<RealmRequests>().getInfoLevels(callback([realm, onReady](const Value& reply) {
                                                     if (Answer::isSuccess(reply)) {
                                                         LevelHelper::setLevelsDataForKey(
                                                             Answer::field(reply, "levels"), realm);
                                                     }
                                                     // Runs for a failed reply too, so a failure does not
                                                     // hold up the screen; the levels are then simply not
                                                     // stored.
                                                     onReady();
                                                 }),
                                                 realm);
}

void MapStateExtraEpisode::onEnter() {
    AbstractEpisodeManager* manager = _episodeManager.get();
    // A realm whose time ran out before the map opened is reported here, without waiting for a
    // COMPLETE event.
    if (manager && manager->isEpisodeOutdated(context().flags().realm)) {
        manager->showEpisodeOutdatedAlert(true);
    }
    if (manager) {
        manager->dispatcher()->addEventListener(ExtraEpisodeTimerEvent::COMPLETE,
                                                callback(this, &MapStateExtraEpisode::onTimerComplete));
    }
    MapState::onEnter();
}

void MapStateExtraEpisode::onExit() {
    // Drops a time-up that is still waiting, either for its delayed call or for the application to
    // become active, so that it cannot appear over another screen.
    _whenActive.cancel();
    if (AbstractEpisodeManager* manager = _episodeManager.get()) {
        manager->dispatcher()->removeEventListener(ExtraEpisodeTimerEvent::COMPLETE,
                                                   callback(this, &MapStateExtraEpisode::onTimerComplete));
    }
    MapState::onExit();
}

void MapStateExtraEpisode::onTimerComplete(Event& event) {
    // The manager's events carry an episode key; one for another realm is ignored and the listener
    // stays in place.
    if (static_cast<ExtraEpisodeTimerEvent&>(event).episodeKey() != context().flags().realm) {
        return;
    }
    AbstractEpisodeManager* manager = _episodeManager.get();
    // The time-up is wanted once per visit, so the listener goes before the alert is scheduled.
    manager->dispatcher()->removeEventListener(ExtraEpisodeTimerEvent::COMPLETE,
                                               callback(this, &MapStateExtraEpisode::onTimerComplete));
    // The member is a weak reference. This strong one is captured by the callback and keeps the
    // manager alive until the alert has run.
    const Ref<AbstractEpisodeManager> held = manager;
    // The time-up ends the countdown whose tick this is: it runs after the tick, once the player is back.
    const auto timeUp = callback([held] { held->showEpisodeOutdatedAlert(); });
    if (context().host().isActive()) {
        _whenActive.hold(Clock::main().delayCall(timeUp, 0));
    } else {
        // In the background the alert waits for the next activation, and even then goes through
        // the clock.
        _whenActive.listen(context().host(), Host::ACTIVATE, callback([this, timeUp] {
                               // Ends the wait for ACTIVATE first, so a later activation does not
                               // schedule the alert again; the scope is then free to hold the
                               // delayed call.
                               _whenActive.cancel();
                               _whenActive.hold(Clock::main().delayCall(timeUp, 0));
                           }));
    }
}

// Opens the start dialog for a level. A null level keeps the default kind and has no node. An
// empty realm key means the current realm.
void MapStateExtraEpisode::showLevelStart(LevelData* level, const StartHandler& onStart, Realm realmKey) {
    const std::string realm = realmKey.empty() ? context().flags().realm : realmKey;
    const std::string alias = Realms::getRealmAlias(realm);
    const bool isBackground = Realms::isBackgroundEpisodeServer(realm);
    Ref<NodeData> node;
    bool isNodeDialog = false;
    bool isJigsawNode = false;
    Ref<DialogMobile> dialog;
    std::string kind = "LevelStartMobile";
    if (level) {
        node = LevelHelper::getNodeDataByLevelId(level->id, realm, false);
        // The jigsaw flag is tested before the node, because a jigsaw level gets the combined
        // dialog only when its node has two or more levels. With a node of one level, or no node,
        // it gets LevelStartJigsaw. In a background realm the flag is passed over and the node
        // decides.
        if (hasTask(*level, GameTasksMobile::TASK_FLAG_JIGSAW) && !isBackground) {
            isNodeDialog = node && node->levels.size() >= 2;
            isJigsawNode = isNodeDialog;
            kind = isNodeDialog ? "NodeDialogCombined" : "LevelStartJigsaw";
        } else if (node) {
            isNodeDialog = true;
            kind = isBackground ? "BEESNodeDialogCombined" : "NodeDialogCombined";
        } else if (hasTask(*level, GameTasksMobile::TASK_FLAG_BOSS_TASK)) {
            kind = "LevelStartBoss";
        }
    }
    // The alias names the view, with a suffix for a jigsaw node alone: an alias "Foo" gives
    // "FooJigsaw" there and plain "Foo" for the other kinds, a single jigsaw level included.
    const std::string viewName = alias + (isJigsawNode ? "Jigsaw" : "");
    // Built on demand, so the soft currency branch below does not create a dialog it would not
    // use. It captures locals by reference and must not outlive this call.
    const auto makeChosen = [&]() -> Ref<DialogMobile> {
        if (kind == "NodeDialogCombined") {
            return make<NodeDialogCombined>(viewName, true);
        }
        if (kind == "BEESNodeDialogCombined") {
            return make<BEESNodeDialogCombined>(viewName, true);
        }
        if (kind == "LevelStartJigsaw") {
            return make<LevelStartJigsaw>(viewName, true);
        }
        if (kind == "LevelStartBoss") {
            return make<LevelStartBoss>(viewName, true);
        }
        return make<LevelStartMobile>(viewName, true);
    };
    // A record decides before the soft currency rule, so that rule is not reached for a realm that
    // has one.
    if (serverRecordOf(realm)) {
        showServerEpisodeStart(level, onStart, realm, viewName, makeChosen(), node);
        return;
    }
    // Both the flag and the rule for this level and realm must hold. This dialog has a fixed view
    // name and is given the level without node or realm.
    if (level && hasTask(*level, GameTasksMobile::TASK_FLAG_GAME_SOFT_CURRENCY) &&
        GameTasksMobile::isLevelLul(level->id, realm)) {
        context().get<Dialogs>().addDialog(make<LevelStartMobile>("LevelStartSoftCurrencyEE"),
                                           Dialogs::CONFIGURED_PRIORITY, onStart, level);
        return;
    }
    context().get<Dialogs>().addDialog(makeChosen(), Dialogs::CONFIGURED_PRIORITY, onStart, level, node, realm);
    (void)isNodeDialog;
}

// Limits the level to the player's progress and chooses between the check point dialog and the one
// passed in. The record is used unchecked, so the caller must have found one for this realm.
void MapStateExtraEpisode::showServerEpisodeStart(LevelData* level, const StartHandler& onStart,
                                                  const std::string& realm, const std::string&,
                                                  const Ref<DialogMobile>& dialog, NodeData* node) {
    const Ref<RealmServerContract> record = serverRecordOf(realm);
    const auto& history = record->history();
    // The last history entry marks how far the player may start; without history that is level 1.
    const int last = history && !history->empty() ? history->back()->level() : 1;
    Ref<LevelData> target = level;
    // With a history ending at level 7, a request for 9 or for no level opens 7, while a request
    // for 5 stays 5.
    if (!level || level->id > last) {
        target = LevelHelper::getLevelData(last, realm);
    }
    // A realm with check points uses its own dialog, whatever kind showLevelStart chose.
    if (!record->checkPoints.empty()) {
        context().get<Dialogs>().addDialog(make<LevelStartEES>(Realms::getRealmAlias(realm), true),
                                           Dialogs::CONFIGURED_PRIORITY, onStart, target);
        return;
    }
    context().get<Dialogs>().addDialog(dialog, Dialogs::CONFIGURED_PRIORITY, onStart, target, Ref<NodeData>(node),
                                       realm);
}

} // namespace skyrowan
