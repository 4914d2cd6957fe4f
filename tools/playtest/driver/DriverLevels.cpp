// The part of Driver that goes straight into a level.

#include "engine/core/Error.h"
#include "game/map/MapState.h"
#include "game/player/AppUserModel.h"
#include "game/player/LevelHelper.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/save/SaveSteps.h"
#include "game/records/levels/LevelInfo.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/rules/goals/flow/PlayOnBooster.h"
#include "game/rules/helpers/GameHelperUpgradeManager.h"
#include "game/server/Server.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/Realms.h"
#include "game/shell/storage/LocalStorage.h"
#include "game/ui/dialogs/Dialogs.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/PackagedEpisodes.h"

#include <algorithm>

namespace skyrowan {
namespace {

constexpr double TOKEN_SCORE = 2;

/// At least the first level is won, since a new player would be led into it behind the comic. Without an episode, the
/// save has opened the one that holds the level, as the game's own save has once the wins have led there: the map
/// builds no episode past the save's, and would put the camera and the heroine on the first.
void pretendProgress(int levelId, int episodeId, const PackagedEpisodes& episodes) {
    const auto save = make<StartGameContract>();
    save->game->level = std::max(levelId, 2);
    save->game->episode = episodeId > 0 ? episodeId : episodes.episodeOf(save->game->level);
    const History history = makeHistory();
    for (int level = 1; level < save->game->level; ++level) {
        history->add(HistoryItemContract::of(level, TOKEN_SCORE, 1));
    }
    history->add(HistoryItemContract::of(save->game->level));
    save->setHistory(history);
    LocalStorage::saveObject("StartGame", save);
}

/// The helpers that the pretended wins would have unlocked, once the game knows its helpers.
void unlockPretendedHelpers(int levelId) {
    for (int level = 1; level < std::max(levelId, 2); ++level) {
        context().one<GameHelperUpgradeManager>().onNewLevelWin(level, Realms::REGULAR);
    }
}

/// Puts the save in place once, as the launch first reads it.
class FirstRead final : public SaveSteps {
public:
    void construct(std::function<void()> put) { _put = std::move(put); }
    void beforeRead() override {
        if (_put) {
            std::exchange(_put, {})();
        }
    }

private:
    std::function<void()> _put;
};

} // namespace

void Driver::launchAtChosenLevel(const std::function<int()>& chooseLevel) {
    if (LocalStorage::hasData("StartGame")) {
        throw Error("A game with a save has its level already.");
    }
    int levelId = 0;
    // Read before the launch, so that the copies made when the level is chosen share it.
    const PackagedEpisodes episodes(host().options());
    context().provide<SaveSteps, FirstRead>(std::function<void()>([&] {
        levelId = chooseLevel();
        pretendProgress(levelId, 0, episodes);
    }));
    launch();
    const bool isStarted =
        await("the first screen", [] { return MobileRoot::isReady() && !context().get<Dialogs>().isLocked(); });
    context().provide<SaveSteps>();
    if (levelId == 0) {
        throw Error("The game did not read its save.");
    }
    if (!isStarted) {
        throw Error("The game did not start.");
    }
    unlockPretendedHelpers(levelId);
}

void Driver::launchAtLevel(int levelId, int episodeId) {
    const bool pretends = !LocalStorage::hasData("StartGame");
    if (pretends) {
        pretendProgress(levelId, episodeId, PackagedEpisodes(host().options()));
    }
    launch();
    if (!await("the first screen", [] { return MobileRoot::isReady() && !context().get<Dialogs>().isLocked(); })) {
        throw Error("The game did not start.");
    }
    if (pretends) {
        unlockPretendedHelpers(levelId);
    }
}

void Driver::launchIntoLevel(int levelId, const Value& level) {
    launchAtLevel(levelId);
    enterLevel(levelId, level);
}

void Driver::enterLevel(int levelId, const Value& level) {
    const Value data = level.valueOr(LevelHelper::getLevelById(levelId));
    if (data.isNull()) {
        throw Error("There is no level {}.", levelId);
    }
    if (!level.isNull()) {
        // A level from another file is played as one of the realm's own, so that its play and end are answered.
        LevelHelper::addInfoLevel(level, context().flags().realm);
    }
    // The end of a level is answered only after its play.
    context().get<Server>().playGame({}, levelId, {}, context().flags().realm);
    LevelHelper::updateCurrentLevel(data);
    const std::string episode = std::to_string(context().flags().currentLevel->episode());
    if (LevelHelper::getCurrentLevelGameType() == MobileRoot::JIGSAW_STATE) {
        MobileRoot::instance().startState(MobileRoot::JIGSAW_STATE, Value::list({data}),
                                          {.atlases = MapState::getActualIngameAtlases(), .parameters = {episode}});
        await("the jigsaw", [] { return MobileRoot::currentStateID() == MobileRoot::JIGSAW_STATE; });
        return;
    }
    MobileRoot::instance().startState(MobileRoot::GAME_STATE, Value::list({data}), {.parameters = {episode}});
    await("the field", [] { return context().level().field != nullptr; });
}

void Driver::stockBoosters(int count) {
    for (const auto& booster : BoosterMobile::boostersList()) {
        // Only its offer sells a play-on, which is used as it is bought.
        if (!PlayOnBooster::isSoldOnlyAsPlayOn(booster->id())) {
            Main::userModel()->chargeBooster(booster->id(), count, "playtest");
        }
    }
    BoosterMobile::updateUser();
}

} // namespace skyrowan
