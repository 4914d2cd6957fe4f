#pragma once

#include "engine/core/Value.h"
#include "game/board/BoosterStrikes.h"
#include "game/records/levelfiles/Grid.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace skyrowan {

struct Cell;
struct Chip;

/// Where the chips that a helper makes land, drawn on the records: where their blast covers the most of what the
/// level's target weights ask for, or on a random free ball.
class HelperTargets {
public:
    /// The records on each cell, and the cells of the map's hidden objects.
    struct Board {
        const Grid<Chip*>& balls;
        const Grid<Chip*>& blockers;
        const Grid<Chip*>& glasses;
        const Grid<Chip*>& markers;
        const Grid<const Cell*>& cells;
        const std::vector<GridPoint>& hiddenObjects;
    };

    /// A chip aimed at: the ball (`BoosterStrikes::BALL`) or the blocker on the cell where it was found.
    struct Target {
        GridPoint cell;
        BoosterStrikes::On on = BoosterStrikes::BALL;

        bool operator==(const Target&) const = default;
    };

    /// Draws one key of the target weights, by their weights.
    using KindDraw = std::function<std::string()>;

    /// `ballsCount` is the level's number of colours, `chargeColour` the colour that charges the helper.
    HelperTargets(Value targetProbability, int chargeColour, int ballsCount, KindDraw drawKind);

    /// A target for each of the chip types in turn, at most one each and never one chip twice; fewer when the board
    /// offers fewer. With `needSimple` only plain balls are kept, and two striped chips of a direction never share a
    /// line. Each draw takes a kind of the weights (none without weights) and then a chip of it, on the cell whose
    /// blast covers most of it for a type with an area; else a free ball, for a colour bomb one of a colour that
    /// neither charges the helper nor was drawn.
    std::vector<Target> draw(const Board& board, const std::vector<std::string>& types, bool needBlockers,
                             bool needSimple) const;

private:
    enum class Category { Balls, Glass, DropPath, Hidden, Blockers };
    struct Found {
        const Chip* chip = nullptr;
        Target target;
    };
    using Candidates = std::vector<Found>;
    struct Search;

    static Category categoryOf(std::string_view kind, bool needBlockers);
    Found drawOne(const std::string& type, Search& search) const;
    Found drawAmong(const std::string& kind, Search& search) const;
    Found drawBestCell(const std::string& type, const std::string& kind, Search& search) const;
    Found drawFallback(const std::string& type, Search& search) const;
    bool canStillDraw(const std::string& type, Search& search) const;
    Candidates candidatesOf(const Board& board, const std::string& kind, bool needBlockers) const;
    int countUnder(const Board& board, const std::vector<GridPoint>& cells, const std::string& kind,
                   bool needBlockers) const;

    /// The chips of `kind` on `grid`, each aimed at as what `on` strikes on its cell.
    static Candidates ofKind(const Grid<Chip*>& grid, std::string_view kind, BoosterStrikes::On on);
    static Candidates ballsOnGlassOfKind(const Board& board, std::string_view kind);
    static Candidates onDropPaths(const Board& board);
    static Candidates onHiddenObjects(const Board& board);

    Value _targetProbability;
    int _chargeColour = 0;
    int _ballsCount = 0;
    KindDraw _drawKind;
};

} // namespace skyrowan
