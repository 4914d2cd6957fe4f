/*
 * Brings up exhibits of the gallery in a harness and checks the layout faults that present()
 * returns, which are the texts that are clipped and those too small to read. The harness boots
 * nothing in these tests, so present() has to bring the game to the right place itself. It leaves
 * the exhibit standing, and some tests go on to measure the hand, the panels, the dialog or the
 * map on the live screen. Two exhibits are made here from functions that add faulty texts on
 * purpose, to show what the gallery names and what it lets pass; the others are looked up by name.
 */
#include "engine/display/Image.h"
#include "engine/display/text/TextField.h"
#include "game/map/EpisodeView.h"
#include "game/map/MapStateView.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/states/StateView.h"
#include "game/tutorial/TutorialArrows.h"
#include "game/ui/dialogs/AlertMobile.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/panels/StatePanels.h"
#include "game/ui/views/DialogView.h"
#include "playtest/driver/Search.h"
#include "playtest/gallery/Exhibits.h"
#include "support/Harness.h"

namespace skyrowan {
namespace {

/// Three texts that the gallery names, beside the alert's own: one in too small a box, one off the screen and one too
/// small to read.
void showSpoiltAlert(Driver& game) {
    AlertMobile::showMessage("Fits");
    // The alert needs this time to become the current dialog, whose view is used next.
    game.wait(1);
    const auto view = context().get<Dialogs>().currentDialog()->view();
    // This is exactly the smallest size that counts as readable, so the two texts that use it are
    // faulty for their place alone. The factor turns a size on the screen into one in the view's
    // own units.
    const TextFormat readable("fontMain", Exhibit::SMALLEST_LETTERS * DisplayManager::viewScale());
    view->addChild(make<TextField>(20, 10, "Too long for its box", readable));
    const auto stray = make<TextField>(400, 100, "Off the screen", readable);
    stray->setX(5000);
    view->addChild(stray);
    // A size of 18 on a screen 720 pixels wide.
    view->addChild(make<TextField>(400, 100, "Tiny", TextFormat("fontMain", 18 * DisplayManager::viewScale())));
}

TEST(GalleryTest, NamesTextsThatLeaveTheirBoxOrTheScreenOrAreTooSmallToRead) {
    Harness game({.boot = Boot::Nothing});
    const Exhibit exhibit{"spoilt", Exhibit::Place::Map, showSpoiltAlert, "AlertMobile"};
    const LayoutFaults faults = exhibit.present(game);
    // The lists are compared whole, so this also shows that "Fits" is not named and that each
    // spoilt text is reported for its own fault only.
    EXPECT_THAT(faults.clipped,
                testing::ElementsAre(testing::HasSubstr("Too long"), testing::HasSubstr("Off the screen")));
    EXPECT_THAT(faults.small, testing::ElementsAre(testing::HasSubstr("Tiny")));
}

/// A question over a running level, and the language it is asked in.
class QuestionOverALevel : public testing::TestWithParam<std::tuple<std::string_view, std::string>> {};

TEST_P(QuestionOverALevel, KeepsItsTitleClearOfTheCloseButton) {
    const auto& [name, language] = GetParam();
    Harness game({.boot = Boot::Nothing, .host = {.width = 540, .height = 960, .language = language}});
    // An exhibit that has been renamed or removed gives the end of the list, and the check below
    // stops the test before it is dereferenced. Comparing the two calls works only while
    // allExhibits() returns the same list each time.
    const auto exhibit = std::ranges::find(allExhibits(), name, &Exhibit::name);
    ASSERT_NE(exhibit, allExhibits().end());
    EXPECT_THAT(exhibit->present(game).clipped, testing::IsEmpty());
}

// Six questions in three languages make 18 tests.
INSTANTIATE_TEST_SUITE_P(GalleryTest, QuestionOverALevel,
                         testing::Combine(testing::Values("leaveLevel", "outOfMoves", "timeBomb", "noMatches",
                                                          "bonusExtraMoves", "bonusLeave"),
                                          testing::Values("en", "de", "fr")),
                         [](const auto& info) {
                             // A failure then names its question and language, such as
                             // leaveLevel_de, in place of a bare index.
                             return fmt::format("{}_{}", std::get<0>(info.param), std::get<1>(info.param));
                         });

TEST(GalleryTest, TheFirstLevelsHandPressesOnTheGoalsChipWhereTheHeroineSpeaksOfTheGoal) {
    Harness game({.boot = Boot::Nothing, .host = {.width = 540, .height = 960}});
    const auto exhibit = std::ranges::find(allExhibits(), std::string_view("tutorialGoal"), &Exhibit::name);
    ASSERT_NE(exhibit, allExhibits().end());
    exhibit->present(game);
    // The hand is recognised by its texture, which works because asking for the same name again
    // gives the same texture.
    const auto hands = Search(MobileRoot::instance().tutorialContainer()).all<Image>([](const Image& one) {
        return one.texture() == DisplayManager::getTexture(TutorialArrows::TEXTURE);
    });
    ASSERT_EQ(hands.size(), 1U);
    // The hand presses from its target and draws back below it: the highest point of its way is the target.
    std::optional<Point> highest;
    // Forty looks 0.05 seconds apart follow the hand from the start to 1.95 seconds, and the point
    // kept must come from a moment when it presses.
    for (int frame = 0; frame < 40; ++frame) {
        // The image's own origin is followed, not the centre of its bounds, and is carried through
        // all its parents so that it can be compared with the chip's bounds.
        const Point point = hands[0]->getTransformationMatrix(nullptr).transformPoint({0, 0});
        // Y grows downwards, so the smallest y is the highest point. The first pass always sets
        // it, which is why it can be dereferenced after the loop.
        if (!highest || point.y < highest->y) {
            highest = point;
        }
        game.wait(0.05);
    }
    // The goal's chip, which the slot's count stands beside.
    const auto slot = Search(MobileRoot::instance().getCurrentStateView()->panels()->getPanelView("GameTaskPanel"))
                          .named("interactiveLayer.taskCounter0.task0");
    ASSERT_NE(slot, nullptr);
    const auto chips = Search(slot.get()).all<Image>();
    ASSERT_FALSE(chips.empty());
    // The first image found in the slot is taken for the chip, so another image placed before it
    // would change what is measured.
    const Rectangle chip = Search(chips.front().get()).shownBounds();
    EXPECT_TRUE(chip.contains(*highest)) << "the hand presses at " << highest->x << ", " << highest->y
                                         << " and the chip spans " << chip.x << ", " << chip.y << " to " << chip.right()
                                         << ", " << chip.bottom();
}

TEST(GalleryTest, TheHelperCardsBesideALevelDialogAreReadableOnATallScreen) {
    Harness game({.boot = Boot::Nothing, .host = {.width = 720, .height = 1600, .language = "de"}});
    const auto exhibit = std::ranges::find(allExhibits(), std::string_view("levelStart"), &Exhibit::name);
    ASSERT_NE(exhibit, allExhibits().end());
    const LayoutFaults faults = exhibit->present(game);
    EXPECT_THAT(faults.small, testing::IsEmpty());
    EXPECT_THAT(faults.clipped, testing::IsEmpty());
}

/// A text over the map that reaches below the screen, and one on the map itself, which may.
void showStrayTexts(Driver&) {
    // Both layers get a text at the same far y, so only the layer can decide whether it is named.
    // The casts give the two one pointer type, which the list needs.
    for (DisplayObjectContainer* layer : {as<DisplayObjectContainer>(MobileRoot::instance().tutorialContainer()),
                                          as<DisplayObjectContainer>(MobileRoot::instance().getCurrentStateView())}) {
        const auto stray = make<TextField>(
            400, 100, layer == MobileRoot::instance().tutorialContainer() ? "Below the screen" : "Far on the map");
        stray->setY(5000);
        layer->addChild(stray);
    }
}

TEST(GalleryTest, NamesATextOverAScreenThatLeavesItButNotOneOfTheScreen) {
    Harness game({.boot = Boot::Nothing});
    const Exhibit exhibit{"stray", Exhibit::Place::Map, showStrayTexts};
    // One entry alone is allowed, which proves that the text on the map was let pass.
    EXPECT_THAT(exhibit.present(game).clipped, testing::ElementsAre(testing::HasSubstr("Below the screen")));
}

TEST(GalleryTest, TheTutorialsHintAndItsButtonsStayOnA3To4Screen) {
    Harness game({.boot = Boot::Nothing, .host = {.width = 768, .height = 1024}});
    const auto exhibit = std::ranges::find(allExhibits(), std::string_view("tutorialStep"), &Exhibit::name);
    ASSERT_NE(exhibit, allExhibits().end());
    EXPECT_THAT(exhibit->present(game).clipped, testing::IsEmpty());
}

TEST(GalleryTest, AResultDialogOnA3To4ScreenKeepsClearOfTheBoardAboveIt) {
    Harness game({.boot = Boot::Nothing, .host = {.width = 768, .height = 1024}});
    const auto exhibit = std::ranges::find(allExhibits(), std::string_view("levelFailed"), &Exhibit::name);
    ASSERT_NE(exhibit, allExhibits().end());
    EXPECT_THAT(exhibit->present(game).clipped, testing::IsEmpty());
    // The board is measured while the dialog is still open, since present() does not close it.
    const Rectangle board =
        Search(MobileRoot::instance().getCurrentStateView()->panels()->getPanelView("ScoresPanel")).shownBounds();
    // The heroine above its ribbon included.
    const Rectangle dialog = Search(context().get<Dialogs>().currentDialog()->view()).shownBounds();
    // The dialog's top may touch the board's lower edge but not rise above it.
    EXPECT_GE(dialog.y, board.bottom()) << "the board of moves and score ends at " << board.bottom();
}

TEST(GalleryTest, TheMapEndIsShownAtTheTopOfTheWholeMap) {
    Harness game({.boot = Boot::Nothing, .host = {.width = 540, .height = 960}});
    const auto exhibit = std::ranges::find(allExhibits(), std::string_view("mapEnd"), &Exhibit::name);
    ASSERT_NE(exhibit, allExhibits().end());
    EXPECT_THAT(exhibit->present(game).clipped, testing::IsEmpty());
    MapStateView* view = MapStateView::shown();
    ASSERT_NE(view, nullptr);
    EpisodeView* map = view->currentEpisodeView();
    // The checks below need the map, so a missing one ends the test here.
    ASSERT_NE(map, nullptr);
    // Only a world that holds the top episode reaches above y 0, by the height of the map's end.
    EXPECT_THAT(map->builtEpisodeIds(), testing::Contains(map->episodeCount()));
    EXPECT_LT(map->worldBounds().y, 0);
    // The container is pushed down by as much as the world reaches above 0: a world that starts at
    // y -300 needs the container at 300, which brings its top edge to 0.
    EXPECT_DOUBLE_EQ(map->specificContainer()->y(), -map->worldBounds().y);
}

} // namespace

} // namespace skyrowan
