/*
 * Cuts one piece out of a plain picture and checks what its view then holds: a single baked image,
 * the shadow and selection filters on it, and the rectangles used as colliders. The fixture
 * registers flat colour textures under the names of the shapes, so only their sizes matter to the
 * results. The collider test skips the cut and gives the view a bare quad instead, which keeps the
 * fractions easy to follow.
 */
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/filters/Filter.h"
#include "engine/render/Texture.h"
#include "game/puzzle/JPPiece.h"
#include "game/puzzle/JPPieceView.h"
#include "game/puzzle/JPPiecesGroup.h"
#include "game/puzzle/template/JPTemplate.h"
#include "game/puzzle/template/JPTemplateView.h"
#include "game/shell/DisplayManager.h"
#include "support/Harness.h"

namespace skyrowan {
namespace {

/// Shapes of a cell of 100 whose tab reaches 30 beyond it, and a picture of 300 by 300 to cut three by three.
class JigsawPieceViewTest : public HarnessTest {
protected:
    JigsawPieceViewTest() : HarnessTest({.boot = Boot::Nothing, .host = {.width = 720, .height = 1280}}) {
        DisplayManager::init({});
        step();
        DisplayManager::addTexture("part_x", Texture::fromColor(100, 100));
        // Form 0 is 80 deep and forms 1 and 2 are 50; the difference of 30 is how far the tab
        // stands out of the cell.
        DisplayManager::addTexture("part_0", Texture::fromColor(100, 80));
        DisplayManager::addTexture("part_1", Texture::fromColor(100, 50));
        DisplayManager::addTexture("part_2", Texture::fromColor(100, 50));
        for (const char* form : {"0", "1", "2"}) {
            for (const char* side : {"t", "r", "b", "l"}) {
                DisplayManager::addTexture(fmt::format("decorations_{}_{}", form, side),
                                           Texture::fromColor(100, *form == '0' ? 80 : 50));
            }
        }
        _picture = make<Image>(Texture::fromColor(300, 300));
    }

    /// The piece at row 1, column 0 of the picture, with a tab on top and a slot on the right.
    Ref<JPPiece> cutPiece() {
        JPPieceData data(1, -1, 0, 0);
        data.row = 1;
        data.column = 0;
        data.id = 3;
        const auto piece = make<JPPiece>(data);
        // The template repeats the four sides given in the piece's data. It is set up and sized
        // before the cut, and the view keeps its baked image after the template is disposed.
        const auto shape = make<JPTemplate>(1, -1, 0, 0);
        shape->setup();
        shape->updateSize(100, 100);
        piece->cut(shape.get(), _picture.get(), 100, 100);
        shape->dispose();
        root().addChild(piece->view());
        return piece;
    }

    Ref<Image> _picture;
};

TEST_F(JigsawPieceViewTest, ACutPieceIsOneImageWhoseCellStartsAtTheViewsOrigin) {
    const Ref<JPPiece> piece = cutPiece();
    JPPieceView& view = *piece->view();
    ASSERT_EQ(view.numChildren(), 1);
    ASSERT_TRUE(view.bakedImage());
    EXPECT_DOUBLE_EQ(view.width(), 100);
    EXPECT_DOUBLE_EQ(view.height(), 100);
    // The top tab reaches 30 above the cell; the flat left side ends at it.
    EXPECT_DOUBLE_EQ(view.bakedImage()->x(), 0);
    EXPECT_DOUBLE_EQ(view.bakedImage()->y(), -30);
    EXPECT_DOUBLE_EQ(view.bakedImage()->height(), 130);
    // The host reports a hardware renderer: the piece has its shadow, and its selection a glow that pulses.
    const Ref<Filter> shadow = view.bakedImage()->filter();
    ASSERT_TRUE(shadow);
    view.setSelected(true);
    // Selecting twice must not store the glow as the filter to go back to: the very same shadow is
    // expected once the selection ends.
    view.setSelected(true);
    EXPECT_TRUE(view.isPulsing());
    EXPECT_NE(view.bakedImage()->filter(), shadow);
    wait(2);
    EXPECT_TRUE(view.isPulsing()) << "the pulse goes on from leg to leg";
    view.setSelected(false);
    EXPECT_FALSE(view.isPulsing());
    EXPECT_EQ(view.bakedImage()->filter(), shadow);
    // Selected again so that dispose meets a running pulse.
    view.setSelected(true);
    view.dispose();
    EXPECT_FALSE(view.isPulsing()) << "a disposed piece stops its pulse";
    EXPECT_EQ(view.numChildren(), 0);
}

TEST_F(JigsawPieceViewTest, TheCollidersLieAlongEachSideAndInTheMiddleOfWhatThePieceCovers) {
    const auto piece = make<JPPiece>(JPPieceData(0, 0, 0, 0));
    JPPieceView& view = *piece->view();
    root().addChild(&view);
    view.moveTo(100, 200);
    view.addChild(make<Quad>(80, 60));
    const auto expectRectangle = [](const Rectangle& found, Rectangle expected, const char* which) {
        EXPECT_NEAR(found.x, expected.x, 1e-9) << which;
        EXPECT_NEAR(found.y, expected.y, 1e-9) << which;
        EXPECT_NEAR(found.width, expected.width, 1e-9) << which;
        EXPECT_NEAR(found.height, expected.height, 1e-9) << which;
    };
    // A collider is 0.15 of the covered size: 0.15 × 80 = 12 wide and 0.15 × 60 = 9 high. The
    // centre one starts at 100 + (80 - 12) / 2 = 134 and 200 + (60 - 9) / 2 = 225.5. The right one
    // starts at 100 + 80 - 12 = 168, one collider's height below the top.
    expectRectangle(view.centerCollider(), {134, 225.5, 12, 9}, "centre");
    expectRectangle(view.topCollider(), {112, 200, 12, 9}, "top");
    expectRectangle(view.rightCollider(), {168, 209, 12, 9}, "right");
    expectRectangle(view.bottomCollider(), {112, 251, 12, 9}, "bottom");
    expectRectangle(view.leftCollider(), {100, 209, 12, 9}, "left");
}

} // namespace
} // namespace skyrowan
