#include "engine/core/ClassKnown.h"

#include "engine/core/Value.h"

#include <gtest/gtest.h>

#include <vector>

namespace skyrowan {
namespace {

/// One small family for every question: a class below another, a sibling, a class that adds nothing, and one whose
/// counted side lies behind an interface, so that a cast has to move the pointer.
struct Shape : Object {};
struct Round : Shape {};
struct Ball : Round {};
struct Box : Shape {};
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
    const std::vector<Ref<Shape>> shapes{make<Round>(), make<Ball>(),  make<TaggedBall>(),
                                         make<Box>(),   make<Plain>(), make<Round>()};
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
    const Ref<TaggedBall> tagged = make<TaggedBall>();
    const Ref<Ball> ball = make<Ball>();
    const Ref<Box> box = make<Box>();
    for (int pass = 0; pass < 2; ++pass) {
        for (Shape* shape :
             {static_cast<Shape*>(tagged.get()), static_cast<Shape*>(ball.get()), static_cast<Shape*>(box.get())}) {
            EXPECT_EQ(asKnown<Ball>(shape), dynamic_cast<Ball*>(shape));
            EXPECT_EQ(asKnown<Round>(shape), dynamic_cast<Round*>(shape));
            const Shape* constant = shape;
            EXPECT_EQ(asKnown<Box>(constant), dynamic_cast<const Box*>(constant));
        }
    }
    EXPECT_EQ(asKnown<Ball>(static_cast<Round*>(tagged.get())), tagged.get());
    EXPECT_NE(static_cast<void*>(asKnown<Ball>(static_cast<Shape*>(tagged.get()))), static_cast<void*>(tagged.get()));
    EXPECT_EQ(asKnown<Ball>(static_cast<Shape*>(nullptr)), nullptr);
}

TEST(ClassKnown, AsAndAValueGiveWhatACastGivesForADerivedClassAndAcrossToAnInterface) {
    const std::vector<Ref<Round>> rounds{make<Round>(), make<Ball>(), make<TaggedBall>(), make<Ball>(),
                                         make<TaggedBall>()};
    for (int pass = 0; pass < 2; ++pass) {
        for (const Ref<Round>& round : rounds) {
            Round* pointer = round;
            const Round* constant = pointer;
            EXPECT_EQ(as<Ball>(pointer), dynamic_cast<Ball*>(pointer));
            EXPECT_EQ(as<TaggedBall>(round), dynamic_cast<TaggedBall*>(pointer));
            EXPECT_EQ(as<TaggedBall>(constant), dynamic_cast<const TaggedBall*>(constant));
            EXPECT_EQ(as<Tag>(pointer), dynamic_cast<Tag*>(pointer));
            const Value value(round);
            EXPECT_EQ(value.toObject<Ball>(), dynamic_cast<Ball*>(pointer));
            EXPECT_EQ(value.toObject<TaggedBall>(), dynamic_cast<TaggedBall*>(pointer));
            EXPECT_EQ(value.toObject<Tag>(), dynamic_cast<Tag*>(pointer));
            EXPECT_EQ(value.toObject(), static_cast<Object*>(pointer));
        }
    }
    EXPECT_EQ(as<Ball>(static_cast<Round*>(nullptr)), nullptr);
    EXPECT_EQ(Value().toObject<Ball>(), nullptr);
}

} // namespace
} // namespace skyrowan
