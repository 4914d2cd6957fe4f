/*
 * Writes small trees of content into a scratch folder, bakes them and reads the package back, so
 * that what is checked is the files themselves. Project carries this: write() fills the content,
 * bake() returns the problems found, an empty set for a good bake, and json(), texel() and
 * output() look into the result. A Project keeps its folder and its cache between bakes, which is
 * how changed, removed and refused content is tried. Some tests leave the bake aside and call the
 * canvas, the synthesiser or the tune player directly.
 */
#include <array>
#include <cstring>
#include <map>
#include <thread>

#include <gmock/gmock.h>

#include "bake/Baker.h"
#include "bake/art/Canvas.h"
#include "bake/audio/Synthesiser.h"
#include "bake/audio/Tune.h"
#include "bake/support/Source.h"
#include "bake/support/System.h"
#include "bake/support/Text.h"
#include "engine/assets/Picture.h"
#include "engine/assets/TextureFile.h"

namespace skyrowan::bake {

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string ATLASES = "graphics/atlases/android/x1/";
const std::string CONFIGS = "configs/android/gameConfigs/";
// Serves where a test needs some picture and no particular one. Its region is named "square", so a
// second file with it in the main art clashes, which the refusals below make use of; an episode's
// own art may hold it again.
const std::string SQUARE = R"(<svg><symbol id="square" viewBox="0 0 4 4"><rect width="4" height="4"/></symbol></svg>)";

/// A scratch tree of content, with its package and cache.
class Project {
public:
    void write(const std::string& path, const std::string& text) const { writeFile(source(path), text); }
    std::string source(const std::string& path) const { return _folder.path("content/" + path); }
    std::string output(const std::string& path) const { return _folder.path("out/" + path); }
    Json json(const std::string& path) const { return readJson(output(path)); }

    // The package's folder can be named, so that a test can bake a second package or aim at the
    // content itself. The cache is the same for every call on one Project.
    std::set<std::string> bake(const std::string& out = "out") const {
        return bakeContent({_folder.path("content"), _folder.path(out), _folder.path("cache")});
    }

