/*
 * Checks how a jigsaw picture is cut: the edge forms of the pieces, the lookup of a level's
 * picture in the display configuration, and the mask built for a set of four edges. An edge is a
 * number, 0 for a flat side, 1 for a tab and -1 for a slot, so two touching sides add up to 0. The
 * edge tests call the puzzle classes directly, while the template tests run in the harness with
 * plain textures of known size, from which the expected measures can be worked out by hand.
 */
#include "engine/core/Json.h"
#include "engine/render/Texture.h"
#include "foundation/config/Config.h"
#include "game/jigsaw/JigsawFixture.h"
#include "game/puzzle/JPManager.h"
#include "game/puzzle/template/JPTemplate.h"
#include "game/puzzle/template/JPTemplateBuilder.h"
#include "game/puzzle/template/JPTemplatePool.h"
#include "game/puzzle/template/JPTemplateView.h"
#include "game/records/jigsaw/JPLevelSettings.h"
#include "game/records/jigsaw/JPPictureSettings.h"
#include "game/records/jigsaw/JPPicturesManager.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "support/Harness.h"

namespace skyrowan {
namespace {

TEST(JigsawEdgesTest, TouchingSidesInterlockAndTheBorderIsFlat) {
    const std::pair<int, int> sizes[] = {{1, 1}, {1, 4}, {4, 1}, {3, 3}, {6, 5}, {7, 6}};
    for (const auto& [rows, columns] : sizes) {
        SCOPED_TRACE(std::to_string(rows) + " x " + std::to_string(columns));
        // Enough cuts that a side stuck on one form would show.
        for (int round = 0; round < 20; ++round) {
            const auto field = context().one<JPManager>().generateFieldData(rows, columns);
            ASSERT_EQ(field.size(), static_cast<std::size_t>(rows));
            for (int row = 0; row < rows; ++row) {
                ASSERT_EQ(field[row].size(), static_cast<std::size_t>(columns));
                for (int column = 0; column < columns; ++column) {
                    const JPPieceData& piece = field[row][column];
                    EXPECT_EQ(piece.row, row);
                    EXPECT_EQ(piece.column, column);
                    // Ids count along the rows: in a 3 x 3 field the piece in row 1, column 2 gets
                    // 1 * 3 + 2 = 5, as checked after the loops.
                    EXPECT_EQ(piece.id, row * columns + column);
                    // Comparing two conditions tests both directions: a side on the border must be
                    // flat, and an inner side must not be.
                    EXPECT_EQ(piece.topEdge == 0, row == 0);
                    EXPECT_EQ(piece.bottomEdge == 0, row == rows - 1);
                    EXPECT_EQ(piece.leftEdge == 0, column == 0);
                    EXPECT_EQ(piece.rightEdge == 0, column == columns - 1);
                    // Looking only to the left and upwards meets each shared side once. The first
                    // column and the first row have no such neighbour, and reading one would index
                    // out of range.
                    if (column > 0) {
                        EXPECT_EQ(piece.leftEdge, -field[row][column - 1].rightEdge);
                    }
                    if (row > 0) {
                        EXPECT_EQ(piece.topEdge, -field[row - 1][column].bottomEdge);
                    }
                }
            }
        }
    }
    EXPECT_EQ(context().one<JPManager>().generateFieldData(3, 3)[1][2].id, 5);
    // A count of zero or below gives an empty field, not a field of empty rows.
    EXPECT_TRUE(context().one<JPManager>().generateFieldData(0, 3).empty());
    EXPECT_TRUE(context().one<JPManager>().generateFieldData(3, -1).empty());
}

TEST(JigsawEdgesTest, BothFormsAreDrawnAndInvertedAndTheUniqueIdIsShifted) {
    int mountains = 0;
    for (int round = 0; round < 200; ++round) {
        const int form = JPTemplateBuilder::getRandomEdgeForm();
        ASSERT_TRUE(form == 1 || form == -1);
        mountains += form == 1;
    }
    // Of 200 draws about 100 should be 1. The standard deviation is about 7, so limits 50 away
    // hardly ever fail a fair draw but do catch a form that is stuck.
    EXPECT_GT(mountains, 50);
    EXPECT_LT(mountains, 150);
    // The pair {7, 0} covers a number that is no edge form: it inverts to a flat side.
    const std::pair<int, int> inverses[] = {{1, -1}, {-1, 1}, {0, 0}, {7, 0}};
    for (const auto& [form, inverse] : inverses) {
        EXPECT_EQ(JPTemplateBuilder::invertEdgeForm(form), inverse) << form;
    }
    EXPECT_EQ(JPManager::getUniqueLevelId(12), 5012);
}

TEST(JigsawEdgesTest, APictureIsLookedUpOnceTheDisplayConfigurationHasIt) {
    JPPicturesManager pictures;
    setDisplayConfig(Json::parse("{}"));
    auto settings = make<JPLevelSettings>(Json::parse(R"({"r": 3, "c": 4, "pic": "episode_2"})"));
    EXPECT_EQ(settings->rows, 3);
    EXPECT_EQ(settings->columns, 4);
    // This miss must not be remembered, because the same settings object and manager have to find
    // the picture once the configuration is replaced below.
    EXPECT_FALSE(settings->getPictureSettings(pictures)) << "not loaded yet";
    EXPECT_FALSE(settings->isPlayable(pictures));

    setDisplayConfig(Json::parse(R"({"JigsawPicturesMap": {
        "episode_2": {"atlasName": "jigsawPictures", "textureName": "picture_episode_2"}}})"));
    const auto found = settings->getPictureSettings(pictures);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->atlasName, "jigsawPictures");
    EXPECT_EQ(found->textureName, "picture_episode_2");
    EXPECT_TRUE(found->key.empty());
    // Compares addresses, not contents: the second lookup must hand back the very same object.
    EXPECT_EQ(settings->getPictureSettings(pictures).get(), found.get()) << "kept";
    EXPECT_TRUE(settings->isPlayable(pictures));

