/*
 * Puts the harness's driver to work on panels made by hand and on the packaged game, and checks
 * what it presses, waits for, reports and draws. A panel's button writes the panel's name into a
 * shared list, which the tap tests compare with the presses they expect. The package tests boot
 * nothing, launch at a level themselves and let game time pass before they look at the faults or
 * the map. A fault left with a harness fails its test, so a test that provokes one takes it out or
 * expects the failure.
 */
#include "engine/assets/Picture.h"
#include "engine/core/Error.h"
#include "engine/display/Button.h"
#include "engine/time/Clock.h"
#include "engine/time/Tween.h"
#include "game/map/EpisodeView.h"
#include "game/map/MapStateView.h"
#include "game/map/markers/LevelView.h"
#include "game/map/personages/MapPersonage.h"
#include "game/map/personages/MapPersonagesController.h"
#include "game/player/AppUserModel.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/Main.h"
#include "game/ui/dialogs/Dialogs.h"
#include "playtest/driver/PackagedEpisodes.h"
#include "support/FileContents.h"
#include "support/Harness.h"

#include <gtest/gtest-spi.h>

#include <cmath>

namespace skyrowan {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class DriverTest : public HarnessTest {
protected:
    /// A panel of 100 x 100 with a button "ok" that fills it.
    Ref<Sprite> addPanel(const std::string& name, double x) {
        const auto button = make<Button>(Texture::fromColor(100, 100));
        button->setName("ok");
        // The panel's name is recorded, as the button is called "ok" in each panel and could not
        // tell them apart.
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
    // This second "left" is hidden and lies exactly over "right": the path must pass it by, and it
    // must not block the tap on the button beneath it.
    addPanel("left", 150)->setVisible(false);
    tap("left.ok");
    // The button's name is "ok", so this part of the path can only match it by its class.
    tap("right.Button");
    EXPECT_THAT(pressed, ElementsAre("left", "right"));
}

TEST_F(DriverTest, WaitsForAnObjectToArrive) {
    // The panel starts out of sight, spanning x -300 to -200, and the tap is asked for before the
    // tween has moved it.
    const auto panel = addPanel("sliding", -300);
    Clock::main().tween(panel, 1).moveTo(300, 50);
    tap("sliding.ok");
    EXPECT_THAT(pressed, ElementsAre("sliding"));
    EXPECT_EQ(panel->x(), 300);
}

TEST_F(DriverTest, ReachesAroundACoverButNeverThroughIt) {
    const auto below = addPanel("below", 0);
    // The cover spans x 30 to 130, so the centre of the lower button at x 50 is hidden and only a
    // strip 30 wide is left to touch.
    const auto cover = addPanel("cover", 30);
    tap(below);
    EXPECT_THAT(pressed, ElementsAre("below"));
    // Now no point of the lower button is free, and the tap must throw whether it is given the
    // object or its path.
    cover->setX(0);
    EXPECT_THROW(tap(below), Error);
    EXPECT_THROW(tap("below.ok"), Error);
}

TEST_F(DriverTest, ReportsAStallAfterAMinute) {
    // The wait gives up by returning false and does not throw, so a caller has to look at the
    // result.
    EXPECT_FALSE(await("a miracle", [] { return false; }));
    EXPECT_NEAR(gameSeconds(), 60, 0.1);
    EXPECT_THAT(faults().take(), ElementsAre(HasSubstr("a miracle")));
}

/// The game on its package, as a playtest launches it.
class DriverPackageTest : public HarnessTest {
protected:
    DriverPackageTest() : HarnessTest({.boot = Boot::Nothing}) {}
};

TEST_F(DriverPackageTest, ReportsAFileThatTheGameAsksForAndThePackageLacks) {
    launchAtLevel(1);
    wait(2);
    // Nothing may be amiss after the launch itself, so that the fault found below comes from the
    // request for the atlas.
    EXPECT_TRUE(faults().empty());
    DisplayManager::requestAtlas("mapElements_43", callback([] {}));
    wait(1);
    EXPECT_THAT(faults().take(), Contains(HasSubstr("missing file: graphics/atlases/android/x1/mapElements_43.xml")));
}

TEST(HarnessVerdictTest, AFaultFailsTheTest) {
    // The harness lives inside the lambda because it gives its verdict when it is destroyed, which
    // has to happen within the statement that expects the failure.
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
    // A step that changes nothing on the stage leaves the next draw nothing to paint, so it
    // returns false.
    game.step();
    EXPECT_FALSE(game.host().draw());

    const TemporaryFolder folder;
    // The picture is saved after a draw that painted nothing and must still show the quad.
    game.savePicture(folder / "shots/quad.png");
    const Bitmap picture = Picture::decode(contentsOf(folder / "shots/quad.png"));
    EXPECT_EQ(picture.height, 320);
    // The quad ends at x 50 and y 20: 45, 15 lies inside it, and 45, 25 lies five pixels below it
    // on the opaque black ground.
    EXPECT_EQ(picture.argbAt(45, 15), 0xffff8000);
    EXPECT_EQ(picture.argbAt(45, 25), 0xff000000);
}

/// A launch at a level of a later episode, as the screens' pictures, the bench's saves and the notifications' saves
/// make it without naming the episode.
class DriverLaunchTest : public HarnessTest, public testing::WithParamInterface<int> {
protected:
    DriverLaunchTest() : HarnessTest({.boot = Boot::Nothing}) {}
};

// The pretended wins opened the first episode alone, which the game never writes past it: the map built no marker
// past level 6, opened at the foot of the first island and put the heroine at level 1, under a button that said the
// right level.
TEST_P(DriverLaunchTest, OpensTheMapAtTheLevelsMarkerWithTheHeroineBesideIt) {
    const int level = GetParam();
    launchAtLevel(level);
    wait(2);
    // Dialogs that the launch has opened over the map are put away before anything on it is
    // measured.
    context().get<Dialogs>().hideAllDialogs(true);
    wait(1);
    // The expected episode is worked out from the package, so the test holds no episode number of
    // its own.
    EXPECT_EQ(Main::userModel()->episode(), PackagedEpisodes(host().options()).episodeOf(level));
    EpisodeView* map = MapStateView::shown() ? MapStateView::shown()->currentEpisodeView() : nullptr;
    ASSERT_TRUE(map);
    const LevelView* marker = map->getLevelView(level);
    ASSERT_TRUE(marker) << "the map has no marker of level " << level;
    const Rectangle screen{0, 0, stage().stageWidth(), stage().stageHeight()};
    const Rectangle bounds = marker->getBounds(&stage());
    EXPECT_TRUE(screen.contains(bounds)) << "the marker of level " << level << " is out of sight";
    const Rectangle heroine = map->personagesController()->mainPersonageView()->getBounds(&stage());
    EXPECT_TRUE(screen.contains(heroine)) << "the heroine is out of sight";
    const Point her = heroine.center();
    const Point its = bounds.center();
    // The limit grows with the size of the figures: a heroine 120 high and a marker 60 high must
    // have their centres less than 180 apart.
    EXPECT_LT(std::hypot(her.x - its.x, her.y - its.y), heroine.height + bounds.height)
        << "the heroine stands away from level " << level;
}

INSTANTIATE_TEST_SUITE_P(LaterEpisodes, DriverLaunchTest, testing::Values(8, 100));

} // namespace
} // namespace skyrowan
