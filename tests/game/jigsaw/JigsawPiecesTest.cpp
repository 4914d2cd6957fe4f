/*
 * Plays the rules of loose pieces without the game's screen: which neighbours meet, how groups
 * merge, when a group binds to the board, and where a dropped group comes to rest. One fixture
 * cuts a picture into linked pieces with a group for each, and the tests then move views by hand
 * and call the groups directly. The second fixture builds on it with a real target board, whose
 * cell sizes, colliders and positions replace the plain ones of 100. Indices into the piece list
 * double as piece ids throughout, because the field is walked row by row.
 */
#include "engine/core/Scope.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/render/Texture.h"
#include "game/jigsaw/JigsawFixture.h"
#include "game/puzzle/JPManager.h"
#include "game/puzzle/JPPiece.h"
#include "game/puzzle/JPPieceView.h"
#include "game/puzzle/JPPiecesGroup.h"
#include "game/puzzle/JPTargetBoard.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/assets/GameAssets.h"
#include "support/Harness.h"

namespace skyrowan {
namespace {

constexpr double CELL = 100;

/// A picture of rows × columns pieces of 100 in a container on the stage, each piece a group of its own.
class JigsawPiecesTest : public HarnessTest {
protected:
    // The listener is in place before any picture is cut, so the counter holds the binding events
    // of the whole test, one for each piece that reports.
    JigsawPiecesTest() : HarnessTest({.boot = Boot::Nothing, .host = {.width = 720, .height = 1280}}) {
        DisplayManager::init({});
        step();
        _scope.listen(context().bus(), GameEvents::JIGSAW_PIECE_BINDED, callback([this] { ++_reported; }));
    }

    // Works row by row, left to right. A piece is linked while the list still ends with the piece
    // before it, so it must be appended only after both neighbours are set.
    void cutPicture(int rows, int columns) {
        _container = make<Sprite>();
        root().addChild(_container.get());
        const auto field = context().one<JPManager>().generateFieldData(rows, columns);
        for (const auto& line : field) {
            for (const JPPieceData& data : line) {
                const auto piece = make<JPPiece>(data);
                dressPiece(*piece->view(), CELL, CELL);
                _container->addChild(piece->view());
                piece->setTargetBoardPosition(Point{data.column * CELL, data.row * CELL});
                // The collider is the middle tenth of the cell: for column 2 it runs from 245 to
                // 255.
                piece->setBoardCollider(Rectangle{data.column * CELL + 45, data.row * CELL + 45, 10, 10});
                // Only left and top are set here; the right and bottom links come with them, as
                // the first test checks.
                if (data.column > 0) {
                    piece->setLeftNeighbour(_pieces.back().get());
                }
                // The piece above was added one row's length earlier: in a 2 × 2 picture, piece 2
                // finds the list 2 long and takes index 2 - 2 = 0.
                if (data.row > 0) {
                    piece->setTopNeighbour(_pieces[_pieces.size() - columns].get());
                }
                _pieces.push_back(piece);
                const auto group = make<JPPiecesGroup>();
                group->addPiece(piece.get());
                _groups.push_back(group);
            }
        }
    }

    void place(int id, double x, double y) { _pieces[id]->view()->moveTo(x, y); }
    Point at(int id) const { return {_pieces[id]->view()->x(), _pieces[id]->view()->y()}; }
    // Asks the piece for its present group, so after a merge this gives the merged group and not
    // the one the piece started in.
    JPPiecesGroup& group(int id) const { return *_pieces[id]->group(); }

