#pragma once

#include "engine/core/Ref.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

class BlockerMovableMarkerManager;
class BoardRecords;
class DisplayObjectContainer;
class FieldMobile;
class LevelInfo;
class LightAnimation;
class MathRandom;
class TurnState;

/// The state of the level in play, which the context holds (`context().level()`). `Context::beginLevel` and
/// `Context::endLevel` make it afresh, so that nothing of one level reaches the next. A plain record: it makes no
/// object of its own until it is asked for its random. The level's screen begins one as its view is built and ends it
/// as it leaves.
class LevelSession {
public:
    /// Empty outside a level.
    Ref<FieldMobile> field;
    /// The level screen's view.
    Ref<DisplayObjectContainer> globalLayerMobile;
    /// The garlands of lights around the field and its decorations (`LightAnimation::ofLevel`).
    Ref<LightAnimation> lights;
    /// The sequence of winning or losing has begun.
    bool endGameInitialized = false;
    /// The goals banner has closed.
    bool initialized = false;
    /// A colour bomb's blast is running.
    bool bombBlowing = false;
    /// Moves the level's movable markers together (`BlockerMovableMarkerManager::ofLevel`), made by the first of them.
    Ref<BlockerMovableMarkerManager> markerManager;
    /// The board's turn: its state and the chips that are moving (`TurnState::ofLevel`), made as it is first asked.
    std::shared_ptr<TurnState> turn;
    /// The board's records, cell by cell (`BoardRecords::ofLevel`), made as they are first asked; a field takes a
    /// share as it is built.
    std::shared_ptr<BoardRecords> board;

    /// Draws the starting colours; each field replaces it.
    const Ref<MathRandom>& rand();
    void setRand(Ref<MathRandom> generator) { _rand = std::move(generator); }

    /// The level's one record of the kind, made when first asked: what a folder keeps for the level in play, which
    /// the next level begins without.
    template <class Record>
    Record& one() {
        std::shared_ptr<void>& held = _records[&KindMark<Record>::mark];
        if (!held) {
            held = std::make_shared<Record>();
        }
        return *static_cast<Record*>(held.get());
    }

private:
    /// A record's kind, told apart as the context tells its parts' kinds apart.
    template <class Record>
    struct KindMark {
        static constexpr char mark = 0;
    };

    Ref<MathRandom> _rand;
    std::map<const void*, std::shared_ptr<void>> _records;
};

/// What outlives a level and its screens: the level the player stands at, the realm it belongs to, and the flags that
/// the map, the start dialog and the level hand each other.
struct PlayFlags {
    /// The level that is being prepared or played, and on a map the one that the player stands at.
    Ref<LevelInfo> currentLevel;
    /// Set these two through `Realms`, which validates them.
    std::string realm = "Lobby";
    /// The background episode whose level is being played; empty when there is none.
    std::string realmBackground;
    /// The level just won had not been won before.
    bool isNewLevelComplete = false;
    /// Set as the level's screen leaves after a win: the next map that is activated walks the player on.
    bool forceMoveAvatar = false;
    bool isBonusLevel = false;
    bool isOptionalLevel = false;
    /// The game that start-up began by itself is running.
    bool isFirstPlay = false;
    /// The installation's very first game has not been counted yet.
    bool isUnicCondition = false;
    bool firstLevelFailed = true;
    /// Today's free spin has been used.
    bool isFreeBonusUsed = false;
    /// What the start dialog took to weaken the level's boss, or 0; the level's start reads it and puts it back to 0.
    int levelEasingBoughtPrice = 0;
    /// The start dialog's choice of boosters, whatever the level.
    std::vector<int> chosenBoosters;

    /// The background realm if there is one, else the realm.
    const std::string& effectiveRealm() const { return realmBackground.empty() ? realm : realmBackground; }
    /// The boosters chosen in the start dialog, which the field puts on the board and the goals count; a bonus level
    /// takes none of them.
    std::vector<int> startBoosters() const { return isBonusLevel ? std::vector<int>() : chosenBoosters; }
    /// The current level's key in its realm, such as "Lobby12"; none without a current level.
    std::optional<std::string> realmLevelKey() const;
    /// The key of a realm's level, such as "Lobby12".
    static std::string levelKey(std::string_view realm, int levelId);
};

} // namespace skyrowan
