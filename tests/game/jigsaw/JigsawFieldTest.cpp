/*
 * Plays the jigsaw field from the first touch to the completion event: dropping and joining
 * pieces, binding them to the board, the glide back, the skip and the boosters. build() makes the
 * field and dresses its pieces; the tests then move them with drop(), which calls the field's
 * touch handlers, or with the harness's finger. The fixture's listener counts completions in
 * _completions, so an event that is missing, early or sent twice shows. The waits are set closely
 * around the field's delays, so their lengths are part of the checks.
 */
#include "engine/core/Json.h"
#include "engine/core/Scope.h"
#include "engine/render/Texture.h"
#include "foundation/config/Config.h"
#include "game/jigsaw/JigsawFixture.h"
#include "game/puzzle/JPField.h"
#include "game/puzzle/JPPiece.h"
#include "game/puzzle/JPPiecesGroup.h"
#include "game/puzzle/JPTargetBoard.h"
#include "game/records/jigsaw/JPLevelSettings.h"
#include "game/records/jigsaw/JPPicturesManager.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/DisplayManager.h"
#include "support/Harness.h"

namespace skyrowan {
namespace {

class JigsawFieldTest : public HarnessTest {
protected:
    JigsawFieldTest() : HarnessTest({.boot = Boot::Nothing, .host = {.width = 720, .height = 1280}}) {
        DisplayManager::init({});
        step();
        for (const char* name : {"part_x", "part_0", "part_1", "part_2"}) {
            DisplayManager::addTexture(name, Texture::fromColor(100, 100));
        }
        DisplayManager::addTexture("fieldPicture", Texture::fromColor(600, 600));
        DisplayManager::addTexture("jigsawCellBase", Texture::fromColor(64, 64));
        for (int number = 1; number <= 8; ++number) {
            DisplayManager::addTexture("jigsawSegments_" + std::to_string(number), Texture::fromColor(40, 40));
        }
        // The manager comes from the shared context and keeps the pictures it has looked up. It is
        // cleared here and again in the destructor, so that no picture found under one
        // configuration is served under another.
        context().one<JPPicturesManager>().forget();
        setDisplayConfig(Json::parse(R"({"JigsawPicturesMap": {
            "island": {"atlasName": "jigsawPictures", "textureName": "fieldPicture"}}})"));
        _scope.listen(context().bus(), GameEvents::JIGSAW_PUZZLE_COMPLETED, callback([this] { ++_completions; }));
    }

    ~JigsawFieldTest() override {
        // The bus outlives the test: a field left listening would answer the next test's skip.
        if (_field) {
            _field->dispose();
        }
        context().one<JPPicturesManager>().forget();
    }

    /// Deals each piece below the picture, apart enough that no two meet.
    void dealApart() {
        for (const auto& group : _field->groups()) {
            // Holds only right after build(), while each group still consists of a single piece.
            JPPiece& each = *group->piecesList().front();
            // Both coordinates grow with the id: piece 3 lands at (20 + 450, 800 + 330) = (470,
            // 1130). The initial position is also where a refused piece glides back to.
            each.setInitialPosition(Point{20.0 + 150 * each.id(), 800.0 + 110 * each.id()});
            each.view()->moveTo(each.initialPosition()->x, each.initialPosition()->y);
            // A freshly built piece takes no touches; activating its view lets the finger reach
            // it.
            each.view()->activate();
        }
    }

    void build(int rows, int columns) {
        // A test may build twice. The earlier field has to go first, or it would answer bus events
        // along with the new one.
        if (_field) {
            _field->dispose();
        }
        const auto settings =
            make<JPLevelSettings>(Json::parse(fmt::format(R"({{"r": {}, "c": {}, "pic": "island"}})", rows, columns)));
        _field = make<JPField>();
        _field->init(settings.get());
        root().addChild(_field.get());
        // A failed assertion leaves only build(), not the test that called it.
        ASSERT_TRUE(_field->board()->targetImage());
        const Image& picture = *_field->board()->targetImage();
        for (const auto& group : _field->groups()) {
            // The cell is the picture's size on the board divided by the grid: half its width and
            // its full height in a field of 1 x 2.
            dressPiece(*group->piecesList().front()->view(), picture.width() / columns, picture.height() / rows);
        }
    }

    // getPiece() returns null outside the grid, and this dereferences it, so row and column must
    // lie within the field.
    JPPiece& piece(int row, int column) const { return *_field->getPiece(row, column); }

