/*
 * Builds a small view with the named children that a progress item works on, then checks which of
 * them each status shows and when the check's tween reports its end. The fixture owns the view and
 * turns its visible children into a string, so a whole look is compared at once. A subclass of the
 * item counts the calls of the completion hook.
 */
#include "game/level/dialogs/realm/RealmPopupProgresItem.h"

#include "engine/display/Quad.h"
#include "engine/display/text/BitmapFont.h"
#include "engine/display/text/TextField.h"
#include "foundation/config/Config.h"
#include "game/effects/AnimationFixture.h"

namespace skyrowan {
namespace {

/// Tells when the check's tween has ended.
class NotedItem : public RealmPopupProgresItem {
public:
    // A count and not a flag, so that a hook run twice would fail the checks for 1.
    int ended = 0;

protected:
    void onTweenComplete() override { ++ended; }
};

class RealmProgressItemTest : public AnimationFixture {
protected:
    RealmProgressItemTest() {
        // The order of adding fixes the order of names in look(): the backgrounds, then okGreen,
        // then levelNumber.
        for (const char* name : {"blueBg", "greenBg", "greyBg", "okGreen"}) {
            const auto child = make<Quad>(40, 40);
            child->setName(name);
            view->addChild(child);
        }
        number->setName("levelNumber");
        view->addChild(number);
        root().addChild(view);
    }

    /// The names of the children shown, and the number when it shows.
    std::string look() const {
        std::string shown;
        for (int index = 0; index < view->numChildren(); ++index) {
            const DisplayObject* child = view->getChildAt(index);
            if (child->visible()) {
                // Each name is followed by a space, the last one too, so expected strings end in
                // one, as in "greenBg levelNumber=4 ".
                shown += child->name() + (child == number.get() ? "=" + number->text() : "") + " ";
            }
        }
        return shown;
    }

    Ref<Sprite> view = make<Sprite>();
    Ref<TextField> number = make<TextField>(40, 40, "", TextFormat(BitmapFont::BUILT_IN, 20));
};

TEST_F(RealmProgressItemTest, EachStatusShowsItsLook) {
    const struct {
        const char* status;
        const char* look;
    } cases[] = {
        {"CHECKED_STATUS", "blueBg okGreen "},
        {"COMPLETED_STATUS", "greenBg levelNumber=4 "},
        {"NOT_ACTIVE_STATUS", "greyBg levelNumber=4 "},
        {"ANYTHING", "greyBg levelNumber=0 "},
    };
    for (const auto& [status, expected] : cases) {
        // The cases share one view, so an item must also hide what the one before it showed: the
        // second has to clear blueBg and okGreen. The unknown status shows 0 although lvlNum is 4.
        make<RealmPopupProgresItem>(view, Value::map({{"lvlNum", 4}, {"status", status}}));
        EXPECT_EQ(look(), expected) << status;
    }
}

TEST_F(RealmProgressItemTest, TheCheckPlaysItsTweenAndEndsOnceWithoutOne) {
    Config::instance().family(Config::ANIMATION_CONFIG).setData(Json::parse(R"({"tweenPackageAnimations": {"pop": {
        "repeatCount": 1, "tweens": [{"duration": 0.5, "targetProperties": {"scale": 1.5}}]}}})"));
    const auto plain = make<NotedItem>(view);
    // Called on the finished object, since a virtual call made from a base constructor would not
    // reach the counting override.
    plain->init(Value::map({{"lvlNum", 1}, {"status", "CHECKED_STATUS"}}));
    EXPECT_EQ(plain->ended, 1) << "without a tween the hook runs at once";

    const auto tweened = make<NotedItem>(view);
    tweened->init(Value::map({{"tween", "pop"}, {"lvlNum", 1}, {"status", "CHECKED_STATUS"}}));
    EXPECT_EQ(tweened->ended, 0);
    wait(0.25);
    // Halfway through the 0.5 a linear tween from 1 to 1.5 would stand at 1.25; the bound of 1.1
    // leaves room for easing. The next wait runs well past the end.
    EXPECT_GT(view->getChildByName("okGreen")->scaleX(), 1.1);
    wait(1);
    EXPECT_EQ(tweened->ended, 1);
}

} // namespace
} // namespace skyrowan