    // One block for each reason to refuse: an unknown picture, zero rows, a negative column count
    // and no picture at all.
    const char* unplayable[] = {R"({"r": 3, "c": 3, "pic": "nowhere"})", R"({"r": 0, "c": 3, "pic": "episode_2"})",
                                R"({"r": 3, "c": -2, "pic": "episode_2"})", R"({"r": 3, "c": 3})"};
    for (const char* block : unplayable) {
        EXPECT_FALSE(make<JPLevelSettings>(Json::parse(block))->isPlayable(pictures)) << block;
    }
}

class JigsawTemplateTest : public HarnessTest {
protected:
    JigsawTemplateTest() : HarnessTest({.boot = Boot::Nothing, .host = {.width = 720, .height = 1280}}) {
        DisplayManager::init({});
        step();
        // A cell of 100; a tab reaches 30 beyond it, slots and flat sides end at it.
        DisplayManager::addTexture("part_x", Texture::fromColor(100, 100));
        DisplayManager::addTexture("part_0", Texture::fromColor(40, 80));
        DisplayManager::addTexture("part_1", Texture::fromColor(40, 50));
        DisplayManager::addTexture("part_2", Texture::fromColor(100, 50));
    }
};

TEST_F(JigsawTemplateTest, ATemplateReachesOutWhereItHasTabsAndFitsItsCell) {
    JPTemplateBuilder& builder = context().one<JPManager>().templateBuilder();
    // 2 is not an edge form, so no template comes back.
    EXPECT_FALSE(builder.getTemplate(2, 0, 0, 0));

    // The edges go top, right, bottom, left. The tabs at the top and left reach out by 30, while
    // the slot at the right and the flat bottom add nothing, so the mask measures 100 + 30 each
    // way.
    const auto shape = builder.getTemplate(1, -1, 0, 1);
    ASSERT_TRUE(shape && shape->view());
    EXPECT_TRUE(shape->isUsed);
    EXPECT_TRUE(shape->isMatch(1, -1, 0, 1));
    EXPECT_FALSE(shape->isMatch(1, -1, 0, -1));
    const JPTemplateView& view = *shape->view();
    EXPECT_DOUBLE_EQ(view.topGap(), 30);
    EXPECT_DOUBLE_EQ(view.rightGap(), 0);
    EXPECT_DOUBLE_EQ(view.bottomGap(), 0);
    EXPECT_DOUBLE_EQ(view.leftGap(), 30);
    ASSERT_TRUE(view.maskImage());
    EXPECT_DOUBLE_EQ(view.maskImage()->width(), 130) << "the body and the left tab";
    EXPECT_DOUBLE_EQ(view.maskImage()->height(), 130) << "the body and the top tab";
    EXPECT_EQ(view.numChildren(), 1);
    EXPECT_EQ(static_cast<const DisplayObjectContainer*>(view.getChildAt(0))->numChildren(), 0) << "sources let go";

    // The size given is that of the cell without its tabs, and each axis scales by itself. 50 /
    // 100 halves the widths, so 130 becomes 65 and the left gap 15; 25 / 100 quarters the heights,
    // so 130 becomes 32.5 and the top gap 7.5.
    shape->updateSize(50, 25);
    EXPECT_DOUBLE_EQ(view.width(), 50);
    EXPECT_DOUBLE_EQ(view.height(), 25);
    EXPECT_DOUBLE_EQ(view.maskImage()->width(), 65);
    EXPECT_DOUBLE_EQ(view.maskImage()->height(), 32.5);
    EXPECT_DOUBLE_EQ(view.leftGap(), 15);
    EXPECT_DOUBLE_EQ(view.topGap(), 7.5);

    // The first template is still in use, so asking for the same edges must bring another one with
    // a texture of its own; resizing or disposing one then leaves the other alone.
    const auto other = builder.getTemplate(1, -1, 0, 1);
    ASSERT_TRUE(other);
    EXPECT_NE(other.get(), shape.get());
    EXPECT_NE(other->view()->maskImage()->texture().get(), view.maskImage()->texture().get());
    // A width that is not a number must end as 0 in the mask and not spread into the layout.
    other->updateSize(NOT_A_NUMBER, 10);
    EXPECT_DOUBLE_EQ(other->view()->maskImage()->width(), 0);

    // After the reset the pool has no template for these edges, although two were built. The first
    // is still held here, and its view goes only with dispose().
    JPTemplatePool::resetUsage();
    EXPECT_FALSE(JPTemplatePool::getTemplate(1, -1, 0, 1));
    shape->dispose();
    EXPECT_FALSE(shape->view());
}

} // namespace
} // namespace skyrowan