    /// The colour at an offset from the corner of a region, found by way of the atlas's description.
    std::uint32_t texel(const std::string& atlas, const char* region, int x, int y) const {
        pugi::xml_document description;
        readXml(output(ATLASES + atlas + ".xml"), description);
        const auto entry = description.document_element().find_child_by_attribute("name", region);
        const Bitmap page = TextureFile::decode(readFile(output(ATLASES + atlas + ".tex")));
        // The offset is not held to the region: -1, -1 reads the texel diagonally outside its
        // corner.
        return page.argbAt(entry.attribute("x").as_int() + x, entry.attribute("y").as_int() + y);
    }

private:
    Workshop _folder;
};

// Both files give a gradient the id "paint". The shared tile must keep the one from its own file,
// coloured by the palette, while the chip's rect takes the green one beside it.
TEST(Baker, DrawsVariantsFromSharedDefinitionsWithoutMixingUpIds) {
    const Project project;
    project.write("art/palettes/chips.json", R"({"1": {"body": "#ff0000"}, "2": {"body": "#0000ff"}})");
    project.write("art/defs/shapes.svg",
                  R"svg(<svg><linearGradient id="paint"><stop stop-color="{body}"/></linearGradient>
        <rect id="tile" x="-4" y="-4" width="8" height="8" fill="url(#paint)"/></svg>)svg");
    project.write("art/chips/a.svg", R"svg(<svg><linearGradient id="paint"><stop stop-color="#00ff00"/></linearGradient>
        <symbol id="ball{n}" viewBox="-4 -4 8 8" data-palette="chips">
          <use href="#tile"/><rect width="4" height="4" fill="url(#paint)"/>
        </symbol></svg>)svg");
    project.write("art/chips/b.svg",
                  R"(<svg><symbol id="icon" viewBox="-4 -4 8 8" data-scale="2"><use href="#ball2"/></symbol></svg>)");
    ASSERT_THAT(project.bake(), IsEmpty());

    // The view box runs from -4 to 4 at one texel a unit, so the tile fills texels 0 to 7 both
    // ways, and the rect, which starts at 0, covers 4 to 7. Texel 0, 0 thus shows the palette's
    // colour and 7, 7 the green.
    EXPECT_EQ(project.texel("chips", "ball1", 0, 0), 0xFFFF0000);
    EXPECT_EQ(project.texel("chips", "ball2", 0, 0), 0xFF0000FF);
    EXPECT_EQ(project.texel("chips", "ball2", 7, 7), 0xFF00FF00);
    EXPECT_EQ(project.texel("chips", "ball2", -1, -1), 0xFF0000FF) << "the edge is repeated outwards";
    // At scale 2 the icon is 16 texels wide and its green begins at 8, so 7, 7 still shows the
    // tile.
    EXPECT_EQ(project.texel("chips", "icon", 7, 7), 0xFF0000FF);
    EXPECT_EQ(project.texel("chips", "icon", 15, 15), 0xFF00FF00);

    // Only the palette changes. The icon lies two steps away from it, by way of ball2 in another
    // file, and the cache of the first bake is still there, so a picture reused too readily would
    // stay blue.
    project.write("art/palettes/chips.json", R"({"1": {"body": "#ff0000"}, "2": {"body": "#ffff00"}})");
    ASSERT_THAT(project.bake(), IsEmpty());
    EXPECT_EQ(project.texel("chips", "icon", 0, 0), 0xFFFFFF00) << "a change reaches all that depends on it";
}

TEST(Baker, MergesConfigurationsAndListsAssets) {
    const Project project;
    // The two files of the folder become one configuration: objects are merged, lists are joined
    // in the order a, b, and the colour is written as its number, #0000ff being 255. The remark
    // after the JSON must not stop the reader.
    project.write("configs/displayConfig/a.json", R"({"field": {"tint": "#0000ff", "list": [1]}} // a remark)");
    project.write("configs/displayConfig/b.json", R"({"field": {"list": [2]}})");
    project.write("views/shop/Shop.json", R"({"texture": "-square"})");
    project.write("art/kit/a.svg", SQUARE);
    // data-load moves this atlas out of the general list into the one under "game".
    project.write("art/field/a.svg", R"(<svg data-load="game"><symbol id="cell" viewBox="0 0 1 1"/></svg>)");
    project.write("art/hero/a.svg", R"(<svg><symbol id="head" viewBox="0 0 1 1"/></svg>)");
    project.write("skeletons/hero.json", R"({"bones": {"head": {"image": "head"}}})");
    project.write("art/jpg-sky.svg", R"(<svg viewBox="0 0 8 8"><rect width="8" height="8"/></svg>)");
    // One text for each of five languages; the checks below find English in the first place and
    // Spanish in the fourth.
    project.write("texts/a.json", R"({"and": ["a & b", "de", "fr", "es", "it"]})");
    project.write("episodes/lake/configs/episodeConfig.json", R"({"Lake": {}})");
    project.write("episodes/lake/art/pond/a.svg", SQUARE);
    ASSERT_THAT(project.bake(), IsEmpty());

    EXPECT_EQ(project.json(CONFIGS + "displayConfig.json").dump(), R"({"field":{"tint":255,"list":[1,2]}})");
    EXPECT_TRUE(project.json(CONFIGS + "guiConfig.json").contains("Shop"));
    const auto mobile = project.json(CONFIGS + "mobileConfig.json");
    // The whole list is compared, so it also shows what stays out: "hero", which a skeleton draws
    // on, "pond", which belongs to the episode, and the JPEG.
    EXPECT_EQ(mobile["atlases"].dump(), R"(["kit"])");
    EXPECT_EQ(mobile["game"]["atlases"].dump(), R"(["field"])");
    EXPECT_THAT(readFile(project.output(ATLASES + "jpg-sky.xml")), HasSubstr(R"(name="sky")"));
    // FF D8 is the marker that begins a JPEG file.
    EXPECT_TRUE(readFile(project.output(ATLASES + "jpg-sky.jpg")).starts_with("\xFF\xD8"));
    EXPECT_THAT(readFile(project.output("languages/localization_en.xml")), HasSubstr(R"("and">a &amp; b<)"));
    EXPECT_THAT(readFile(project.output("languages/localization_es.xml")), HasSubstr(R"("and">es<)"));
    const auto episode = project.json("expansion/episodes/lake/configs/android/episodeConfig.json");
    EXPECT_EQ(episode["Lake"]["assets"]["atlases"].dump(), R"(["pond"])");
}

TEST(Baker, DigestsAPriceSectionFromItsKeyToItsClosingBrace) {
    const Project project;
    project.write("configs/itemsConfig.json", R"({"a": {}, "items_package": {"x": {"name": "big pack"}}, "z": {}})");
    ASSERT_THAT(project.bake(), IsEmpty());
    // The digested text starts at the key without its opening quote, ends with the brace that
    // closes the section, and has no white space, not even within "big pack". The neighbours "a"
    // and "z" have no part in it.
    EXPECT_EQ(project.json("configs/android/priceDigests.json")["items_package"],
              md5Of(R"(items_package":{"x":{"name":"bigpack"}})"));
}

TEST(Baker, TurnsGridRowsIntoColumnsFromTheBottom) {
    // The rows are written from the top down. Only the corners differ from the plain cell, so each
    // of them shows where its row and column end up.
    std::vector<std::string> grid(9, ". . . . . . . . .");
    grid.front() = "I . . . . . . . H";
    grid.back() = "o,9 . . . . . . . b3";
    const Project project;
    project.write("levels/levels/a.json",
                  Json{{"defaults", {{"m", 20}, {"bC", 5}, {"legend", {{"o", "b0,d"}}}}},
                       {"levels", {{{"id", 2}, {"grid", grid}}, {{"id", 1}, {"m", 5}, {"grid", grid}}}}}
                      .dump());
    ASSERT_THAT(project.bake(), IsEmpty());

    const auto levels = project.json("levels/android/levels.json");
    // The file lists level 2 before level 1, but the package has them in the order of their ids.
    // Level 1 keeps its own "m" of 5, and level 2 takes 20 from the defaults.
    EXPECT_EQ(levels[0]["m"], 5);
    EXPECT_EQ(levels[1]["m"], 20);
    const auto columns = wordsOf(levels[1]["M"].get<std::string>(), "|");
    // This is the first column read upwards: the legend turns "o,9" into "b0,d,9", the seven plain
    // cells become "b0", and the "I" of the top row comes last.
    EXPECT_EQ(columns.front(), "b0,d,9;b0;b0;b0;b0;b0;b0;b0;I");
    EXPECT_EQ(columns.back(), "b3;b0;b0;b0;b0;b0;b0;b0;H");
    EXPECT_EQ(project.json(CONFIGS + "mobileConfig.json")["levels"]["levelsAmount"], 2);
    // The program takes a set of this text without checking its levels again.
    EXPECT_EQ(project.json("configs/android/levelDigests.json")["levels"],
              sha256Of(readFile(project.output("levels/android/levels.json"))));
}

TEST(Baker, StartsASkeletonFromItsBaseWithAnotherDefaultSkin) {
    const Project project;
    project.write("art/hero/a.svg", R"(<svg><symbol id="head_red" viewBox="0 0 1 1"/><symbol id="head_blue"
        viewBox="0 0 1 1"/></svg>)");
    // The image's name has a place for the skin, and the two symbols above are what it can become:
    // head_red and head_blue.
    project.write("skeletons/hero.json", R"({"size": [1, 1], "skins": {"red": {}, "blue": {}},
        "bones": {"head": {"image": "head_{skin}"}}})");
    project.write("skeletons/blueHero.json", R"({"BASE": "hero", "skin": "blue", "size": [2, 2]})");
    ASSERT_THAT(project.bake(), IsEmpty());

    const auto blue = project.json("graphics/skeletons/blueHero.json");
    // The dumps are compared as text, so order counts: the chosen skin comes first, the size is
    // the derived skeleton's own, the bones come from the base, and "BASE" and "skin" themselves
    // are gone.
    EXPECT_EQ(blue.dump(), R"({"size":[2,2],"skins":{"blue":{},"red":{}},"bones":{"head":{"image":"head_{skin}"}}})");
    // Deriving a skeleton must not touch its base, where red stays first.
    EXPECT_EQ(project.json("graphics/skeletons/hero.json")["skins"].dump(), R"({"red":{},"blue":{}})");
}

// All the bad files go into one bake, which has to report every one of them and not stop at the
// first.
TEST(Baker, RefusesBadContentNamingTheFile) {
    // Builds a file with the single level 8, whose grid is nine rows of nine cells with the given
    // symbol at the start of each row. The grid's shape is right, so the complaint is about the
    // symbol or the settings that the case passes in.
    const auto levelFile = [](const std::string& firstColumn, Json level) {
        level["id"] = 8;
        level["grid"] = std::vector<std::string>(9, firstColumn + " . . . . . . . .");
        return Json{{"levels", Json::array({level})}}.dump();
    };
    // Each complaint is the piece of the message that tells this fault from others. Some faults
    // are easy to miss: the second bar of bar.abc holds 3 quarters where 4/4 asks for 4, the third
    // text of value.json lacks the placeholder that the rest have, and the 100,000 brackets of
    // deep.json could exhaust the stack of a parser that calls itself for each one.
    const struct {
        std::string file;
        std::string text;
        std::string complaint;
    } cases[] = {
        {"art/a/cut.svg", "<svg>\n<symbol", "line 2"},
        {"art/a/ref.svg", R"(<svg><symbol id="r" viewBox="0 0 1 1"><use href="#no"/></symbol></svg>)", "#no is not"},
        {"art/a/var.svg", R"(<svg><symbol id="v" viewBox="0 0 1 1" fill="{tone}"/></svg>)", "{tone}"},
        {"art/a/huge.svg", R"(<svg><symbol id="h" viewBox="0 0 1 1e9"/></svg>)", "texels long"},
        {"art/z/twice.svg", SQUARE, "also defined"},
        {"configs/a/clash.json", R"({"size": 2})", "/size has another value"},
        {"configs/deep.json", std::string(100000, '['), "nested"},
        {"configs/twice.json", R"({"a": 1, "a": 2})", "written twice"},
        {"views/Texture.json", R"({"elements": [{"textureDown": "no"}]})", "no texture \"no\""},
        {"views/Font.json", R"({"text": {"fontName": "no"}})", "no font"},
        {"views/Base.json", R"({"BASE": "No"})", "no entry"},
        {"animations/Sound.json", R"({"sound": "no"})", "no sound"},
        {"animations/Move.json", R"({"skeletonName": "hero", "singleAnimationName": "idle,no"})", "animation \"no\""},
        {"skeletons/ghost.json", R"({"bones": {"a": {"image": "no"}}})", "no texture"},
        {"skeletons/pale.json", R"({"BASE": "hero", "skin": "pale"})", "no skin \"pale\""},
        {"particles/a.pex", R"(<particleEmitterConfig><texture name="no.png"/></particleEmitterConfig>)", "no texture"},
        {"texts/four.json", R"({"a": ["1", "2", "3", "4"]})", "five texts"},
        {"texts/value.json", R"({"b": ["{0}", "{0}", "x", "{0}", "{0}"]})", "(fr) has other placeholders"},
        {"texts/glyph.json", R"({"c": "♥"})", "U+2665"},
        {"levels/levels/grid.json", R"({"levels": [{"id": 7, "grid": ["."]}]})", "level 7: the grid has 1 rows"},
        {"levels/levels/ids.json", R"({"defaults": {"jP": {}}, "levels": [{"id": 1}, {"id": 1}]})", "level 1 is also"},
        {"levels/levels/symbol.json", levelFile("b7", {{"bC", 5}}), "Level 8 cannot be built: the symbol \"b7\""},
        {"levels/levels/weights.json", levelFile(".", {{"bC", 5}, {"cP", {{"d", {{"P", nullptr}}}}}}), "priorities"},
        {"levels/levels/colour.json", levelFile(".", {{"bC", 5}, {"cP", {{"b2", 100}}}}), "a single colour"},
        {"levels/levels/kind.json", levelFile(".", {{"bC", 5}, {"m", "many"}}), "level 8: \"m\" holds \"many\""},
        {"fonts/a.json", R"({"face": "no.ttf", "sizes": {"": 10}})", "cannot read the font"},
        {"audio/circle.json", R"({"a": "b", "b": "a"})", "circle"},
        {"audio/typo.json", R"({"c": [{"lenght": 1}]})", "lenght"},
        {"audio/bar.abc", "X:1\nM:4/4\nL:1/4\nK:C\nC4|C3|C4|\n", "Bar"},
        {"files/icon.svg", R"(<svg viewBox="0 0 1 1" data-sizes="16 big"/>)", "\"big\", which is no size"},
    };
    const Project project;
    // These three good files are what some bad ones run into: twice.svg defines the same symbol
    // again, clash.json gives "size" another value, and Move.json and pale.json name the skeleton
    // "hero" with an animation or a skin that it lacks.
    project.write("art/a/square.svg", SQUARE);
    project.write("configs/a/base.json", R"({"size": 1})");
    project.write("skeletons/hero.json", R"({"animations": {"idle": {}}})");
    for (const auto& bad : cases) {
        project.write(bad.file, bad.text);
    }

    const auto problems = project.bake();
    for (const auto& bad : cases) {
        EXPECT_THAT(problems, Contains(AllOf(HasSubstr(bad.file + ": "), HasSubstr(bad.complaint))));
    }
    // Every case was found above, so an equal count means that no bad file raised a second problem
    // and no good file raised one.
    EXPECT_EQ(problems.size(), std::size(cases));
    // Nothing changed between the two bakes, so a bake that took its work for done would return an
    // empty set here.
    EXPECT_EQ(project.bake(), problems) << "a refused bake never counts as current";
}

TEST(Baker, PlacesANodeOnTheRoadAndRefusesARewardOutsideNodes) {
    const Project project;
    const std::string grid = Json(std::vector<std::string>(9, ". . . . . . . . .")).dump();
    project.write("levels/levels/one.json",
                  R"({"defaults": {"bC": 5, "grid": )" + grid + R"(}, "levels": [{"id": 1}, {"id": 2}, {"id": 3}]})");
    // Level 1 stands on the road by itself, while levels 2 and 3 share the node "n2".
    project.write("map/episode1.json", R"({"height": 400, "road": [[100, 300, 1],
        [200, 100, {"id": "n2", "type": "levels", "levels": [2, 3], "viewName": "mill", "look": "Mill", "scale": 0.5}]]})");
    project.write("views/Mill.json", "{}");
    // The episode has to end at the last level, 3, or the bake would complain of that too.
    project.write("configs/gameSettingsConfig/ends.json", R"({"episodeLevels": [3]})");
    // Levels 1 and 3 both have a reward, but only level 3 lies in a node, so exactly one problem
    // is expected.
    project.write("configs/platformMobileConfig/rewards.json",
                  R"({"platform_settings": {"levelsRewards": {"Lobby": {"1": [{"soft": 5}], "3": [{"soft": 5}]}}}})");

    EXPECT_THAT(project.bake(), ElementsAre(HasSubstr("level 1 has a reward but lies in no node")));
    const Json positions = project.json(CONFIGS + "positionConfig.json");
    // The node is stored without its look and scale. Those go to the animation checked next, which
    // is filed under the node's viewName and whose place, 100, 50, is half of the road's 200, 100.
    EXPECT_EQ(positions["NodesLobby"]["1"][0].dump(),
              R"({"id":"n2","type":"levels","levels":[2,3],"viewName":"mill"})");
    EXPECT_EQ(
        positions["MapAnimationsLobby"]["episode_1"]["mill"].dump(),
        R"({"configName":"Mill","x":100.0,"y":50.0,"hAlign":"center","vAlign":"center","scale":0.5,"layerName":"levelViewBack"})");
}

TEST(Baker, CutsEachLandscapeIntoPartsNumberedFromTheMapsFootThatHoldTheWholePicturesRows) {
    const Project project;
    // The episode of 2,000 units is cut 1,024 below its top, which leaves 976 for the lower part;
    // the one of 400 stays whole.
    project.write("map/episode1.json", R"({"height": 2000, "road": [[100, 1900], [100, 100]]})");
    project.write("map/episode2.json", R"({"height": 400, "road": [[100, 300], [100, 50]]})");
    // Red down to 40 units below the first cut, blue under it; the second episode green.
    project.write("art/jpg-episodeBackground_1.svg", R"(<svg viewBox="0 0 768 2000">
        <rect width="768" height="1064" fill="#ff0000"/><rect y="1064" width="768" height="936" fill="#0000ff"/></svg>)");
    project.write("art/jpg-episodeBackground_2.svg",
                  R"(<svg viewBox="0 0 768 400"><rect width="768" height="400" fill="#00ff00"/></svg>)");
    ASSERT_THAT(project.bake(), IsEmpty());

    // The heights are listed from the top down, while the files are numbered from the foot up:
    // 1,024 belongs to file 2 and 976 to file 1.
    EXPECT_EQ(project.json(CONFIGS + "positionConfig.json")["EpisodeView"]["backgroundsHeights"].dump(),
              R"({"1":[1024,976],"2":[400]})");
    const auto part = [&](int number) {
        return Picture::decode(readFile(project.output(ATLASES + fmt::format("jpg-episodeBackground_{}.jpg", number))));
    };
    const auto colourAt = [](const Bitmap& picture, int y) {
        const std::uint32_t argb = picture.argbAt(picture.width / 2, y);
        return std::array<int, 3>{static_cast<int>(argb >> 16 & 0xff), static_cast<int>(argb >> 8 & 0xff),
                                  static_cast<int>(argb & 0xff)};
    };
    // JPEG does not keep colours exactly, so each channel may be off by up to 24.
    const auto near = [](std::array<int, 3> colour, std::array<int, 3> wanted) {
        for (std::size_t channel = 0; channel < 3; ++channel) {
            if (std::abs(colour[channel] - wanted[channel]) > 24) {
                return false;
            }
        }
        return true;
    };
    // The first episode's top part has its highest number; the second episode's one part comes after it.
    const Bitmap top = part(2);
    const Bitmap bottom = part(1);
    const Bitmap second = part(3);
    // The top part shows, below its height, the map's unit (two of its pixels) that the part below lies over, and
    // holds the rest of that block of JPEG rows and one more.
    EXPECT_EQ(std::pair(top.width, top.height), std::pair(768, 1056));
    // The texture shows 1,024 + 2 = 1,026 rows. Filling up their last block of 16 gives 1,040, and
    // one more block gives the file's 1,056, so 30 rows lie in the file unseen.
    EXPECT_THAT(readFile(project.output(ATLASES + "jpg-episodeBackground_2.xml")),
                HasSubstr(R"(y="0" width="768" height="1026")"));
    // The bottom part holds a block of rows above its units too, which its texture does not show.
    EXPECT_EQ(std::pair(bottom.width, bottom.height), std::pair(768, 16 + 976));
    EXPECT_EQ(std::pair(second.width, second.height), std::pair(768, 400));
    EXPECT_TRUE(near(colourAt(top, 0), {255, 0, 0}));
    // Row 1,025 is the last one that the texture shows.
    EXPECT_TRUE(near(colourAt(top, 1025), {255, 0, 0}));
    // The file's first row is row 1,024 - 16 = 1,008 of the whole picture. Row 24 is therefore
    // 1,032, still above the change of colour at 1,064, and row 76 below is 1,084, already under
    // it.
    EXPECT_TRUE(near(colourAt(bottom, 16 + 8), {255, 0, 0})) << "the part begins where the one above it ends";
    EXPECT_TRUE(near(colourAt(bottom, 16 + 60), {0, 0, 255}));
    EXPECT_TRUE(near(colourAt(bottom, 16 + 975), {0, 0, 255}));
    EXPECT_THAT(readFile(project.output(ATLASES + "jpg-episodeBackground_1.xml")),
                HasSubstr(R"(y="16" width="768" height="976")"));
    EXPECT_TRUE(near(colourAt(second, 200), {0, 255, 0}));
    // Two parts and one make three files, so there must be no fourth.
    EXPECT_FALSE(fs::exists(project.output(ATLASES + "jpg-episodeBackground_4.jpg")));

    // A landscape that is not as high as its episode is refused.
    project.write("map/episode2.json", R"({"height": 420, "road": [[100, 300], [100, 50]]})");
    EXPECT_THAT(project.bake(), Contains(HasSubstr("its bands end at 420, but it is 400 high")));
}

/// A small copy of each landscape, all on one page that loads with the map, stands in for its parts while they load:
/// each part's texture of it shows the copy's rows where the part's units lie, the bottom one down to its last row.
TEST(Baker, DrawsASmallCopyOfEachLandscapeWithEachPartsRowsOfItOnOnePageThatLoadsWithTheMap) {
    const Project project;
    project.write("map/episode1.json", R"({"height": 2000, "road": [[100, 1900], [100, 100]]})");
    project.write("map/episode2.json", R"({"height": 400, "road": [[100, 300], [100, 50]]})");
    // Blue fills the whole height and red is painted over its upper 1,064 units, so the colours
    // change 40 units below the cut at 1,024, within the bottom part.
    project.write("art/jpg-episodeBackground_1.svg", R"(<svg viewBox="0 0 768 2000">
        <rect width="768" height="2000" fill="#0000ff"/><rect width="768" height="1064" fill="#ff0000"/></svg>)");
    project.write("art/jpg-episodeBackground_2.svg",
                  R"(<svg viewBox="0 0 768 400"><rect width="768" height="400" fill="#00ff00"/></svg>)");
    ASSERT_THAT(project.bake(), IsEmpty());

    EXPECT_THAT(project.json(CONFIGS + "mobileConfig.json")["Lobby"]["atlases"], Contains("mapLandscapesBlurred"));
    pugi::xml_document description;
    readXml(project.output(ATLASES + "mapLandscapesBlurred.xml"), description);
    const auto region = [&](const char* name) {
        const auto entry = description.document_element().find_child_by_attribute("name", name);
        return std::array<double, 4>{entry.attribute("x").as_double(), entry.attribute("y").as_double(),
                                     entry.attribute("width").as_double(), entry.attribute("height").as_double()};
    };
    // A sixteenth of 768 x 2000 and of 768 x 400.
    const auto first = region("mapLandscapeBlurredEpisode_1");
    const auto second = region("mapLandscapeBlurredEpisode_2");
    EXPECT_EQ(std::pair(first[2], first[3]), std::pair(48.0, 125.0));
    EXPECT_EQ(std::pair(second[2], second[3]), std::pair(48.0, 25.0));
    // The top part: its 1,024 units and the unit that the part below lies over. The bottom one: from its 1,024th unit
    // down to the copy's last row. The second episode's one part: all of it.
    const auto top = region("mapLandscapeBlurred_2");
    const auto bottom = region("mapLandscapeBlurred_1");
    const auto alone = region("mapLandscapeBlurred_3");
    // 1,026 / 16 is 64.125 rows, while the bottom part starts at row 1,024 / 16 = 64 and has 125 -
    // 64 = 61 of them. The eighth of a row that both show is the overlap of the two parts.
    EXPECT_EQ(top, (std::array{first[0], first[1], 48.0, 1026.0 / 16}));
    EXPECT_EQ(bottom, (std::array{first[0], first[1] + 1024.0 / 16, 48.0, 125 - 1024.0 / 16}));
    EXPECT_EQ(alone, second);
    // Opaque down to the last whole row that it shows, so that the map paints nothing under it.
    const auto opaqueOf = [&](const char* name) {
        // A missing attribute reads as -1 here, since the usual default of 0 would pass for the
        // expected opaqueX and opaqueY.
        const auto entry = description.document_element().find_child_by_attribute("name", name);
        return std::array<int, 4>{entry.attribute("opaqueX").as_int(-1), entry.attribute("opaqueY").as_int(-1),
                                  entry.attribute("opaqueWidth").as_int(-1),
                                  entry.attribute("opaqueHeight").as_int(-1)};
    };
    EXPECT_EQ(opaqueOf("mapLandscapeBlurred_2"), (std::array{0, 0, 48, 64}));
    EXPECT_EQ(opaqueOf("mapLandscapeBlurred_1"), (std::array{0, 0, 48, 61}));

    const Bitmap page = TextureFile::decode(readFile(project.output(ATLASES + "mapLandscapesBlurred.tex")));
    const auto colourAt = [&](const std::array<double, 4>& area, double share) {
        return page.argbAt(static_cast<int>(area[0] + area[2] / 2), static_cast<int>(area[1] + area[3] * share));
    };
    // Exact colours can be asked for, as the page is a texture file and not a JPEG. The samples
    // lie in rows 32 and 94 of the first copy, well away from row 66, where red and blue meet.
    EXPECT_EQ(colourAt(top, 0.5), 0xFFFF0000U);
    EXPECT_EQ(colourAt(bottom, 0.5), 0xFF0000FFU);
    EXPECT_EQ(colourAt(alone, 0.5), 0xFF00FF00U);
}

/// Where a part's units begin or end within a texel row of the whole picture (2,001 units at 1.25 are 2,501 rows, so
/// 1.2499 rows a unit), the part takes whole rows from a row of the JPEG's blocks and its texture shows just its units.
TEST(Baker, APartsTextureShowsItsUnitsToTheTexelWhereTheyLieWithinRows) {
    const Project project;
    project.write("map/episode1.json", R"({"height": 2001, "road": [[100, 1900], [100, 100]]})");
    project.write("art/jpg-episodeBackground_1.svg", R"(<svg viewBox="0 0 768 2001" data-scale="1.25">
        <rect width="768" height="2001" fill="#ff0000"/></svg>)");
    ASSERT_THAT(project.bake(), IsEmpty());
    // The cut is made in units whatever the picture's scale: 1,024 at the top, and 2,001 - 1,024 =
    // 977 below.
    EXPECT_EQ(project.json(CONFIGS + "positionConfig.json")["EpisodeView"]["backgroundsHeights"].dump(),
              R"({"1":[1024,977]})");
    const auto rowsOf = [&](int number) {
        return Picture::decode(readFile(project.output(ATLASES + fmt::format("jpg-episodeBackground_{}.jpg", number))))
            .height;
    };
    const auto shownOf = [&](int number) {
        const auto xml = readFile(project.output(ATLASES + fmt::format("jpg-episodeBackground_{}.xml", number)));
        const auto number_ = [&](std::string_view name) {
            // The space before the name keeps "y" from being found at the end of a longer name.
            // The 3 skips that space, the equals sign and the opening quote, so that stod starts
            // at the number. The first match in the file is the one read.
            const auto at = xml.find(fmt::format(" {}=\"", name));
            return std::stod(xml.substr(at + name.size() + 3));
        };
        return std::pair(number_("y"), number_("height"));
    };
    const double rowsPerUnit = 2501.0 / 2001;
    // The top part shows its 1,024 units and the 2 of the unit that the part below lies over.
    EXPECT_EQ(rowsOf(2), 1312);
    EXPECT_DOUBLE_EQ(shownOf(2).first, 0);
    EXPECT_NEAR(shownOf(2).second, 1026 * rowsPerUnit, 1e-6);
    // The bottom part's units begin at row 1,279.9 of the whole; it holds a block of rows above them, so it begins at
    // row 1,248, and ends with the whole's last row.
    EXPECT_EQ(rowsOf(1), 2501 - 1248);
    EXPECT_NEAR(shownOf(1).first, 1024 * rowsPerUnit - 1248, 1e-6);
    // The 31.9 rows above the units and the 1,221.1 rows of the units add up to the file's 1,253,
    // so no row is left over at the foot.
    EXPECT_NEAR(shownOf(1).second, 977 * rowsPerUnit, 1e-6);
}

TEST(Baker, LeavesThePackageAsItWasWhenTheEpisodesMissTheLastLevel) {
    const Project project;
    const std::string grid = Json(std::vector<std::string>(9, ". . . . . . . . .")).dump();
    // Writes the level file anew with another list, so that only the number of levels changes from
    // bake to bake.
    const auto levels = [&](const std::string& list) {
        project.write("levels/levels/one.json",
                      R"({"defaults": {"bC": 5, "grid": )" + grid + R"(}, "levels": )" + list + "}");
    };
    levels(R"([{"id": 1}, {"id": 2}])");
    project.write("configs/gameSettingsConfig/ends.json", R"({"episodeLevels": [2]})");
    project.write("files/kept.txt", "kept");
    ASSERT_THAT(project.bake(), IsEmpty());
    // Holds the package as a map from path to bytes, so that one comparison shows a file that was
    // added, removed or changed.
    const auto before = [&] {
        std::map<std::string, std::string> files;
        for (const auto& file : filesBelow(project.output(""))) {
            files[file.string()] = readFile(file);
        }
        return files;
    };
    const auto baked = before();

    // The third level makes the bake fail, as the episodes still end at 2. The removed file and
    // the new one are changes that a bake would otherwise carry out, so they would show if it
    // began its work before it had checked everything.
    levels(R"([{"id": 1}, {"id": 2}, {"id": 3}])");
    fs::remove(project.source("files/kept.txt"));
    project.write("files/new.txt", "new");
    const auto problems = project.bake();
    EXPECT_THAT(problems, ElementsAre(HasSubstr("\"episodeLevels\" ends at level 2, but the main map has 3 levels")));
    EXPECT_EQ(before(), baked) << "a refused bake neither writes nor removes a file of the package";

    // Once the episodes reach level 3, the changes that were held back all arrive in one bake: the
    // third level, the new file and the loss of the old one.
    project.write("configs/gameSettingsConfig/ends.json", R"({"episodeLevels": [3]})");
    ASSERT_THAT(project.bake(), IsEmpty());
    EXPECT_EQ(project.json("levels/android/levels.json").size(), 3u);
    EXPECT_TRUE(fs::exists(project.output("new.txt")));
    EXPECT_FALSE(fs::exists(project.output("kept.txt")));
}

TEST(Baker, RefusesATutorialThatCouldHoldAPlayerUp) {
    // An arrow's cells count from 0, columns from the left and rows from the bottom, so b1 is cell
    // 4, 5 and b2 is cell 4, 4. The other cells are ".", which leaves the chip to chance; the last
    // case points at one of them, 4, 6.
    const std::string level =
        R"({"levels": [{"id": 1, "bC": 4, "grid": [". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
            ". . . . b1 . . . .", ". . . . b2 . . . .", ". . . . . . . . .", ". . . . . . . . .",
            ". . . . . . . . .", ". . . . . . . . ."]}]})";
    // The first circle is made of nextStepId alone. The second is made of relatedSteps alone, and
    // closes because step 1 names itself.
    const struct {
        std::string steps;
        std::string complaint;
    } cases[] = {
        {R"({"step_0": {"id": 0, "type": "field", "nextStepId": 1}, "step_1": {"id": 1, "type": "map", "nextStepId": 0}})",
         "circle: 0 → 1 → 0"},
        {R"({"step_0": {"id": 0, "type": "event", "relatedSteps": [1]}, "step_1": {"id": 1, "type": "event",
             "relatedSteps": [1]}})",
         "circle: 0 → 1 → 1"},
        {R"({"step_0": {"id": 0, "type": "field"}, "step_2": {"id": 2, "type": "field"}})", "1 is missing"},
        {R"({"step_0": {"id": 0, "type": "field", "nextStepId": 4}})", "step 4, which does not exist"},
        {R"({"step_0": {"id": 0, "type": "panel", "dialog": "MovesPanel"}})", "never stored"},
        {R"({"step_0": {"id": 0, "type": "field", "levelId": 1, "arrow": {"x": 4, "y": 5, "x2": 4, "y2": 6}}})",
         "cell 4, 6 of level 1, whose chip is left to chance"},
    };
    // Each case has a project of its own, and ElementsAre with one matcher demands that complaint
    // and no other beside it.
    for (const auto& bad : cases) {
        const Project project;
        project.write("levels/levels/first.json", level);
        project.write("configs/tutorialConfig.json", R"({"steps": )" + bad.steps + "}");
        EXPECT_THAT(project.bake(), ElementsAre(AllOf(HasSubstr("tutorialConfig"), HasSubstr(bad.complaint))))
            << bad.steps;
    }
    const Project project;
    project.write("levels/levels/first.json", level);
    // This arrow joins the two fixed chips, and the panel has skipByMask, which the refused one
    // lacks. Step 0 leads to step 1 by nextStepId and step 1 back to step 0 by relatedSteps, and
    // that mixture does not count as a circle.
    project.write("configs/tutorialConfig.json",
                  R"({"steps": {"step_0": {"id": 0, "type": "field", "levelId": 1, "nextStepId": 1,
                                 "arrow": {"x": 4, "y": 5, "x2": 4, "y2": 4}},
                                "step_1": {"id": 1, "type": "panel", "skipByMask": true, "relatedSteps": [0]}}})");
    EXPECT_THAT(project.bake(), IsEmpty()) << "a related step may point back along the chain";
}