    Scope _scope;
    int _reported = 0;
    Ref<Sprite> _container;
    std::vector<Ref<JPPiece>> _pieces;
    // Keeps the first groups referenced, so that a group emptied by a merge can still be examined.
    std::vector<Ref<JPPiecesGroup>> _groups;
};

TEST_F(JigsawPiecesTest, NeighboursThatLieSideBySideMeetAndTheMergedGroupLiesExactly) {
    cutPicture(2, 2);
    EXPECT_EQ(_pieces[0]->rightNeighbour(), _pieces[1].get());
    EXPECT_EQ(_pieces[1]->leftNeighbour(), _pieces[0].get());
    EXPECT_EQ(_pieces[0]->bottomNeighbour(), _pieces[2].get());
    EXPECT_FALSE(_pieces[0]->isNeighbour(_pieces[3].get())) << "diagonal";

    // Exactly beside piece 0 would be (600, 500), so piece 1 lies off by 3 and 8, near enough to
    // meet.
    place(0, 500, 500);
    place(1, 603, 508);
    place(2, 200, 200);
    place(3, 900, 900);
    EXPECT_TRUE(group(0).isIntersects(group(1))) << "a little off still meets";
    EXPECT_TRUE(group(1).isIntersects(group(0)));
    EXPECT_FALSE(group(0).isIntersects(group(2))) << "far away";
    EXPECT_FALSE(group(0).isIntersects(group(3))) << "not a neighbour";
    // Piece 1 is the right neighbour but now lies 100 to the left: being close is not enough, the
    // sides have to match.
    place(1, 400, 500);
    EXPECT_FALSE(group(0).isIntersects(group(1))) << "on the wrong side";

    place(1, 603, 508);
    JPPiecesGroup& first = group(0);
    first.merge(group(1));
    EXPECT_EQ(at(1), (Point{600, 500})) << "moved to lie exactly beside";
    EXPECT_EQ(_pieces[1]->group(), &first);
    EXPECT_TRUE(_pieces[0]->isLinkedWithNeighbour(_pieces[1].get()));
    // Its pieces are neighbours lying side by side, yet a group does not meet itself.
    EXPECT_FALSE(first.isIntersects(first));

    // The lower row, joined, is dropped a little off below the upper: the whole of it is aligned.
    place(2, 200, 200);
    place(3, 300, 200);
    JPPiecesGroup& lower = group(2);
    ASSERT_TRUE(lower.isIntersects(group(3)));
    lower.merge(group(3));
    EXPECT_EQ(at(3), (Point{300, 200}));
    // The move is by (305, 406), which takes piece 2 to (505, 606) and piece 3 to (605, 606).
    // Their exact places under the upper row are (500, 600) and (600, 600), so the merge has to
    // shift both by (-5, -6).
    lower.onMoved({505 - 200, 606 - 200});
    ASSERT_TRUE(first.isIntersects(lower));
    first.merge(lower);
    EXPECT_TRUE(lower.piecesList().empty());
    EXPECT_EQ(at(2), (Point{500, 600}));
    EXPECT_EQ(at(3), (Point{600, 600}));
    ASSERT_EQ(first.piecesList().size(), 4U);
    for (int id = 0; id < 4; ++id) {
        EXPECT_EQ(first.piecesList()[id]->id(), id) << "sorted";
        EXPECT_FALSE(_pieces[id]->isIntersectable()) << "every side is linked in a whole 2 × 2";
    }
    // The arguments are row and column: row 1, column 0 is piece 2, and a row beyond the picture
    // gives null.
    EXPECT_EQ(first.getPieceByIndex(1, 0), _pieces[2].get());
    EXPECT_FALSE(first.getPieceByIndex(2, 0));
}

TEST_F(JigsawPiecesTest, APictureOfOnePieceNeverMeetsAnything) {
    cutPicture(1, 1);
    // With no neighbour on any side there is nothing left to link, so the piece counts as not
    // intersectable from the start.
    EXPECT_FALSE(_pieces[0]->isIntersectable());
    EXPECT_TRUE(_pieces[0]->isEdgePiece());
    EXPECT_FALSE(_pieces[0]->isIntersectsWithNeighbour(_pieces[0].get()));
}

TEST_F(JigsawPiecesTest, AGroupBindsByThePieceOverItsCellAndEveryPieceIsReported) {
    cutPicture(1, 3);
    place(0, 700, 700);
    place(1, 800, 700);
    place(2, 900, 700);
    // The reference stays good through both merges, since it is the receiving group that lives on
    // with the pieces.
    JPPiecesGroup& all = group(0);
    all.merge(group(1));
    all.merge(group(2));
    all.checkBoardBinding();
    EXPECT_FALSE(all.isLocked()) << "no piece is near its cell";

    // The third piece lies over its cell, a little off; the first is far from its own.
    all.onMoved({200 - 900 + 3, 0 - 700 - 4});
    // The move was by (-697, -704), so the three pieces now stand at (3, -4), (103, -4) and (203,
    // -4). Binding has to take out that offset for the whole row.
    EXPECT_EQ(at(2), (Point{203, -4}));
    all.checkBoardBinding();
    EXPECT_TRUE(all.isLocked());
    for (int id = 0; id < 3; ++id) {
        EXPECT_EQ(at(id), (Point{id * CELL, 0})) << id;
        EXPECT_FALSE(_pieces[id]->view()->isActive());
    }
    EXPECT_EQ(_reported, 3);

    // Binding is not guarded by the lock: a second call sends three more events, so a listener
    // that counts pieces must allow for repeats.
    all.bindGroup();
    EXPECT_EQ(_reported, 6) << "bound again, reported again";
    EXPECT_EQ(at(1), (Point{CELL, 0}));
}

TEST_F(JigsawPiecesTest, AnAnimatedBindingGlidesAndReportsOnArrival) {
    cutPicture(1, 2);
    place(0, 300, 300);
    group(0).bindGroup(std::nullopt, true);
    // The lock comes before the glide ends and the report only after it. Code that needs the piece
    // in its place must wait for the event, not for the lock.
    EXPECT_TRUE(group(0).isLocked()) << "at once";
    EXPECT_EQ(_reported, 0);
    wait(1.1);
    EXPECT_EQ(_reported, 1);
    EXPECT_EQ(at(0), (Point{0, 0}));
    // Without an initial position there is nothing to measure from, and the distance is zero
    // rather than an error.
    EXPECT_EQ(_pieces[1]->deltaToInitialPosition(), (Point{})) << "dealt nowhere yet";
}

TEST_F(JigsawPiecesTest, AGroupDroppedOffScreenReturnsToItsLastPiecesPlace) {
    cutPicture(1, 2);
    // As pieces that a finger has dragged are.
    for (const auto& piece : _pieces) {
        piece->view()->activate();
    }
    const double width = DisplayManager::stageWidth();
    _pieces[0]->setInitialPosition(Point{10, 20});
    _pieces[1]->setInitialPosition(Point{300, 400});
    // Both pieces start beyond the right edge and 100 apart, so the merge leaves them where they
    // are and the group is wholly out of bounds.
    place(0, width + 500, 100);
    place(1, width + 600, 100);
    JPPiecesGroup& both = group(0);
    both.merge(group(1));
    ASSERT_TRUE(both.isGroupOutOfBounds());
    // Piece 1 is last in the group and goes to its own place, (300, 400). Piece 0 follows at 300 -
    // 100 = 200, and its own place of (10, 20) is not used.
    both.onMoveEnded();
    EXPECT_EQ(at(1), (Point{300, 400})) << "the last piece lands on its place";
    EXPECT_EQ(at(0), (Point{200, 400})) << "and the group keeps its shape";
    EXPECT_TRUE(_pieces[1]->isOnInitialPosition());
    EXPECT_FALSE(both.isLocked());

    // Half a piece's middle still on the screen keeps it where it was dropped.
    place(0, width - 40, 100);
    place(1, width + 60, 100);
    both.onMoveEnded();
    EXPECT_EQ(at(0), (Point{width - 40, 100}));
}

TEST_F(JigsawPiecesTest, AGroupDroppedUnderAPanelThatTakesTheTouchesReturnsButOneUnderAPieceStays) {
    cutPicture(1, 2);
    _pieces[0]->setInitialPosition(Point{10, 20});
    _pieces[1]->setInitialPosition(Point{300, 400});
    for (const auto& piece : _pieces) {
        piece->view()->activate();
    }
    // The panel covers y from 1000 to 1200 and is added after the pieces' container, so it lies
    // above them.
    const auto panel = make<Quad>(720, 200);
    panel->moveTo(0, 1000);
    root().addChild(panel.get());
    // With its tabs the piece covers y from 1030 to 1170, entirely under the panel.
    place(0, 300, 1050);
    group(0).onMoveEnded();
    EXPECT_EQ(at(0), (Point{10, 20})) << "no finger could pick it up under the panel";

    place(1, 300, 700);
    place(0, 300, 700);
    // Piece 0 now covers piece 1 completely, at the same position.
    _pieces[0]->toTop();
    group(1).onMoveEnded();
    EXPECT_EQ(at(1), (Point{300, 700})) << "the piece above it can be moved away";
    // The middle of the piece is at 1170 + 50 = 1220, just past the panel's lower edge at 1200.
    place(1, 300, 1170);
    group(1).onMoveEnded();
    EXPECT_EQ(at(1), (Point{300, 1170})) << "its middle shows below the panel";
}

TEST_F(JigsawPiecesTest, APieceWhoseMiddleIsOffTheScreenReturnsWhenWhatShowsOfItIsUnderAPanel) {
    // As the settings' button at the corner of the screen: the random hand dropped a piece with its middle past the
    // left edge and the rest under the button, and nothing took it up again.
    cutPicture(1, 1);
    _pieces[0]->setInitialPosition(Point{10, 20});
    _pieces[0]->view()->activate();
    const auto button = make<Quad>(60, 200);
    button->moveTo(0, 1000);
    root().addChild(button.get());
    // The cell runs from x -55 to 45, so its middle is at -5. The part on the screen, 0 to 45, is
    // behind the button, which is 60 wide and reaches from y 1000 to 1200.
    place(0, -55, 1050);
    group(0).onMoveEnded();
    EXPECT_EQ(at(0), (Point{10, 20})) << "no finger could pick it up";

    // The cell now reaches down to 1250, which leaves 50 below the button.
    place(0, -55, 1150);
    group(0).onMoveEnded();
    EXPECT_EQ(at(0), (Point{-55, 1150})) << "its lower edge shows below the button";
    // The cell spans y 800 to 900 and the button starts at 1000, so the strip from x 0 to 45 is
    // free even though the middle is still off the screen.
    place(0, -55, 800);
    group(0).onMoveEnded();
    EXPECT_EQ(at(0), (Point{-55, 800})) << "its right edge shows beside the button";
}

class JigsawBoardTest : public JigsawPiecesTest {
protected:
    // The base fixture has set up the display by now, so textures can be added. They must be there
    // before a board is set up, since it finds its picture by name.
    JigsawBoardTest() {
        DisplayManager::addTexture("jigsawCellBase", Texture::fromColor(64, 64));
        for (int number = 1; number <= 8; ++number) {
            DisplayManager::addTexture("jigsawSegments_" + std::to_string(number), Texture::fromColor(40, 40));
        }
        DisplayManager::addTexture("boardPicture", Texture::fromColor(603, 905));
    }

