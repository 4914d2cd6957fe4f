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

// What a windowless play still builds of the board, where the model alone would build none: the field, a view for
// each cell and for each ball on it, one for each spawn point, and the segments of the frame about the field.
// A step that spares a kind of view in windowless play takes it out of this count.
TEST(WindowlessViewsTest, AnUnseenPlayStillBuildsEveryViewOfTheBoard) {
    // A square of 9 by 9 plain balls at its first turn: its cells, the balls on them, the spawn points of its top row
    // and the frame's segments.
    const Counts boardViews{{"FieldMobile", 1},        {"CellMobile", 81}, {"BallMobile", 81},
                            {"CreationCellMobile", 9}, {"FieldFrame", 1},  {"FieldFrameSegment", 108}};
    Harness game({.boot = Boot::Nothing, .unseen = true});
    const Counts before = Counted::liveCountByClass();
    game.launchIntoLevel(50, plainLevel(50));
    ASSERT_TRUE(game.awaitTurn());
    EXPECT_EQ(madeSince(before, boardViews), boardViews);
}

} // namespace
} // namespace skyrowan