TEST(Baker, KeepsThePackageTrueToTheSourcesAndSparesOtherFolders) {
    const Project project;
    project.write("files/a.txt", "a");
    project.write("files/b.txt", "b");
    ASSERT_THAT(project.bake(), IsEmpty());

    // The source stays as it was, so only a look at the package itself can tell that the file has
    // to be written again.
    writeFile(project.output("a.txt"), "edited");
    ASSERT_THAT(project.bake(), IsEmpty());
    EXPECT_EQ(readFile(project.output("a.txt")), "a");

    fs::remove(project.source("files/b.txt"));
    ASSERT_THAT(project.bake(), IsEmpty());
    EXPECT_FALSE(fs::exists(project.output("b.txt")));

    // Here the output folder is the content itself. A bake removes files that have no source, as
    // was just seen, so it has to refuse a folder that is no package before it touches anything
    // there.
    EXPECT_THAT(project.bake("content"), Contains(HasSubstr("not a package")));
    EXPECT_TRUE(fs::exists(project.source("files/a.txt")));
}

TEST(Baker, DrawsAFilesPictureInEachOfItsSizesFittedIntoTheSquare) {
    const Project project;
    // The picture is twice as wide as high, so its width decides the fit: the square of 16 gives
    // 16 by 8 and that of 40 gives 40 by 20. The file beside the icons folder keeps the 8 by 4 of
    // the view box.
    project.write("files/logo.svg", R"(<svg viewBox="0 0 8 4" data-sizes="16 40"><rect width="8" height="4"/></svg>)");
    ASSERT_THAT(project.bake(), IsEmpty());
    for (const auto& [file, width, height] :
         {std::tuple{"logo.png", 8, 4}, {"icons/16x16/logo.png", 16, 8}, {"icons/40x40/logo.png", 40, 20}}) {
        auto* picture = cairo_image_surface_create_from_png(project.output(file).c_str());
        EXPECT_EQ(std::pair(cairo_image_surface_get_width(picture), cairo_image_surface_get_height(picture)),
                  std::pair(width, height))
            << file;
        // The surface comes from cairo's C interface, so nothing frees it unless this is called.
        cairo_surface_destroy(picture);
    }
}