    /// The board of a rows × columns picture, its pieces on their cells.
    void setUpBoard(int rows, int columns) {
        // The pieces are first cut at 100 and then dressed again, since the board's cell size is
        // known only after its setup. The plain colliders and targets are overwritten with the
        // board's own before the groups are added.
        cutPicture(rows, columns);
        _board = make<JPTargetBoard>();
        _board->setup(rows, columns, "boardPicture");
        root().addChild(_board.get());
        for (const auto& piece : _pieces) {
            dressPiece(*piece->view(), _board->targetImage()->width() / columns,
                       _board->targetImage()->height() / rows);
            piece->setBoardCollider(_board->getCollider(piece.get()));
            piece->setTargetBoardPosition(_board->getTargetPosition(piece.get()));
        }
        _board->addPieces(_groups);
    }

    Ref<JPTargetBoard> _board;
};

TEST_F(JigsawBoardTest, TheBoardIsFramedAndCutIntoSquareCells) {
    setUpBoard(6, 5);
    // The frame fits the shorter side of the stage: with 720, six rows give a height of 720, and
    // five columns a width of 720 × 5 / 6 = 600.
    const double shorter = std::min(DisplayManager::stageWidth(), DisplayManager::stageHeight());
    const Image& base = *_board->base();
    EXPECT_DOUBLE_EQ(base.width(), shorter * 5 / 6);
    EXPECT_DOUBLE_EQ(base.height(), shorter);
    EXPECT_EQ(base.x(), 20) << "beside the halved corner";
    EXPECT_EQ(base.y(), 20);
    EXPECT_EQ(_board->border()->numChildren(), 8);

    // 603 × 905 cut by 6 rows and 5 columns: the square of 600 / 6 = 100, centred.
    const Image& picture = *_board->targetImage();
    EXPECT_EQ(picture.alpha(), 0);
    // Five columns of 100 make 500 and six rows make 600. The odd pixels of 603 × 905 are cut away
    // so that the cells stay square.
    EXPECT_DOUBLE_EQ(picture.texture()->width(), 500);
    EXPECT_DOUBLE_EQ(picture.texture()->height(), 600);
    EXPECT_NEAR(picture.width(), base.width(), 1e-9);
    EXPECT_NEAR(picture.height(), base.height(), 1e-9);

    const double cell = picture.width() / 5;
    const JPPiece& piece = *_pieces[7]; // row 1, column 2
    EXPECT_EQ(_board->getTargetPosition(&piece), (Point{picture.x() + 2 * cell, picture.y() + cell}));
    const Rectangle collider = *_board->getCollider(&piece);
    // Column 2 and 0.45 of a cell make 2.45, and the width is a tenth: the same middle tenth that
    // the plain fixture uses.
    EXPECT_NEAR(collider.x, picture.x() + 2.45 * cell, 1e-9);
    EXPECT_NEAR(collider.width, 0.1 * cell, 1e-9);
    EXPECT_FALSE(_board->getCollider(nullptr));
    EXPECT_TRUE(piece.isIntersectsWithBoard()) << "laid on its cell";
    EXPECT_EQ(at(7), _board->getTargetPosition(&piece));

    _board->showPreview();
    EXPECT_EQ(picture.alpha(), 0.5);
    // The end is a crossfade: the picture comes up to full while the container of the pieces fades
    // out, and both are done within 1.1 seconds.
    _board->finishGame();
    wait(1.1);
    EXPECT_EQ(picture.alpha(), 1);
    EXPECT_EQ(_board->piecesContainer()->alpha(), 0);
}

TEST_F(JigsawBoardTest, TheShuffleDealsLoosePiecesIntoTheZonesAndKeepsTheirPlaces) {
    setUpBoard(3, 3);
    const auto upper = make<Sprite>();
    const auto lower = make<Sprite>();
    for (const auto& zone : {upper, lower}) {
        zone->addChild(make<Quad>(720, 400).get());
        root().addChild(zone.get());
    }
    lower->moveTo(0, 880);
    const std::vector<DisplayObject*> zones{upper.get(), lower.get()};
    const double seconds = _board->shuffle(_groups, &zones);
    EXPECT_GE(seconds, 1.3);
    EXPECT_LT(seconds, 1.8);
    // Longer than the greatest duration that the shuffle may report, so the pieces have landed.
    wait(1.9);

    const double pieceSize = _pieces[0]->view()->visibleExtent().height;
    std::vector<Point> places;
    int inUpper = 0;
    for (const auto& piece : _pieces) {
        ASSERT_TRUE(piece->initialPosition());
        EXPECT_TRUE(piece->isOnInitialPosition());
        EXPECT_TRUE(piece->view()->isActive());
        const Point place = piece->view()->localToGlobal({});
        inUpper += place.y < 880;
        // A piece sits against the top or the bottom of its zone: at 0 or 400 less its size in the
        // upper one, at 880 or 1280 less its size in the lower.
        const bool atAnEdge = std::abs(place.y) < 1e-9 || std::abs(place.y - (400 - pieceSize)) < 1e-9 ||
                              std::abs(place.y - 880) < 1e-9 || std::abs(place.y - (1280 - pieceSize)) < 1e-9;
        EXPECT_TRUE(atAnEdge) << place.y;
        places.push_back(*piece->initialPosition());
    }
    EXPECT_EQ(inUpper, 5) << "the first zone takes the odd piece";

    // A bound group stays; a second shuffle keeps every dealt place.
    _groups[4]->bindGroup();
    // Only loose pieces are thrown off the screen; moving the bound one would spoil the check that
    // the shuffle leaves it on its cell.
    for (const auto& piece : _pieces) {
        if (!piece->group()->isLocked()) {
            piece->view()->moveTo(-1000, -1000);
        }
    }
    // The pieces have their places already, so there is no new deal to wait for: the duration is 0
    // and a tenth of a second is enough for their return.
    EXPECT_EQ(_board->shuffle(_groups, &zones, true), 0);
    wait(0.1);
    for (std::size_t id = 0; id < _pieces.size(); ++id) {
        EXPECT_EQ(*_pieces[id]->initialPosition(), places[id]);
        if (id != 4) {
            EXPECT_EQ(at(static_cast<int>(id)), places[id]) << "off screen, so sent back";
        }
    }
    EXPECT_EQ(at(4), _board->getTargetPosition(_pieces[4].get()));
    // Without zones there is nowhere to deal to, and the call reports no time.
    EXPECT_EQ(_board->shuffle(_groups, nullptr), 0);
}

TEST_F(JigsawBoardTest, AutomaticBindingLaysEveryLooseGroupAndThenCallsBack) {
    setUpBoard(2, 2);
    for (int id = 0; id < 4; ++id) {
        place(id, 50 + 200 * id, 1000);
    }
    _groups[1]->bindGroup();
    bool isDone = false;
    _board->autoBind(&_groups, callback([&isDone] { isDone = true; }));
    // Three groups are still loose. The callback has to fall between 0.9 and 1.1 seconds, when the
    // last of them has arrived.
    wait(0.9);
    EXPECT_FALSE(isDone);
    wait(0.2);
    EXPECT_TRUE(isDone);
    for (int id = 0; id < 4; ++id) {
        EXPECT_TRUE(group(id).isLocked());
        EXPECT_EQ(at(id), _board->getTargetPosition(_pieces[id].get()));
    }
    bool isCalledAtOnce = false;
    // With no list of groups the callback still runs, and within the call itself, so a caller
    // waiting for it is not left hanging.
    _board->autoBind(nullptr, callback([&isCalledAtOnce] { isCalledAtOnce = true; }));
    EXPECT_TRUE(isCalledAtOnce);
}

} // namespace
} // namespace skyrowan
