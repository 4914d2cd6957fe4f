#pragma once

#include "engine/core/Value.h"
#include "game/records/levelfiles/Grid.h"

#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace skyrowan {

class BallMobile;

/// Steers each new chip's colour away from completing a line or, on the moves that the level's "a" names, into it.
///
/// A chip that has landed may still slide past holes and blockers to where its colour completes a line, and a spawn
/// point whose neighbours leave a single colour would send that colour there for ever. So when the field completes one
/// line in one colour by itself for the third time before it comes to rest, the spawn points whose chips took part
/// give that colour no more until the rest, even where every other colour completes a line where they land. With every
/// colour that can come barred at a spawn point, its neighbours choose again and may leave it a single colour, whose
/// chips go on to complete the same line; so each time a line comes again there, the point's next chip takes a plain
/// draw if only one colour completes no line where it lands.
class AutomatchChecker : public Object {
public:
    /// The same line completed by the field this often before a rest bars its colour at the spawn points in it.
    static constexpr int REPEATS_OF_A_LINE = 3;

    /// Counts the moves made from here.
    void initialize();
    void setSettings(const Value& block);

    /// The colour for a chip that lands there, given the colours that the field will then hold.
    /// `entry` is the cell through which the chip comes in from its spawn point.
    int tryFixAutomatch(GridPoint position, const Grid<int>& colors, std::optional<GridPoint> entry = {});
    /// Completes a line only when the weights leave no other way.
    int tryCreateNotAutomatchColor(GridPoint position, const Grid<int>& colors) const;

    /// Notes the lines that the field made by itself, not by a swap.
    void noteAutomaticLines(const std::vector<std::vector<Ref<BallMobile>>>& lines);
    /// The field has come to rest: every line counts afresh.
    void forgetLines();
    bool isBarred(GridPoint entry, int color) const;

private:
    using Cell = std::pair<int, int>;

    bool isNeedAutomatch();
    /// Another colour than a barred one, one that avoids a line if it can.
    int avoidBarredColor(int color, GridPoint position, const Grid<int>& colors, GridPoint entry) const;
    int tryCreateAutomatchColor(GridPoint position, const Grid<int>& colors);
    int drawEnabledColor() const;
    /// Whether every other colour that can come completes a line there.
    static bool isAloneWithoutLine(int color, GridPoint position, const Grid<int>& colors);

    int _startStep = 0;
    int _timeOut = 0;
    /// What is left of the level's budget.
    int _maxCount = 0;
    int _massCount = 0;
    int _countAfterEndGame = 0;
    std::vector<int> _enableColors;

    int _startUserSteps = 0;
    int _currentStep = -1;
    /// Made and allowed on this step.
    int _currentCount = 0;
    int _currentMassCount = 0;

    /// How often each line, by its colour and cells, was completed by the field since its last rest.
    std::map<std::pair<int, std::vector<Cell>>, int> _lineRepeats;
    /// The colours barred until the rest, by the entry cell of the spawn point.
    std::map<Cell, std::set<int>> _barredColors;
    /// The entry cells whose next chip takes a plain draw.
    std::set<Cell> _loosened;
};

} // namespace skyrowan
