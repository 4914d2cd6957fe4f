#pragma once

#include <limits>
#include <string_view>
#include <vector>

namespace skyrowan {

struct Chip;

/// When a kind that comes out of spawn points (crawlers, marked candy, time bombs, licorice, line destroyers) takes
/// the place of a chip just spawned, counted on a plain record: every so many spent moves, while fewer than its most
/// stand on the board, the next plain ball that a spawn point makes becomes one of the kind. The kinds' views show
/// the chip that the record names. The kinds that the level's settings supply (licorice of each number of layers and
/// line destroyers) are counted together for the level, with how many of each stand on the board (`ofLevel`).
class Spawns {
public:
    /// For a kind whose count tells none of its chips apart; a licorice's count tells its layers.
    static constexpr int ANY_LAYERS = std::numeric_limits<int>::min();

    /// What a kind has left to give.
    struct Supply {
        /// Spent moves between two of the kind.
        int every = 0;
        /// The most of the kind on the board for one to come.
        int most = 0;
        /// Moves until the next may come; it may at 0 or below.
        int wait = 0;
    };

    /// A kind that the level's settings supply: its chip type and, for a licorice, its layers.
    struct Kind {
        std::string_view type;
        int layers = ANY_LAYERS;
    };

    /// A chip just spawned that a kind may take: a plain ball, not destroyed.
    static bool isPlaceholder(const Chip* chip);
    /// The kind may give one now, with `live` of it on the board.
    static bool isDue(const Supply& supply, int live);
    /// The placeholder becomes a chip of that kind, and the kind waits its moves again.
    static void take(Supply& supply, Chip& placeholder, std::string_view type);
    /// A move has been spent.
    static void moveSpent(Supply& supply) noexcept { --supply.wait; }

    /// The level's supplied kinds, in the level's session; none outside a level.
    static Spawns& ofLevel();

    /// The level supplies no kind, and nothing is counted.
    void clear() { _supplied.clear(); }
    /// The level supplies the kind, none of which stands on the board yet.
    void supply(Kind kind, Supply supply) { _supplied.push_back({kind, supply}); }
    /// A chip of a supplied kind counts among those on the board from when it is made until it goes, under its kind
    /// as its record tells it then, and leaves the count once: a line destroyer as it fires, before it goes, and a
    /// licorice that loses a layer leaves as one of more layers and joins again as one of fewer.
    void joins(Chip& chip);
    void leaves(Chip& chip);
    /// How many of the kind stand on the board, as they counted themselves in and out.
    int live(Kind kind) const;
    /// A move has been spent, and every kind waits a move less.
    void movesSpent();
    /// The first supplied kind that may give one now takes the chip just spawned, unless the level is ending or
    /// another kind took it first.
    void offer(Chip& spawned);

private:
    struct Supplied {
        Kind kind;
        Supply left;
        int live = 0;
    };

    void count(const Chip& chip, int change);

    std::vector<Supplied> _supplied;
};

} // namespace skyrowan
