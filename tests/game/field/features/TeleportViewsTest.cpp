/*
 * Places two teleport ends and two teleport points on a small board, lets it settle for two steps,
 * then measures the chip view inside each. The bounds are taken in the frame of the end or point
 * itself, so they show whether the view fits its holder wherever the cell lies on the board.
 */
#include "game/field/chips/SpecialsField.h"
#include "game/field/effects/GameChipView.h"
#include "game/field/features/TeleportPoint.h"

namespace skyrowan {
namespace {

using testing::SizeIs;

class TeleportViews : public SpecialsField {
protected:
    // Gives the first child that is a GameChipView, or null when there is none, which the callers
    // assert on before they measure.
    static const DisplayObject* viewOf(const DisplayObjectContainer& end) {
        const auto& children = end.children();
        const auto found = std::ranges::find_if(children, [](const auto& child) { return is<GameChipView>(child); });
        return found == children.end() ? nullptr : found->get();
    }
};

TEST_F(TeleportViews, RestInTheirDecorationViewsAndPointsKeepToTheirCells) {
    startWith({{{0, 6}, "1,G"}, {{7, 2}, "2,g"}, {{3, 3}, "3,prt"}, {{5, 3}, "4,prt"}});
    step(2);
    for (const char* letter : {"G", "g"}) {
        const auto& end = field->teleports.at(letter);
        const auto* view = viewOf(*end);
        ASSERT_TRUE(view) << letter;
        // Drawn as the bone animation would be, whose skeleton's box is 100 wide.
        EXPECT_NEAR(view->getBounds(end).width, 100, 1e-6) << letter;
    }
    ASSERT_THAT(field->teleportPoints, SizeIs(2));
    for (const auto& point : field->teleportPoints) {
        const auto* view = viewOf(*point);
        ASSERT_TRUE(view);
        const Rectangle bounds = view->getBounds(point);
        EXPECT_GT(bounds.width, CELL / 2);
        EXPECT_TRUE(bounds.x >= 0 && bounds.y >= 0 && bounds.right() <= CELL && bounds.bottom() <= CELL);
    }
}

} // namespace
} // namespace skyrowan
