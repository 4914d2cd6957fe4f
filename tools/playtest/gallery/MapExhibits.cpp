#include "playtest/gallery/MapExhibits.h"

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "game/map/EpisodeViewConfig.h"
#include "game/map/MapAssetsHelper.h"
#include "game/map/graphics/MapGraphicManager.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/Realms.h"
#include "game/ui/dialogs/Dialogs.h"
#include "playtest/driver/Driver.h"

#include <fmt/format.h>

namespace skyrowan {
namespace {

using enum Exhibit::Place;

/// The share of the picture's 768 units of width that a portrait phone shows.
constexpr double UNITS_ACROSS = 500;
/// Of the lower picture, what shows below the seam, in its units.
constexpr double BELOW_SEAM = 260;
constexpr std::uint32_t SKY = 0x8fdcff;

Ref<Image> partOf(Driver& game, int part) {
    const std::string texture = fmt::format("episodeBackground_{}", part);
    if (!DisplayManager::getTexture(texture)) {
        DisplayManager::requestAtlas(fmt::format("jpg-episodeBackground_{}", part), callback([](TextureAtlas*) {}));
        game.await(texture, [&texture] { return DisplayManager::getTexture(texture) != nullptr; });
    }
    return make<Image>(DisplayManager::getTexture(texture));
}

/// The episode's whole landscape in its design units: its parts one below the other, the top one first, as the map
/// lays them, each next one over the unit that the one above holds beyond its height.
Ref<Sprite> pictureOf(Driver& game, int episode) {
    const auto config = MapAssetsHelper::getEpisodeConfigForRealm(Realms::REGULAR);
    const double overlap = MapGraphicManager::PART_OVERLAP * config->templateBgHeight / config->bgHeight;
    const std::vector<int> heights = MapGraphicManager::partHeightsOf(*config, episode);
    const std::vector<int> numbers = MapGraphicManager::partNumbersOf(*config, episode);
    const auto picture = make<Sprite>();
    double y = 0;
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        const auto part = partOf(game, numbers[index]);
        part->setSize(config->templateBgWidth, heights[index] + (index + 1 < numbers.size() ? overlap : 0));
        part->setY(y);
        y += heights[index];
        picture->addChild(part);
    }
    return picture;
}

/// The episode's picture at the map's scale, its middle across the screen; `lift` is how far the picture's bottom
/// stands above the screen's bottom, in units of the map.
void place(DisplayObject& picture, double unitsHigh, double unitScale, double lift, Driver& game) {
    const double stageWidth = game.stage().stageWidth();
    const double stageHeight = game.stage().stageHeight();
    const double scale = unitScale * unitsHigh / picture.height();
    picture.setScale(scale);
    picture.moveTo((stageWidth - picture.width()) / 2, stageHeight - picture.height() - lift * unitScale);
}

/// The first picture of a landscape, from its bridge down to the island below it.
template <int EPISODE>
void showLandscape(Driver& game) {
    const double stageWidth = game.stage().stageWidth();
    const double stageHeight = game.stage().stageHeight();
    const double unitScale = stageWidth / UNITS_ACROSS;
    MobileRoot::instance().addChild(make<Quad>(stageWidth, stageHeight, SKY));
    const auto below = pictureOf(game, EPISODE - 1);
    const auto above = pictureOf(game, EPISODE);
    // Each picture's height in units is its width's share of 768.
    const double belowUnits = 768 * below->height() / below->width();
    const double aboveUnits = 768 * above->height() / above->width();
    place(*below, belowUnits, unitScale, BELOW_SEAM - belowUnits, game);
    place(*above, aboveUnits, unitScale, BELOW_SEAM, game);
    MobileRoot::instance().addChild(below);
    MobileRoot::instance().addChild(above);
    game.wait(1);
}

/// The top of the last picture, where the road ends below the wizard's palace.
void showSummit(Driver& game) {
    constexpr int LAST = 45;
    const double stageWidth = game.stage().stageWidth();
    const double stageHeight = game.stage().stageHeight();
    const double unitScale = stageWidth / UNITS_ACROSS;
    MobileRoot::instance().addChild(make<Quad>(stageWidth, stageHeight, SKY));
    const auto top = pictureOf(game, LAST);
    const double units = 768 * top->height() / top->width();
    place(*top, units, unitScale, stageHeight / unitScale - units, game);
    MobileRoot::instance().addChild(top);
    game.wait(1);
}

/// The map with the player at a level of an island (for a later landscape family, its first level), where one of the
/// layers that drift over the island stands in sight.
template <int LEVEL, int EPISODE>
void showParallax(Driver& game) {
    game.launchAtLevel(LEVEL, EPISODE);
    game.wait(2);
    context().get<Dialogs>().hideAllDialogs(true);
    // The heroine walks to her marker, and the layer's things come into the middle of their paths.
    game.wait(5);
}

constexpr Exhibit EXHIBITS[] = {
    {"landscape13", Map, showLandscape<13>},
    {"landscape16", Map, showLandscape<16>},
    {"landscape19", Map, showLandscape<19>},
    {"landscape22", Map, showLandscape<22>},
    {"landscape25", Map, showLandscape<25>},
    {"landscape28", Map, showLandscape<28>},
    {"landscape31", Map, showLandscape<31>},
    {"landscape34", Map, showLandscape<34>},
    {"landscape37", Map, showLandscape<37>},
    {"landscape40", Map, showLandscape<40>},
    {"landscape43", Map, showLandscape<43>},
    {"landscapeSummit", Map, showSummit},
    // Each landscape family's own layer, over the first island of the family.
    {"parallaxBlossoms", Launch, showParallax<121, 13>},
    {"parallaxSnowflakes", Launch, showParallax<172, 16>},
    {"parallaxMotes", Launch, showParallax<232, 19>},
    {"parallaxSparkles", Launch, showParallax<301, 22>},
    {"parallaxFeathers", Launch, showParallax<379, 25>},
    {"parallaxGulls", Launch, showParallax<466, 28>},
    {"parallaxFireflies", Launch, showParallax<562, 31>},
    {"parallaxEmbers", Launch, showParallax<667, 34>},
    {"parallaxSprinkles", Launch, showParallax<781, 37>},
    {"parallaxLeaves", Launch, showParallax<905, 40>},
    {"parallaxSpindrift", Launch, showParallax<1031, 43>},
    // The first twelve islands, from the second on (the first is `map`), each with its own layer in sight.
    {"island2", Launch, showParallax<9, 2>},
    {"island3", Launch, showParallax<14, 3>},
    {"island4", Launch, showParallax<18, 4>},
    {"island5", Launch, showParallax<24, 5>},
    {"island6", Launch, showParallax<30, 6>},
    {"island7", Launch, showParallax<40, 7>},
    {"island8", Launch, showParallax<53, 8>},
    {"island9", Launch, showParallax<68, 9>},
    {"island10", Launch, showParallax<85, 10>},
    {"island11", Launch, showParallax<100, 11>},
    {"island12", Launch, showParallax<114, 12>},
};

} // namespace

std::span<const Exhibit> mapExhibits() {
    return EXHIBITS;
}

} // namespace skyrowan