TEST(Baker, DrawsAFilesPictureWithoutSizesAsATextureForTheGame) {
    const Project project;
    // Without data-sizes the result is one .tex file in place of the PNG files.
    project.write("files/splash.svg", R"(<svg viewBox="0 0 8 4"><rect width="8" height="4" fill="#ff0000"/></svg>)");
    ASSERT_THAT(project.bake(), IsEmpty());
    const Bitmap picture = TextureFile::decode(readFile(project.output("splash.tex")));
    EXPECT_EQ(std::pair(picture.width, picture.height), std::pair(8, 4));
    // 7, 3 is the last texel of 8 by 4, so the red reaches the far corner.
    EXPECT_EQ(picture.argbAt(7, 3), 0xffff0000u);
    EXPECT_FALSE(fs::exists(project.output("splash.png")));
}

TEST(Canvas, ATextureHoldsTheTexelsThatItsPngGivesTheGame) {
    Canvas canvas(64, 4);
    {
        // The pen has a block of its own, so that it is let go and the drawing is complete before
        // the canvas is read.
        const auto pen = canvas.pen();
        const std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)> fade(
            cairo_pattern_create_linear(0, 0, 64, 0), cairo_pattern_destroy);
        // The fade runs from clear to opaque, so the texels take many degrees of alpha. Those are
        // where rounding could make two ways of decoding differ; opaque texels alone would hardly
        // show it.
        cairo_pattern_add_color_stop_rgba(fade.get(), 0, 0.9, 0.3, 0.1, 0);
        cairo_pattern_add_color_stop_rgba(fade.get(), 1, 0.2, 0.7, 1, 1);
        cairo_set_source(pen.get(), fade.get());
        cairo_paint(pen.get());
    }
    const std::string png = canvas.png();
    // The texture is made from the PNG's bytes, and both have to decode to the very same pixels,
    // with no tolerance.
    EXPECT_EQ(TextureFile::decode(Canvas::textureOf(png)).pixels, Picture::decode(png).pixels);
}

