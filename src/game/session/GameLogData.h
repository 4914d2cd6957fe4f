#pragma once

#include "engine/core/Ref.h"
#include "foundation/records/Record.h"

#include <optional>
#include <string>

namespace skyrowan {

/// What was left of the goals when a level was lost.
class UnclosedTasksData : public Record<UnclosedTasksData> {
public:
    static void describe(Members<UnclosedTasksData>& members);

    int getTotalTasks() const { return d + i + e; }
    void reset() { d = i = e = 0; }

    /// Drop items.
    int d = 0;
    /// Glass and blockers.
    int i = 0;
    /// The boss's conditions and chip colours.
    int e = 0;
};

/// How one level was played; its fields are named as they travel. The context keeps one, which serves all levels.
class GameLogData : public Record<GameLogData> {
public:
    static constexpr const char* LOOSE_REASON_WIN = "f";
    static constexpr const char* LOOSE_REASON_NO_MOVES = "m";
    static constexpr const char* LOOSE_REASON_TIMEBOMB = "b";
    static constexpr const char* LOOSE_REASON_USER_EXIT = "e";
    static constexpr const char* LOOSE_REASON_NO_MATCHES = "n";
    static constexpr const char* LEVEL_TYPE_DEFAULT = "normal";
    static constexpr const char* LEVEL_TYPE_EASY = "easy";

    static void describe(Members<GameLogData>& members);

    void reset();
    /// Never none.
    const Ref<UnclosedTasksData>& tL() const;
    void setTL(Ref<UnclosedTasksData> tasks) { _tL = std::move(tasks); }
    std::string toString() const;

    /// Seconds played.
    int d = 0;
    /// The score.
    int s = 0;
    /// Moves left at the loss, or when the win began.
    int m = 0;
    /// Special chips that a swap set off, and that anything else did.
    int uB = 0;
    int aUB = 0;
    /// Special chips that a swap made, and that anything else did.
    int cB = 0;
    int aCB = 0;
    /// Play-ons.
    int nP = 0;
    /// Lines found after a swap, and in cascades.
    int mM = 0;
    int aM = 0;
    /// Coins bought, and coins spent.
    int cBo = 0;
    int cS = 0;
    /// Boosters bought in the level, chosen before it, and used by hand.
    int bB = 0;
    int sB = 0;
    int pB = 0;
    /// The level and its type.
    int l = 1;
    std::string lT = LEVEL_TYPE_DEFAULT;
    /// How the level ended.
    std::string r = LOOSE_REASON_WIN;
    /// What was paid to ease the level.
    int f = 0;

private:
    mutable Ref<UnclosedTasksData> _tL;
};

/// Turns a play log into JSON text and back.
class GameLogParser {
public:
    GameLogParser() = delete;

    static std::optional<std::string> stringFromLog(const GameLogData* log);
    /// None for an empty text; throws for one that is not JSON.
    static Ref<GameLogData> logFromString(std::string_view text);
};

} // namespace skyrowan
