#include "MapScreenFixture.h"

#include "engine/display/text/TextField.h"
#include "game/map/personages/MapPersonage.h"
#include "game/map/personages/MapPersonagesController.h"
#include "game/ui/panels/PanelController.h"
#include "game/ui/panels/StatePanels.h"
#include "game/ui/views/DialogView.h"
#include "playtest/driver/PackagedEpisodes.h"

#include "engine/display/Painter.h"
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace skyrowan {
namespace {

/// The share of her own marker's number, in its drawn pixels, that the heroine may cover: a pigtail or her basket
/// over a digit's corner, which leaves it plain, not a digit.
constexpr double OWN_NUMBER_TOLERANCE = 0.25;

/// The map opened at a level: the player's marker and the heroine stand clear of the screen's panels.
class MapCameraTest : public MapScreenFixture, public testing::WithParamInterface<int> {
protected:
    explicit MapCameraTest(bool render = false) : MapScreenFixture(render) {}

    /// Launches the map at a level of the shipped campaign; false where the campaign does not reach it.
    bool openAt(int level) {
        const PackagedEpisodes episodes({});
        if (level > episodes.lastLevel()) {
            return false;
        }
        launchAt(level, episodes.episodeOf(level));
        return true;
    }

    std::vector<Rectangle> panelBounds() {
        std::vector<Rectangle> bounds;
        for (const auto& controller : MapStateView::shown()->panels()->controllers()) {
            if (const DialogView* view = controller->view().get(); view && view->stage() && view->visible()) {
                bounds.push_back(view->getBounds(&stage()));
            }
        }
        return bounds;
    }

    /// The number that a marker shows, or none.
    static TextField* numberOf(const LevelView& marker) {
        for (int index = 0; index < marker.numChildren(); ++index) {
            if (auto* number = as<TextField>(marker.getChildAt(index)); number && !number->text().empty()) {
                return number;
            }
        }
        return nullptr;
    }

    /// What the letters of a marker's number cover on the stage, when it shows one.
    std::optional<Rectangle> numberBounds(const LevelView& marker) {
        // The map takes the markers out of sight off its stage.
        if (!marker.stage()) {
            return std::nullopt;
        }
        for (const DisplayObject* at = &marker; at; at = at->parent()) {
            if (!at->visible() || at->alpha() <= 0) {
                return std::nullopt;
            }
        }
        if (const TextField* number = numberOf(marker)) {
            const Rectangle local = number->textBounds();
            const Point topLeft = number->localToGlobal(local.topLeft());
            const Point bottomRight = number->localToGlobal(local.bottomRight());
            return Rectangle{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
        }
        return std::nullopt;
    }

    /// The share of the pixels of her own marker's number that her figure, as drawn, covers: 0 where the marker shows
    /// no number. Her bounds take in the air about her hat, her basket and her skirt, so they tell too little here,
    /// where she stands beside the number: the screen is drawn with and without her, and with and without the number.
    double ownNumberHidden(int level) {
        const LevelView* own = map()->getLevelView(level);
        const auto bounds = own ? numberBounds(*own) : std::nullopt;
        if (!bounds) {
            return 0;
        }
        TextField* number = numberOf(*own);
        MapPersonage* heroine = map()->personagesController()->mainPersonageView();
        const Bitmap whole = picture();
        heroine->setVisible(false);
        const Bitmap without = picture();
        number->setVisible(false);
        const Bitmap bare = picture();
        number->setVisible(true);
        heroine->setVisible(true);
        const auto differ = [](const Bitmap& a, const Bitmap& b, int x, int y) {
            const std::uint32_t first = a.argbAt(x, y);
            const std::uint32_t second = b.argbAt(x, y);
            int most = 0;
            for (int shift = 0; shift < 24; shift += 8) {
                most = std::max(most, std::abs(static_cast<int>((first >> shift) & 0xff) -
                                               static_cast<int>((second >> shift) & 0xff)));
            }
            // Far more than the soft edge of a letter or of her outline shows.
            return most > 48;
        };
        const PixelRect area = Painter::pixelsOf(*bounds);
        int letters = 0;
        int covered = 0;
        for (int y = area.y; y < area.y + area.height; ++y) {
            for (int x = area.x; x < area.x + area.width; ++x) {
                if (differ(without, bare, x, y)) {
                    ++letters;
                    covered += differ(whole, without, x, y) ? 1 : 0;
                }
            }
        }
        return letters == 0 ? 0 : 1.0 * covered / letters;
    }

    void expectOwnNumberInSight(int level) {
        const double hidden = ownNumberHidden(level);
        std::printf("own number hidden at %d: %.3f\n", level, hidden);
        EXPECT_LE(hidden, OWN_NUMBER_TOLERANCE)
            << "the heroine at level " << level << " hides the number of her own level";
    }

    /// The player's marker and the heroine clear of the panels and whole on the screen.
    void expectInSightAndClear(int level) {
        const Rectangle screen{0, 0, stage().stageWidth(), stage().stageHeight()};
        // A level of a node has no marker of its own: the node's picture stands for it.
        const LevelView* own = map()->getLevelView(level);
        const Rectangle marker = own ? own->getBounds(&stage()) : Rectangle{};
        const Rectangle heroine = map()->personagesController()->mainPersonageView()->getBounds(&stage());
        const auto panels = panelBounds();
        ASSERT_GE(panels.size(), 3U);
        for (const Rectangle& panel : panels) {
            EXPECT_FALSE(own && panel.intersects(marker)) << "a panel covers the marker of level " << level;
            EXPECT_FALSE(panel.intersects(heroine)) << "a panel covers the heroine at level " << level;
        }
        EXPECT_TRUE(!own || screen.contains(marker))
            << "the marker of level " << level << " is cut by the screen's edge";
        EXPECT_TRUE(screen.contains(heroine)) << "the heroine at level " << level << " is cut by the screen's edge";
    }

    /// The heroine over no more than a corner of another marker's number.
    void expectNumbersInSight(int level) {
        const Rectangle heroine = map()->personagesController()->mainPersonageView()->getBounds(&stage());
        // Her bounds take in the air about her hat and her basket, so a quarter of a number is let pass.
        for (int other = level - 6; other <= level + 12; ++other) {
            const LevelView* view = other == level ? nullptr : map()->getLevelView(other);
            const auto number = view ? numberBounds(*view) : std::nullopt;
            if (number && number->intersects(heroine)) {
                const Rectangle hidden = number->intersection(heroine);
                EXPECT_LE(hidden.width * hidden.height, number->width * number->height / 4)
                    << "the heroine at level " << level << " hides the number of level " << other;
            }
        }
    }
};

// At 365 the road turns at the left edge, where the heroine and the marker stood under the column of buttons; at 1126
// she stood outside the marker, too near the edge for any scroll to clear her; at 800 she stood half off the right
// edge; at 7 she took her size after the map was cleared of the panels; at 649 she stood past the right edge, where no
// way showed her whole with the next marker, at the row's far end, in sight.
TEST_P(MapCameraTest, ThePlayersMarkerAndTheHeroineStandClearOfThePanelsAndWholeOnTheScreen) {
    const int level = GetParam();
    if (!openAt(level)) {
        GTEST_SKIP() << "the campaign does not reach level " << level;
    }
    expectInSightAndClear(level);
}

/// The map opened at a level where the road turns back above the player's marker, or runs on close above it.
class MapHeroineTest : public MapCameraTest {};

// At 137, 191, 562, 667, 781, 905 and 1031 she stood over the number of the marker after the next, where the road
// turns back above hers; at 365 over the next one's, close above. At 154, 164, 194, 203, 416, 475, 607, 834, 841, 960,
// 973 and 1124 every place beside her marker hid a number, most of them near the left edge, where the room kept for
// the buttons left her one side alone.
TEST_P(MapHeroineTest, TheHeroineHidesNoOtherMarkersNumber) {
    const int level = GetParam();
    if (!openAt(level)) {
        GTEST_SKIP() << "the campaign does not reach level " << level;
    }
    expectInSightAndClear(level);
    expectNumbersInSight(level);
}

/// The map, drawn, opened at a level where the heroine stood over her own marker's number.
class MapHeroineOwnNumberTest : public MapCameraTest {
protected:
    MapHeroineOwnNumberTest() : MapCameraTest(true) {}
};

// At 172 and 232 her basket hid the first digit, at 167 and 551 her head and pigtails the first two, where she stood
// on the left of her marker, in front of it. At 22 her basket covers a corner of the first digit, as much as is let
// pass. At 562 her face hid the first two, where she stood far in front of her marker near the screen's middle; at 549
// and 1115 her head hid the first, where the map, scrolled as far as it goes, left her a pixel from the buttons at the
// height where it shows her.
TEST_P(MapHeroineOwnNumberTest, TheHeroineLeavesHerOwnNumberPlain) {
    const int level = GetParam();
    if (!openAt(level)) {
        GTEST_SKIP() << "the campaign does not reach level " << level;
    }
    expectOwnNumberInSight(level);
}

INSTANTIATE_TEST_SUITE_P(Levels, MapCameraTest, testing::Values(5, 7, 365, 649, 800, 841, 1126));
INSTANTIATE_TEST_SUITE_P(Levels, MapHeroineTest,
                         testing::Values(137, 154, 164, 191, 194, 203, 365, 416, 475, 562, 607, 667, 781, 834, 841, 905,
                                         960, 973, 1031, 1124));
INSTANTIATE_TEST_SUITE_P(Levels, MapHeroineOwnNumberTest, testing::Values(22, 167, 172, 232, 549, 551, 562, 1115));

/// The same at the one level that `SKYROWAN_MAP_LEVEL` names, for scripts/heroine-sweep, which launches the map at
/// every level of the campaign in turn.
class MapHeroineSweep : public MapCameraTest {
protected:
    MapHeroineSweep() : MapCameraTest(true) {}
};

TEST_F(MapHeroineSweep, AtTheLevelOfTheEnvironment) {
    const char* level = std::getenv("SKYROWAN_MAP_LEVEL");
    if (!level) {
        GTEST_SKIP() << "SKYROWAN_MAP_LEVEL names no level";
    }
    const int id = std::atoi(level);
    ASSERT_TRUE(openAt(id)) << "the campaign does not reach level " << id;
    expectInSightAndClear(id);
    expectNumbersInSight(id);
    // A picture of the map as it stands, to look at what the figures say.
    if (const char* shot = std::getenv("SKYROWAN_MAP_PICTURE")) {
        savePicture(shot);
    }
    expectOwnNumberInSight(id);
}

} // namespace
} // namespace skyrowan