TEST(Canvas, FindsTheLargestRectangleOfOpaqueTexels) {
    // '#' is opaque, '+' is nearly so, '.' is clear.
    struct Case {
        std::vector<std::string> rows;
        Region expected;
    };
    // In the third case the nearly opaque corners do not count, which leaves two squares of 2 by
    // 2, and the upper one is expected. In the fifth, 3 by 2 = 6 texels beat the full column of 4
    // at the left. The first has no opaque texel and gives an empty region.
    const Case cases[] = {
        {{"...", "...", "..."}, {0, 0, 0, 0}},
        {{"###", "###"}, {0, 0, 3, 2}},
        {{"+##", "###", "##+"}, {1, 0, 2, 2}},
        {{".#...", ".###.", ".###.", "..#.."}, {1, 1, 3, 2}},
        {{"#...#", "#...#", "#.###", "#.###"}, {2, 2, 3, 2}},
        {{"#..", "#..", "#..", "#.."}, {0, 0, 1, 4}},
    };
    for (const auto& [rows, expected] : cases) {
        const int width = static_cast<int>(rows.front().size());
        const int height = static_cast<int>(rows.size());
        std::vector<std::uint32_t> texels;
        for (const std::string& row : rows) {
            for (const char texel : row) {
                // 0xfe is one step short of full alpha, so this texel tests that nearly opaque is
                // not taken for opaque.
                texels.push_back(texel == '#' ? 0xff102030 : texel == '+' ? 0xfe102030 : 0);
            }
        }
        // The function takes the texels as raw bytes, four for each, row after row without gaps.
        const std::string raw(reinterpret_cast<const char*>(texels.data()), texels.size() * 4);
        const Region found = Canvas::opaqueInterior(raw, width, height);
        EXPECT_EQ(std::tuple(found.x, found.y, found.width, found.height),
                  std::tuple(expected.x, expected.y, expected.width, expected.height))
            << rows.front();
    }
    // An empty text is too short for 2 by 2 texels. The answer is then an empty region, not a read
    // past the end.
    EXPECT_EQ(Canvas::opaqueInterior("", 2, 2).width, 0);
}

