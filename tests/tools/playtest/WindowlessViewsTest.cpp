#include "engine/core/Counted.h"
#include "game/level/PlainLevel.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

#include <map>
#include <string>

namespace skyrowan {
namespace {

using Counts = std::map<std::string, std::size_t>;

/// Of the classes named, how many more live than before.
Counts madeSince(const Counts& before, const Counts& named) {
    Counts made;
    for (const auto& [name, count] : Counted::liveCountByClass()) {
        const auto was = before.find(name);
        const std::size_t more = count - (was == before.end() ? 0 : was->second);
        if (named.contains(name) && more > 0) {
            made[name] = more;
        }
    }
    return made;
}

/// The views of the board's classes that a play of a square of 9 by 9 plain balls has made by its first turn.
Counts boardViewsAtFirstTurn(bool unseen) {
    const Counts named{{"FieldMobile", 1},        {"CellMobile", 1}, {"BallMobile", 1},
                       {"CreationCellMobile", 1}, {"FieldFrame", 1}, {"FieldFrameSegment", 1}};
    Harness game({.boot = Boot::Nothing, .unseen = unseen});
    const Counts before = Counted::liveCountByClass();
    game.launchIntoLevel(50, plainLevel(50));
    EXPECT_TRUE(game.awaitTurn());
    return madeSince(before, named);
}

// What a windowless play still builds of the board, where the model alone would build none: the field, a view for
// each cell and for each ball on it, and one for each spawn point of its top row. The frame about the field, which
// only shows, is left out; a window shows it, its 108 segments along the square's outline.
// A step that spares a kind of view in windowless play takes it out of this count.
TEST(WindowlessViewsTest, AnUnseenPlayBuildsOnlyTheViewsThatHoldARule) {
    EXPECT_EQ(boardViewsAtFirstTurn(true),
              (Counts{{"FieldMobile", 1}, {"CellMobile", 81}, {"BallMobile", 81}, {"CreationCellMobile", 9}}));
    EXPECT_EQ(boardViewsAtFirstTurn(false), (Counts{{"FieldMobile", 1},
                                                    {"CellMobile", 81},
                                                    {"BallMobile", 81},
                                                    {"CreationCellMobile", 9},
                                                    {"FieldFrame", 1},
                                                    {"FieldFrameSegment", 108}}));
}

} // namespace
} // namespace skyrowan
