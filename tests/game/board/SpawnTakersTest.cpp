#include "game/board/SpawnTakers.h"

#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/board/Spawns.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace skyrowan {
namespace {

using testing::ElementsAre;

/// Which kinds were asked, in order.
std::vector<std::string> asked;

// Notes the call before deciding, so a refusal shows in the list too.
void candy(Chip& spawned, std::string_view code) {
    asked.emplace_back("candy");
    if (code == "5" && Spawns::isPlaceholder(&spawned)) {
        spawned.type = ChipKinds::MARKED_CANDY;
    }
}

void bomb(Chip& spawned, std::string_view) {
    asked.emplace_back("bomb");
    // Without this check the bomb would overwrite the candy, as it is asked even when the candy
    // has taken the chip.
    if (Spawns::isPlaceholder(&spawned)) {
        spawned.type = ChipKinds::TIMEBOMB;
    }
}

Chip placeholder() {
    return Chip{.colorId = 2, .type = std::string(ChipKinds::SIMPLE)};
}

TEST(SpawnTakersTest, TheKindsAreAskedInTheOrderThatTheyJoinedAndTheFirstThatTakesTheChipHasIt) {
    SpawnTakers takers;
    takers.join(&candy);
    takers.join(&bomb);
    takers.join(&candy);
    Chip chip = placeholder();
    asked.clear();
    takers.offer(chip, "5");
    EXPECT_THAT(asked, ElementsAre("candy", "bomb")) << "a kind that joins twice is asked once";
    EXPECT_EQ(chip.type, ChipKinds::MARKED_CANDY);

    chip = placeholder();
    takers.offer(chip, "1");
    EXPECT_EQ(chip.type, ChipKinds::TIMEBOMB) << "the candy comes only out of its own spawn points";

    // Joining again while still in the list keeps the old place; only leaving first moves a kind
    // to the end.
    takers.leave(&candy);
    takers.join(&candy);
    chip = placeholder();
    asked.clear();
    takers.offer(chip, "5");
    EXPECT_THAT(asked, ElementsAre("bomb", "candy")) << "one that joins again comes last";
    EXPECT_EQ(chip.type, ChipKinds::TIMEBOMB);

    takers.leave(&bomb);
    takers.leave(&candy);
    chip = placeholder();
    asked.clear();
    takers.offer(chip, "5");
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(chip.type, ChipKinds::SIMPLE);
}

} // namespace
} // namespace skyrowan