TEST(Baker, BakesAtOnceShareACache) {
    const Project project;
    // data-each makes six symbols of this one, s1 to s6, each with a circle of its own radius, so
    // there is more than one picture to draw and to keep.
    project.write("art/kit/a.svg", R"(<svg><symbol id="s{i}" data-each="1 2 3 4 5 6" viewBox="0 0 9 9">
        <circle r="{i}"/></symbol></svg>)");
    project.write("audio/a.json", R"({"beep": [{}], "alias": "beep"})");
    {
        // The other bake writes to its own package but uses the same cache at the same time. The
        // jthread joins at the end of the block, so both packages are complete before they are
        // compared.
        const std::jthread other([&] { EXPECT_THAT(project.bake("other"), IsEmpty()); });
        EXPECT_THAT(project.bake(), IsEmpty());
    }
    for (const auto& file : {ATLASES + "kit.tex", std::string("sounds/beep.mp3")}) {
        // Equal bytes show that neither bake picked up a file from the cache that the other had
        // only half written.
        EXPECT_EQ(readFile(project.output(file)), readFile(project.output("../other/" + file)));
    }
    // An alias gets no sound file of its own but names the file of the sound that it stands for.
    EXPECT_EQ(project.json(CONFIGS + "soundConfig.json")["soundList"]["alias"], "beep.mp3");
}