    /// Drops a piece's group so that the piece's origin lies at (x, y).
    void drop(JPPiece& dropped, double x, double y) {
        _field->onPieceTouchBegan(&dropped);
        // The handler takes a shift, not a position, hence the distance from where the piece
        // stands now. As the handlers are called directly, this also moves a piece whose view is
        // not active yet.
        _field->onPieceMoved(&dropped, {x - dropped.view()->x(), y - dropped.view()->y()});
        _field->onPieceTouchEnded(&dropped);
    }

    Scope _scope;
    int _completions = 0;
    Ref<JPField> _field;
};

TEST_F(JigsawFieldTest, TheFieldLaysItsPiecesOnTheirCellsUntouchable) {
    build(7, 6);
    ASSERT_EQ(_field->groups().size(), 42U);
    EXPECT_EQ(_field->rows(), 7);
    JPPiece& middle = piece(3, 2);
    // Row 3, column 2 in rows of six: 3 * 6 + 2 = 20.
    EXPECT_EQ(middle.id(), 20);
    EXPECT_EQ(middle.topNeighbour(), &piece(2, 2));
    EXPECT_EQ(middle.leftNeighbour(), &piece(3, 1));
    EXPECT_EQ(piece(3, 1).rightNeighbour(), &middle);
    EXPECT_FALSE(_field->getPiece(-1, 0));
    EXPECT_EQ(Point(middle.view()->x(), middle.view()->y()), _field->board()->getTargetPosition(&middle));
    EXPECT_FALSE(middle.view()->isActive());
    EXPECT_DOUBLE_EQ(_field->width(), _field->board()->base()->width() + 40) << "the board with its frame";
    _field->setWidth(_field->width() / 2);
    EXPECT_DOUBLE_EQ(_field->scaleX(), 0.5);

    const auto empty = make<JPField>();
    empty->init(nullptr);
    EXPECT_EQ(empty->groups().size(), 4U) << "2 × 2 without settings";
    empty->dispose();
}

TEST_F(JigsawFieldTest, APuzzleJoinedIntoOneGroupBindsAtOnceAndCompletesOnce) {
    build(1, 2);
    const double cell = piece(0, 0).view()->width();
    drop(piece(0, 0), 50, 900);
    EXPECT_EQ(_field->groups().size(), 2U);
    // The exact place beside the left piece would be (50 + cell, 900). This drop is 4 and 5 units
    // off, near enough to join.
    drop(piece(0, 1), 50 + cell + 4, 905);
    ASSERT_EQ(_field->groups().size(), 1U);
    EXPECT_TRUE(_field->groups().front()->isLocked());
    EXPECT_EQ(Point(piece(0, 1).view()->x(), piece(0, 1).view()->y()), _field->board()->getTargetPosition(&piece(0, 1)))
        << "jumped onto the board";
    EXPECT_TRUE(_field->isFinished());
    // The field is finished at the join, but the event comes later: none after 0.2 seconds, one
    // after 0.3.
    wait(0.2);
    EXPECT_EQ(_completions, 0);
    wait(0.1);
    EXPECT_EQ(_completions, 1);

    // A late skip or release sends nothing more.
    context().bus().dispatch(GameEvents::JIGSAW_SKIPED);
    _field->onPieceTouchEnded(&piece(0, 0));
    // Longer than the delay of about a second that follows a skip, so a second completion would be
    // counted by now.
    wait(1.5);
    EXPECT_EQ(_completions, 1);
    EXPECT_EQ(_field->board()->targetImage()->alpha(), 1);
}

TEST_F(JigsawFieldTest, AFingerDragsAPieceOnceItIsDealtAndItsReleaseJoinsTheGroups) {
    build(1, 2);
    JPPiece& left = piece(0, 0);
    JPPiece& right = piece(0, 1);
    drop(left, 50, 900);
    const double cell = left.view()->width();
    right.view()->moveTo(400, 500);
    const Point grip = right.view()->localToGlobal({cell / 2, cell / 2});
    drag(grip, {grip.x + 60, grip.y + 60});
    EXPECT_EQ(right.view()->x(), 400) << "not dealt yet, so not touchable";

    // The drag above moved nothing, so the grip measured before it still lies on the middle of the
    // piece.
    right.view()->activate();
    press(grip);
    // Moves the finger by the same shift that takes the piece from (400, 500) to (50 + cell + 5,
    // 903), which is 5 and 3 units off its exact place beside the left one.
    moveFinger({grip.x - 400 + 50 + cell + 5, grip.y - 500 + 903});
    release();
    EXPECT_EQ(_field->groups().size(), 1U) << "joined at the release, and so complete";
    wait(0.3);
    EXPECT_EQ(_completions, 1);
}

// The board takes a piece only on its own cell: one dropped on another's cell, free or taken, goes back to where it
// was dealt, and no loose piece stays over the picture to hide one or to fill it wrongly.
TEST_F(JigsawFieldTest, APieceDroppedOnACellNotItsOwnGoesBackToItsZone) {
    build(2, 2);
    dealApart();
    const auto place = [](const JPPiece& one) { return Point(one.view()->x(), one.view()->y()); };
    const Point home = *piece(1, 1).initialPosition();
    const Point freeCell = _field->board()->getTargetPosition(&piece(1, 0));
    drop(piece(1, 1), freeCell.x, freeCell.y);
    EXPECT_FALSE(piece(1, 1).group()->isLocked());
    // The glide takes RETURN_SECONDS; the extra tenth makes sure it has ended before the position
    // is compared.
    wait(JPPiecesGroup::RETURN_SECONDS + 0.1);
    EXPECT_EQ(place(piece(1, 1)), home) << "refused by a free cell of another";

    const Point ownCell = _field->board()->getTargetPosition(&piece(0, 0));
    drop(piece(0, 0), ownCell.x, ownCell.y);
    ASSERT_TRUE(piece(0, 0).group()->isLocked());
    drop(piece(1, 1), ownCell.x, ownCell.y);
    wait(JPPiecesGroup::RETURN_SECONDS + 0.1);
    EXPECT_EQ(place(piece(1, 1)), home) << "refused by a taken cell";
    EXPECT_EQ(place(piece(0, 0)), ownCell);

    // With home at (470, 1130) this is (270, 1180), still below the picture but far enough from
    // home that staying and returning cannot be confused.
    const Point beside = {home.x - 200, home.y + 50};
    drop(piece(1, 1), beside.x, beside.y);
    wait(JPPiecesGroup::RETURN_SECONDS + 0.1);
    EXPECT_EQ(place(piece(1, 1)), beside) << "off the picture a piece lies where it is dropped";
    EXPECT_EQ(_completions, 0);

    // Taken again while it glides back, it follows the finger, frame by frame, onto its own cell, and stays there.
    drop(piece(1, 1), freeCell.x, freeCell.y);
    // A third of the way into the glide the piece is still moving, so the grip below is measured
    // from where its view stands now.
    wait(JPPiecesGroup::RETURN_SECONDS / 3);
    const double cell = piece(1, 1).view()->width();
    const Point grip = piece(1, 1).view()->localToGlobal({cell / 2, cell / 2});
    const Point target = _field->board()->getTargetPosition(&piece(1, 1));
    // The target is the piece's origin in its parent's coordinates, while the finger holds the
    // middle. Half a cell is added before the point is turned into stage coordinates.
    const Point to = piece(1, 1).view()->parent()->localToGlobal({target.x + cell / 2, target.y + cell / 2});
    press(grip);
    // Six equal moves; the last has the factor 6 / 6 = 1 and so ends exactly on the target.
    for (int steps = 1; steps <= 6; ++steps) {
        moveFinger(grip + (to - grip) * (steps / 6.0));
    }
    release();
    EXPECT_TRUE(piece(1, 1).group()->isLocked()) << "bound where the finger left it";
    // A glide left running would carry the piece off its cell during this wait.
    wait(1);
    EXPECT_EQ(place(piece(1, 1)), target);
}

// A group that is gliding back when another is dropped beside it joins it where it stands, and the two glide no
// further apart.
TEST_F(JigsawFieldTest, AGroupThatJoinsAnotherInItsGlideBackStaysJoined) {
    build(2, 2);
    dealApart();
    const Point freeCell = _field->board()->getTargetPosition(&piece(1, 0));
    drop(piece(1, 1), freeCell.x, freeCell.y);
    // Late enough for the piece to have left the picture, early enough for a third of the glide to
    // remain.
    wait(JPPiecesGroup::RETURN_SECONDS * 2 / 3);
    ASSERT_FALSE(piece(1, 1).group()->isOver(_field->board()->pictureArea())) << "below the picture by now";
    const double cell = piece(1, 1).view()->width();
    // Piece (1, 0) is the left neighbour of (1, 1), so one cell to the left of where that piece
    // now stands is an exact fit.
    drop(piece(1, 0), piece(1, 1).view()->x() - cell, piece(1, 1).view()->y());
    ASSERT_EQ(piece(1, 0).group(), piece(1, 1).group());
    // More than the rest of the glide, so if one piece still moved alone, the two would no longer
    // lie exactly one cell apart.
    wait(JPPiecesGroup::RETURN_SECONDS);
    EXPECT_EQ(piece(1, 1).view()->x(), piece(1, 0).view()->x() + cell);
    EXPECT_EQ(piece(1, 1).view()->y(), piece(1, 0).view()->y());
}

TEST_F(JigsawFieldTest, TheSkipBindsEverythingTakesNoMoreTouchesAndCompletesOnce) {
    build(2, 2);
    // Two pieces lie loose below the picture before the skip, which must fetch them as well as
    // bind those still on their cells.
    drop(piece(0, 0), 20, 900);
    drop(piece(1, 1), 400, 900);
    const Point bound = _field->board()->getTargetPosition(&piece(0, 1));
    context().bus().dispatch(GameEvents::JIGSAW_SKIPED);
    EXPECT_TRUE(_field->isFinished());
    _field->onPieceMoved(&piece(0, 0), {300, 300});
    _field->onPieceTouchEnded(&piece(0, 0));
    context().bus().dispatch(GameEvents::JIGSAW_SKIPED);
    // The completion must fall between 0.95 and 1.05 seconds after the skip, and the second skip
    // must not add another. The groups are already locked before it arrives.
    wait(0.95);
    EXPECT_EQ(_completions, 0);
    for (const auto& group : _field->groups()) {
        EXPECT_TRUE(group->isLocked());
    }
    EXPECT_EQ(Point(piece(0, 1).view()->x(), piece(0, 1).view()->y()), bound);
    wait(0.1);
    EXPECT_EQ(_completions, 1);
    EXPECT_EQ(Point(piece(1, 1).view()->x(), piece(1, 1).view()->y()),
              _field->board()->getTargetPosition(&piece(1, 1)));
}

TEST_F(JigsawFieldTest, TheEdgeBoosterHidesInnerGroupsAndSwitchesOffWithNoBorderPieceLeft) {
    build(3, 3);
    context().bus().dispatch(GameEvents::JIGSAW_EDGE_BOOSTER_ACTIVATE);
    // Sent again to show that the event switches the mode on and does not toggle it.
    context().bus().dispatch(GameEvents::JIGSAW_EDGE_BOOSTER_ACTIVATE);
    EXPECT_TRUE(_field->isEdgePiecesMode());
    // In a field of 3 x 3 the piece at (1, 1) is the only one without a side on the border.
    EXPECT_FALSE(piece(1, 1).view()->visible());
    EXPECT_TRUE(piece(0, 1).view()->visible());
    _field->disableEdgePiecesMode();
    EXPECT_TRUE(piece(1, 1).view()->visible());

    // Every border piece bound: the booster would leave nothing to touch, so it switches off at once.
    for (const auto& group : _field->groups()) {
        if (group->hasEdgePiece()) {
            group->bindGroup();
        }
    }
    _field->enableEdgePiecesMode();
    EXPECT_FALSE(_field->isEdgePiecesMode());
    EXPECT_TRUE(piece(1, 1).view()->visible());

    context().bus().dispatch(GameEvents::JIGSAW_PREVIEW_BOOSTER_ACTIVATE);
    EXPECT_TRUE(_field->isPreviewMode());
    // The preview shows the picture at half strength, whereas a completed puzzle shows it at 1.
    EXPECT_EQ(_field->board()->targetImage()->alpha(), 0.5);
}

TEST_F(JigsawFieldTest, DisposingTheFieldCancelsItsPendingCompletion) {
    build(1, 2);
    drop(piece(0, 0), 50, 900);
    drop(piece(0, 1), 50 + piece(0, 0).view()->width(), 900);
    ASSERT_TRUE(_field->isFinished());
    _field->dispose();
    _field->removeFromParent();
    // Well past the 0.3 seconds within which the completion would otherwise have come.
    wait(0.5);
    EXPECT_EQ(_completions, 0);

    // _field still refers to the disposed field, so build() disposes it a second time; dispose()
    // has to bear being repeated.
    build(2, 2);
    context().bus().dispatch(GameEvents::JIGSAW_SKIPED);
    // Stops the skip partway through its delay of about a second. The wait after the disposal then
    // runs beyond the moment at which the event was due.
    wait(0.2);
    _field->dispose();
    wait(1.5);
    EXPECT_EQ(_completions, 0);
}

} // namespace
} // namespace skyrowan
