/*
 * Sends chips over an event bus and through Value and back, checking that what arrives holds the
 * fields the chip had at that moment. The chips' own ids are checked beside this: they rise with
 * each call, and neither drawing them nor dispatching a chip moves the ObjectIds count.
 */
#include "game/board/Chip.h"

#include "engine/core/EventDispatcher.h"
#include "engine/core/ObjectIds.h"
#include "game/session/Context.h"

#include <gmock/gmock.h>

#include <memory>
#include <vector>

namespace skyrowan {
namespace {

TEST(ChipOnTheBus, AListenerHearsTheRecordAsItStoodWhenToldAndNoObjectIdIsTaken) {
    EventDispatcher bus;
    std::vector<Chip> heard;
    bus.addEventListener(Chip::DESTROYED, callback([&heard](const Chip& chip) { heard.push_back(chip); }));
    Chip chip{.position = {3, 4}, .colorId = 2, .type = "BallMobile::WRAPPED"};
    chip.allowedSwitches = {"left"};

    // Read once the listener and the chip exist, so only the two dispatches lie between this
    // reading and the later one.
    const ObjectId before = ObjectIds::last();
    bus.dispatch(Chip::DESTROYED, chip);
    // The listener stores a copy at each call, so this change shows in the second record heard and
    // leaves the first as it was.
    chip.destroyed = true;
    bus.dispatch(Chip::DESTROYED, chip);

    EXPECT_EQ(ObjectIds::last(), before);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].position, (GridPoint{3, 4}));
    EXPECT_EQ(heard[0].colorId, 2);
    EXPECT_EQ(heard[0].type, "BallMobile::WRAPPED");
    EXPECT_THAT(heard[0].allowedSwitches, testing::ElementsAre("left"));
    EXPECT_FALSE(heard[0].destroyed);
    EXPECT_TRUE(heard[1].destroyed);
}

TEST(ChipIds, EachChipOfAGameIsNamedAfterTheOneBeforeAndTakesNoObjectId) {
    const auto game = std::make_shared<Context>();
    const Context::Use use{game};
    const ObjectId before = ObjectIds::last();
    const Chip::Id first = Chip::newId();
    const Chip::Id second = Chip::newId();
    EXPECT_GT(first, 0u);
    EXPECT_GT(second, first);
    EXPECT_EQ(ObjectIds::last(), before);
    // A record that no chip holds is named by none, and a copy keeps its chip's name.
    const Chip chip{.chipId = second};
    EXPECT_EQ(Chip{}.chipId, 0u);
    EXPECT_EQ(Chip::fromValue(chip.toValue()).chipId, second);
}

TEST(ChipOnTheBus, AValueThatCarriesNoRecordGivesADefaultOne) {
    // A plain number holds no chip, and the conversion still returns a usable record.
    const Chip none = Chip::fromValue(Value(3));
    EXPECT_EQ(none.colorId, Chip::DEFAULT_COLOR_ID);
    EXPECT_TRUE(none.type.empty());
}

} // namespace
} // namespace skyrowan