TEST(ViewStep, ADerivedViewIsMeasuredAtItsOwnSize) {
    const Project project;
    project.write("configs/styles.json", R"({"label": {"type": "text", "text": {"size": 20}}})");
    // The place mixes shares of the view with units, so it can be turned into numbers only when
    // the size of the view is known.
    project.write("views/Base.json", R"({"size": [360, 360], "elements": {
        "title": {"like": "label", "at": "50%, 100%-180, 90, 72"}, "spare": {"type": "image"}}})");
    project.write("views/Tall.json",
                  R"({"BASE": "Base", "size": [360, 720], "elements": {"title": {"text": "key"}, "spare": null}})");
    ASSERT_THAT(project.bake(), IsEmpty());

    const Json tall = project.json(CONFIGS + "guiConfig.json")["Tall"];
    EXPECT_EQ(tall["height"], 1);
    EXPECT_EQ(tall["name"], "Tall");
    // A null in the derived view takes the base's element away, so only the title is left.
    EXPECT_EQ(tall["elements"].size(), 1u);
    // Measured in Tall's 360 by 720: y is (720 - 180) / 720 = 0.75 and the height is 72 / 720 =
    // 0.1. In the base's 360 by 360 they would have been 0.5 and 0.2.
    EXPECT_EQ(tall["elements"]["title"]["bounds"], "0.5000000000,0.7500000000,0.2500000000,0.1000000000");
    // The title's plain string becomes the "text" within the object that the style gave, so the
    // size of 20 from "label" is kept.
    EXPECT_EQ(tall["elements"]["title"]["text"], Json::parse(R"({"size": 20, "text": "key"})"));

    // Following this base would never end, so it has to be found out and reported.
    project.write("views/Loop.json", R"({"BASE": "Loop"})");
    EXPECT_THAT(project.bake(), Contains(HasSubstr("its own base")));
}

