#include "engine/core/ClassKnown.h"

#include "engine/core/Value.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace skyrowan {
namespace {

struct Shape {
    virtual ~Shape() = default;
};
struct Round : Shape {};
struct Ball : Round {};
struct Box : Shape {};
/// Its `Shape` lies behind another base, so a cast has to move the pointer.
struct Tag {
    virtual ~Tag() = default;
    double weight = 0;
};
struct TaggedBall : Tag, Ball {};
struct Plain : Shape {};

/// What the casts in turn give: the index of the first that succeeds.
std::size_t byCasts(const Shape* shape) {
    if (dynamic_cast<const Ball*>(shape)) {
        return 0;
    }
    if (dynamic_cast<const Round*>(shape)) {
        return 1;
    }
    return dynamic_cast<const Box*>(shape) ? 2 : 3;
}

TEST(ClassKnown, TellsTheFirstClassAsTheCastsInTurnWouldWhateverWasAskedAboutBefore) {
    std::vector<std::unique_ptr<Shape>> shapes;
    shapes.push_back(std::make_unique<Round>());
    shapes.push_back(std::make_unique<Ball>());
    shapes.push_back(std::make_unique<TaggedBall>());
    shapes.push_back(std::make_unique<Box>());
    shapes.push_back(std::make_unique<Plain>());
    shapes.push_back(std::make_unique<Round>());
    // Twice over, forwards and backwards, so that every answer is also read from what an earlier one kept.
    for (int pass = 0; pass < 4; ++pass) {
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            const Shape* shape = shapes[pass % 2 == 0 ? i : shapes.size() - 1 - i].get();
            EXPECT_EQ((firstClassOf<Ball, Round, Box>(shape)), byCasts(shape)) << typeid(*shape).name();
            // The same classes in another order are another question.
            EXPECT_EQ((firstClassOf<Round, Ball>(shape)), dynamic_cast<const Round*>(shape) ? 0U : 2U);
        }
    }
    EXPECT_EQ((firstClassOf<Ball, Round, Box>(static_cast<const Shape*>(nullptr))), 3U);
}

TEST(ClassKnown, GivesThePointerThatACastGivesOrNull) {
    TaggedBall tagged;
    Ball ball;
    Box box;
    for (int pass = 0; pass < 2; ++pass) {
        for (Shape* shape : {static_cast<Shape*>(&tagged), static_cast<Shape*>(&ball), static_cast<Shape*>(&box)}) {
            EXPECT_EQ(asKnown<Ball>(shape), dynamic_cast<Ball*>(shape));
            EXPECT_EQ(asKnown<Round>(shape), dynamic_cast<Round*>(shape));
            const Shape* constant = shape;
            EXPECT_EQ(asKnown<Box>(constant), dynamic_cast<const Box*>(constant));
        }
    }
    EXPECT_EQ(asKnown<Ball>(static_cast<Round*>(&tagged)), &tagged);
    EXPECT_NE(static_cast<void*>(asKnown<Ball>(static_cast<Shape*>(&tagged))), static_cast<void*>(&tagged));
    EXPECT_EQ(asKnown<Ball>(static_cast<Shape*>(nullptr)), nullptr);
}

struct Piece : Object {};
struct Pawn : Piece {};
struct Marked {
    virtual ~Marked() = default;
    int mark = 7;
};
/// Its counted side lies behind an interface.
struct MarkedPawn : Marked, Pawn {};

TEST(ClassKnown, AsAndAValueGiveWhatACastGivesForADerivedClassAndAcrossToAnInterface) {
    const std::vector<Ref<Piece>> pieces{make<Piece>(), make<Pawn>(), make<MarkedPawn>(), make<Pawn>(),
                                         make<MarkedPawn>()};
    for (int pass = 0; pass < 2; ++pass) {
        for (const Ref<Piece>& piece : pieces) {
            Piece* pointer = piece;
            const Piece* constant = pointer;
            EXPECT_EQ(as<Pawn>(pointer), dynamic_cast<Pawn*>(pointer));
            EXPECT_EQ(as<MarkedPawn>(piece), dynamic_cast<MarkedPawn*>(pointer));
            EXPECT_EQ(as<MarkedPawn>(constant), dynamic_cast<const MarkedPawn*>(constant));
            EXPECT_EQ(as<Marked>(pointer), dynamic_cast<Marked*>(pointer));
            const Value value(piece);
            EXPECT_EQ(value.toObject<Pawn>(), dynamic_cast<Pawn*>(pointer));
            EXPECT_EQ(value.toObject<MarkedPawn>(), dynamic_cast<MarkedPawn*>(pointer));
            EXPECT_EQ(value.toObject<Marked>(), dynamic_cast<Marked*>(pointer));
            EXPECT_EQ(value.toObject(), static_cast<Object*>(pointer));
        }
    }
    EXPECT_EQ(as<Pawn>(static_cast<Piece*>(nullptr)), nullptr);
    EXPECT_EQ(Value().toObject<Pawn>(), nullptr);
}

} // namespace
} // namespace skyrowan
