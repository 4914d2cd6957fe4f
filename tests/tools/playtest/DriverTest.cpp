#include "engine/assets/Picture.h"
#include "engine/core/Error.h"
#include "engine/display/Button.h"
#include "engine/time/Clock.h"
#include "engine/time/Tween.h"
#include "support/FileContents.h"
#include "support/Harness.h"

#include <gtest/gtest-spi.h>

namespace skyrowan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DriverTest : public HarnessTest {
protected:
    /// A panel of 100 x 100 with a button "ok" that fills it.
    Ref<Sprite> addPanel(const std::string& name, double x) {
        const auto button = make<Button>(Texture::fromColor(100, 100));
        button->setName("ok");
        button->addEventListener(Button::TRIGGERED, callback([this, name] { pressed.push_back(name); }));
        const auto panel = make<Sprite>();
        panel->setName(name);
        panel->moveTo(x, 50);
        panel->addChild(button);
        root().addChild(panel);
        return panel;
    }

    std::vector<std::string> pressed;
};

TEST_F(DriverTest, TapsByPathOnAStageThatIsScaledToTheScreen) {
    stage().setStageSize(270, 480);
    addPanel("left", 0);
    addPanel("right", 150);
    addPanel("left", 150)->setVisible(false);
    tap("left.ok");
    tap("right.Button");
    EXPECT_THAT(pressed, ElementsAre("left", "right"));
}

TEST_F(DriverTest, WaitsForAnObjectToArrive) {
    const auto panel = addPanel("sliding", -300);
    Clock::main().tween(panel, 1).moveTo(300, 50);
    tap("sliding.ok");
    EXPECT_THAT(pressed, ElementsAre("sliding"));
    EXPECT_EQ(panel->x(), 300);
}

TEST_F(DriverTest, ReachesAroundACoverButNeverThroughIt) {
    const auto below = addPanel("below", 0);
    const auto cover = addPanel("cover", 30);
    tap(below);
    EXPECT_THAT(pressed, ElementsAre("below"));
    cover->setX(0);
    EXPECT_THROW(tap(below), Error);
    EXPECT_THROW(tap("below.ok"), Error);
}

TEST_F(DriverTest, ReportsAStallAfterAMinute) {
    EXPECT_FALSE(await("a miracle", [] { return false; }));
    EXPECT_NEAR(gameSeconds(), 60, 0.1);
    EXPECT_THAT(faults().take(), ElementsAre(HasSubstr("a miracle")));
}

TEST(HarnessVerdictTest, AFaultFailsTheTest) {
    const auto meetFault = [] {
        const Harness game;
        Faults::report(Fault::Kind::RawTextKey, "shop.title");
    };
    EXPECT_NONFATAL_FAILURE(meetFault(), "raw text key: shop.title");
}

TEST(DriverPictureTest, SavesWhatIsOnTheStageAndRedrawsOnlyChanges) {
    Harness game({.render = true, .host = {.width = 180, .height = 320}});
    game.root().addChild(make<Quad>(50, 20, 0xff8000));
    EXPECT_TRUE(game.host().draw());
    game.step();
    EXPECT_FALSE(game.host().draw());

    const TemporaryFolder folder;
    game.savePicture(folder / "shots/quad.png");
    const Bitmap picture = Picture::decode(contentsOf(folder / "shots/quad.png"));
    EXPECT_EQ(picture.height, 320);
    EXPECT_EQ(picture.argbAt(45, 15), 0xffff8000);
    EXPECT_EQ(picture.argbAt(45, 25), 0xff000000);
}

} // namespace
} // namespace skyrowan