TEST(Synthesiser, PlaysTheWrittenPitchAtTheWrittenVolume) {
    // Bb3 is 233.08 Hz, and 12 semitones up double it to 466.16. A decay of 0 keeps the tone at
    // one level, so its peak can be compared with the volume.
    const auto sound = synthesise(
        Json::parse(R"({"volume": 0.5, "transpose": 12, "layers": [{"notes": "Bb3", "length": 1, "decay": 0}]})"));
    int cycles = 0;
    // Each step from below zero to zero or above is the start of one cycle, so over a second the
    // count is the frequency in hertz.
    for (std::size_t i = 1; i < sound.samples.size(); ++i) {
        cycles += sound.samples[i - 1] < 0 && sound.samples[i] >= 0;
    }
    EXPECT_NEAR(cycles, 466, 2);
    EXPECT_NEAR(*std::max_element(sound.samples.begin(), sound.samples.end()), 0.5, 0.01);
}

TEST(Tune, ALoopIsExactlyAsLongAsItsBars) {
    // At 120 quarters a minute one lasts half a second, so two bars of four make 4 seconds. The
    // tune ends in a rest, so its length has to come from the bars and not from the last note, and
    // a note that rings on must not add to it, or the loop would limp.
    const auto loop = playLoop("X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 12\nCEGc|c2 z2|\n");
    EXPECT_EQ(loop.samples.size(), loop.indexAt(4));
}

} // namespace

} // namespace skyrowan::bake
