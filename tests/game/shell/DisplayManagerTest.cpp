/*
 * Drives the display manager from screen measures to the loading of assets, together with the
 * helpers for pooled images, text fields, particles, asset lists and atlas texts. The fixtures
 * boot nothing, then set the asset folders, call `DisplayManager::init` and step once, in that
 * order. Tests write their files with `put`, and the paths that are asked for and the callbacks
 * that run are collected in `queued` and `heard`. Most loads end in a later `step`, and files that
 * are not there turn up as faults, which the test takes and compares.
 */
#include "game/shell/DisplayManager.h"

#include "engine/assets/TextureAtlas.h"
#include "engine/assets/TextureFile.h"
#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/display/Button.h"
#include "engine/display/StatsDisplay.h"
#include "engine/display/text/BitmapFont.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TexturePage.h"
#include "engine/time/Activity.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "foundation/config/MainConfig.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/assets/AssetsDescriptor.h"
#include "game/shell/assets/EnableAssetsUtil.h"
#include "game/shell/assets/ImageManagerMobile.h"
#include "game/shell/assets/byteArrayToXML.h"
#include "game/shell/display/DisposeUtil.h"
#include "game/shell/display/ParticleFactory.h"
#include "game/shell/display/TextFieldHelper.h"
#include "support/AssetFiles.h"

namespace skyrowan {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Each folder is named after its own setting, so an expected path such as "levelsPath/l.json" also
// tells which setting it was built from.
void configureAssetFolders() {
    for (const std::string key : {"atlases", "skeletons", "particles", "fonts", "levelsPath"}) {
        MainConfig::configs().set(key, key + "/");
    }
}

TEST(DisplayManagerStartTest, AsksTheHostForLowQualityAndPortraitAtOnceAndForSixtyFramesWithTheRoot) {
    Harness game({.boot = Boot::Nothing});
    configureAssetFolders();
    // Both values differ from those expected later, so a change can only come from the display
    // manager.
    game.host().setStageQuality("best");
    game.host().setFrameRate(24);
    DisplayManager::init({});
    EXPECT_EQ(game.host().stageQuality(), "low");
    EXPECT_EQ(game.host().heldAspectRatio(), Host::Orientation::Portrait);
    // `init` leaves the frame rate alone. It changes with the step below, when the root is there.
    EXPECT_EQ(game.host().frameRate(), 24);
    game.step();
    EXPECT_EQ(game.host().frameRate(), DisplayManager::FRAME_RATE);
}

class DisplayManagerTest : public OwnPackageTest {
protected:
    DisplayManagerTest() : OwnPackageTest({.boot = Boot::Nothing, .host = {.width = 1080, .height = 1920}}) {
        configureAssetFolders();
        DisplayManager::init({});
        step();
        // Set after the first step, so `queued` begins with what the test itself asks for.
        DisplayManager::assetManager()->setTrace(callback([this](const std::string& path) { queued.push_back(path); }));
    }

    static void configure(std::string_view family, std::string_view json) {
        Config::instance().family(family).setData(Json::parse(json));
    }

    // Writes the two files of an atlas with one region named after it: "map" holds "mapRegion".
    // The page is made by `pngHeader`, without real pixels, which is enough for tests that do not
    // draw.
    void putAtlas(const std::string& name) const {
        put("atlases/x1/" + name + ".tex", pngHeader(8, 8));
        put("atlases/x1/" + name + ".xml",
            "<TextureAtlas><SubTexture name='" + name + "Region' width='4' height='4'/></TextureAtlas>");
    }

    // The note is copied into the callback, which may run long after this call has returned.
    auto noting(std::string note) {
        return callback([this, note] { heard.push_back(note); });
    }

    std::vector<std::string> queued;
    std::vector<std::string> heard;
};

TEST_F(DisplayManagerTest, MeasuresFollowTheScreen) {
    struct Case {
        int width;
        int height;
        const char* aspect;
        double textScale;
        const char* orientation;
    };
    // The expected scale is the shorter side divided by 645: 1080 / 645 = 1.6744 and 1536 / 645 =
    // 2.3814. Turning the screen therefore changes the orientation but neither the scale nor the
    // aspect, which names the longer side first.
    const Case cases[] = {
        {1080, 1920, "16x9", 1.6744, "portrait"},
        {1536, 2048, "4x3", 2.3814, "portrait"},
        {2048, 1536, "4x3", 2.3814, "landscape"},
    };
    for (const Case& screen : cases) {
        display().resize(screen.width, screen.height);
        EXPECT_EQ(DisplayManager::aspectRatioString(), screen.aspect) << screen.width;
        EXPECT_NEAR(DisplayManager::textScale(), screen.textScale, 1e-4) << screen.width;
        EXPECT_EQ(DisplayManager::currentOrientation(), screen.orientation) << screen.width;
        EXPECT_EQ(DisplayManager::stageWidth(), std::min(screen.width, screen.height));
    }
}

TEST_F(DisplayManagerTest, OnlyAWebResizePlacesTheStatisticsWhenTheScreenDidNotTurn) {
    StatsDisplay& stats = *DisplayManager::showStats();
    DisplayManager::checkStageResize(); // the first always places them
    // The stage gets shorter but stays portrait. The next check measures the new height of 1600
    // yet leaves the statistics at the old lower edge, 1920 less their height, until the web check
    // moves them.
    display().overlay()->setStageSize(1080, 1600);
    DisplayManager::checkStageResize();
    EXPECT_EQ(DisplayManager::stageHeight(), 1600);
    EXPECT_EQ(stats.y(), 1920 - stats.height());
    DisplayManager::checkWebResize();
    EXPECT_EQ(stats.y(), 1600 - stats.height());
}

TEST_F(DisplayManagerTest, APhoneIsKnownByItsDiagonalWhichNeedsTheDensity) {
    struct Case {
        double width;
        double height;
        double dotsPerInch;
        std::optional<double> inches;
    };
    // The diagonal in pixels over the density, rounded to two places: the root of 1080² + 1920² is
    // about 2202.9, which gives 4.59 at 480 and 5.01 at 440. A density of 0 gives no value instead
    // of a division by zero.
    const Case cases[] = {
        {1080, 1920, 480, 4.59}, {1080, 1920, 440, 5.01}, {1536, 2048, 264, 9.70}, {1080, 1920, 0, std::nullopt}};
    for (const Case& screen : cases) {
        EXPECT_EQ(DisplayManager::screenDiagonal(screen.width, screen.height, screen.dotsPerInch), screen.inches)
            << screen.dotsPerInch;
    }
    // The host reports no density, so no Android device counts as a phone.
    EXPECT_FALSE(DisplayManager::isPhone());
}

TEST_F(DisplayManagerTest, ADisplayStateChangeIsToldAndMeasuredWhileTheWindowKeepsItsState) {
    std::vector<Value> toggles;
    context().bus().addEventListener(GameEvents::FULLSCREEN_TOGGLED,
                                     callback([&](const Value& isFullscreen) { toggles.push_back(isFullscreen); }));
    // The interactive kind counts as full screen too, so it is told as true like the first.
    for (const char* state : {"fullScreen", "fullScreenInteractive", "normal"}) {
        DisplayManager::onDisplayStateChange(state);
    }
    EXPECT_THAT(toggles, ElementsAre(Value(true), Value(true), Value(false)));
    EXPECT_FALSE(DisplayManager::fullscreen());
    // A change of size is still measured after the changes of state.
    display().resize(1536, 2048);
    EXPECT_EQ(DisplayManager::aspectRatioString(), "4x3");

    // The observer's lambda captures nothing, so it can only write to a variable of static
    // storage. That outlives the test, hence the clearing before use.
    static std::string logged;
    logged.clear();
    const Log::Observer observer(
        [](auto message, auto level, auto) { logged += std::string(level) + ": " + std::string(message); });
    // The window is in this state already, so nothing is tried and nothing is logged.
    DisplayManager::setDisplayState("normal");
    EXPECT_EQ(logged, "");
    DisplayManager::setDisplayState("fullScreen");
    EXPECT_THAT(logged, testing::StartsWith("warn: Try to set displayState to 'fullScreen': "));
}

TEST_F(DisplayManagerTest, PrefixesChooseTheFilesOfTheStartUpSet) {
    // "skelva_" is cut from a name, while "atf-" and "jpg-" stay in it and choose the kinds of
    // file: .atlas with .atf, or .xml with .jpg. The font "included-c" loses its prefix and asks
    // only for its .fnt, where "d" asks for a .tex as well. A complexity group is appended to the
    // name of the levels, so "l" and "Whales" give "lWhales.json".
    configure(Config::MOBILE_CONFIG, R"({
        "atlases": ["skelva_atf-compressed-a", "jpg-b"], "fontsBitmap": ["included-c", "d"], "skeletons": ["skelva_e"],
        "levels": {"levelsName": "l", "levelsBonusName": "bonus"}, "levelsComplexityGroups": ["Whales"]})");
    DisplayManager::startLoadAssets(noting("done"));
    // The order is that of the loader, with fonts before atlases, skeletons and levels, and not
    // that of the configuration.
    EXPECT_THAT(queued, ElementsAre("fonts/c.fnt", "fonts/d.tex", "fonts/d.fnt", "atlases/x1/atf-compressed-a.atlas",
                                    "atlases/x1/atf-compressed-a.atf", "atlases/x1/jpg-b.xml", "atlases/x1/jpg-b.jpg",
                                    "skeletons/e.json", "levelsPath/l.json", "levelsPath/bonus.json",
                                    "levelsPath/lWhales.json"));
    EXPECT_TRUE(DisplayManager::isLoading());
    step();
    // The callback runs although every file is missing, so a lost asset does not hold up the
    // start.
    EXPECT_THAT(heard, ElementsAre("done"));
    // None of them is there.
    EXPECT_THAT(faults().take(), Contains("missing file: skeletons/e.json"));
}

/// Draws pixels, and counts the pages read ahead.
class DrawnDisplayManagerTest : public OwnPackageTest {
protected:
    DrawnDisplayManagerTest() : OwnPackageTest({.boot = Boot::Nothing, .render = true}) {
        configureAssetFolders();
        DisplayManager::init({});
        step();
        // Takes the place of the real reader: it counts the request and runs neither of the
        // functions it is given, so a page read ahead stays outstanding.
        TexturePage::setReader([this](const std::function<void()>&, const std::function<void()>&) { ++reads; });
    }
    ~DrawnDisplayManagerTest() override {
        // The reader holds `this`, so it has to be taken out before the fixture goes.
        TexturePage::setReader({});
        Config::instance().family(Config::MOBILE_CONFIG).reset();
        // The configuration is shared beyond this fixture, so the value kept when the fixture was
        // made is put back.
        Config::instance().family(Config::MOBILE_CONFIG).setData(_mobileConfig);
    }

    // Writes a real page of `side` by `side` pixels, so that the size of a page tells which atlas
    // it belongs to.
    void putAtlas(const std::string& name, int side) const {
        put("atlases/x1/" + name + ".tex", TextureFile::encode(Bitmap::filled(side, side, 0x336699)));
        put("atlases/x1/" + name + ".xml",
            "<TextureAtlas><SubTexture name='" + name + "Region' width='4' height='4'/></TextureAtlas>");
    }

    int reads = 0;

private:
    // Initialised before the constructor's body and before any test replaces the configuration.
    Value _mobileConfig = Config::instance().getConfigById(Config::MOBILE_CONFIG);
};

// The interface's page, which every first screen draws, is read as soon as the start-up set is in, before the set's
// callback goes on with the start, and no other page is.
TEST_F(DrawnDisplayManagerTest, TheStartUpSetReadsTheInterfacesPageAheadAndNoOther) {
    putAtlas("ui", 8);
    putAtlas("map", 16);
    Config::instance().family(Config::MOBILE_CONFIG).reset();
    Config::instance().family(Config::MOBILE_CONFIG).setData(Json::parse(R"({"atlases": ["map", "ui"]})"));
    bool isLoaded = false;
    DisplayManager::startLoadAssets(callback([&] {
        isLoaded = true;
        EXPECT_EQ(reads, 1);
    }));
    // Nothing is read when loading starts. The request comes with the step, before the callback
    // above runs.
    EXPECT_EQ(reads, 0);
    step();
    // Without this, a callback that never ran would leave its own check of `reads` unnoticed.
    ASSERT_TRUE(isLoaded);
    // Four bytes for each pixel of the 8 by 8 page make 256. The "map" page would have added 16 *
    // 16 * 4 = 1024.
    EXPECT_EQ(TexturePage::bytesHeldAhead(), std::size_t{8 * 8 * 4});
}

TEST_F(DisplayManagerTest, SetLoadsBesideAndInsideEachOtherAllComplete) {
    for (const char* name : {"map", "sky3", "inner"}) {
        putAtlas(name);
    }
    const auto setOf = [](std::string atlas) {
        const auto set = make<AssetsDescriptor>();
        set->setAtlases({atlas});
        return set;
    };
    // The inner set is asked for only when the outer one has ended, from within its callback. That
    // is why two steps are needed below.
    DisplayManager::loadStateAssets(
        setOf("map"), callback([&] { DisplayManager::loadStateAssets(setOf("inner"), noting("inside")); }));
    // The arguments fill the placeholders in the names of the set: "sky{0}" with "3" asks for
    // "sky3".
    DisplayManager::loadStateAssets(setOf("sky{0}"), noting("beside"), {"3"});
    step(2);
    // This atlas is already loaded, so the callback runs at once, without another step.
    DisplayManager::loadStateAssets(setOf("sky3"), noting("held"));
    EXPECT_THAT(heard, ElementsAre("beside", "inside", "held"));
    // This is a new descriptor with the same atlas name, so disposal goes by names and not by the
    // object that was loaded. The inner set stays.
    DisplayManager::disposeStateAssets(setOf("map"));
    EXPECT_FALSE(DisplayManager::getTexture("mapRegion"));
    EXPECT_TRUE(DisplayManager::getTexture("innerRegion"));
}

TEST_F(DisplayManagerTest, AtlasRequestsShareALoadAndAreAnsweredLastFirstWhenActive) {
    putAtlas("a");
    DisplayManager::requestAtlas("a", noting("first"));
    DisplayManager::requestTexture("aRegion", "a", noting("texture"));
    DisplayManager::requestTexture("lacking", "a", noting("never"));
    DisplayManager::requestAtlas("absent", noting("never"), false, noting("failed"));
    // Two files for "a" and two for "absent": the three requests that need "a" share one load.
    EXPECT_EQ(queued.size(), 4u);
    // While the game is inactive the step still goes by, but the answers wait. Becoming active
    // again delivers them within the call, with no further step.
    Activity::setActive(false);
    step();
    EXPECT_THAT(heard, testing::IsEmpty());
    Activity::setActive(true);
    // The waiting requests for "a" are answered from the last to the first. The one for a region
    // that the atlas lacks gets no answer, and the missing atlas calls only its failure callback.
    EXPECT_THAT(heard, ElementsAre("texture", "first", "failed"));
    EXPECT_THAT(faults().take(), Contains("missing file: atlases/x1/absent.xml"));
}

TEST_F(DisplayManagerTest, EachAnimationIsCalledOnceWithItsOwnNamesWhenItsFilesHaveEnded) {
    putAtlas("a");
    put("skeletons/one.json", "{}");
    put("skeletons/two.json", "{}");
    const auto note = callback([this](const std::string& skeleton, const std::string& atlas) {
        // The callback also runs for files that could not be loaded, so it looks for itself
        // whether both assets are there.
        const bool isWhole = DisplayManager::getObject(skeleton) && DisplayManager::getTextureAtlas(atlas);
        heard.push_back(skeleton + (isWhole ? " whole" : " lacking"));
    });
    for (const char* skeleton : {"one", "two", "one", "absent"}) {
        DisplayManager::loadAnimationAssets(skeleton, "a", note, true);
    }
    // Two files of the atlas and one for each of three skeletons. The second request for "one"
    // adds none.
    EXPECT_EQ(queued.size(), 5u);
    step();
    DisplayManager::loadAnimationAssets("two", "a", note, true);
    // Both requests for "one" are answered together, ahead of "two", which was asked for between
    // them. The last entry comes from the request after the step, answered at once because its
    // files are held.
    EXPECT_THAT(heard, ElementsAre("one whole", "one whole", "two whole", "absent lacking", "two whole"));
    EXPECT_THAT(faults().take(), ElementsAre(HasSubstr("missing file: skeletons/absent.json"),
                                             HasSubstr("missing animation: skeletons/absent.json")));
}

TEST_F(DisplayManagerTest, ThePoolKeepsAPlaceholderUntilItIsCleared) {
    // No texture of this name exists yet, so a placeholder 100 wide is given and kept in the pool.
    EXPECT_EQ(ImageManagerMobile::getTexture("late")->width(), 100);
    DisplayManager::addTexture("late", Texture::empty(7, 7));
    EXPECT_EQ(ImageManagerMobile::createImage("late")->width(), 100);
    ImageManagerMobile::clearPool();
    EXPECT_EQ(ImageManagerMobile::getTexture("late")->width(), 7);
    // Only the first ask reported the missing texture. Later ones were served from the pool or
    // found the real texture.
    EXPECT_EQ(faults().take().size(), 1u);
}

TEST_F(DisplayManagerTest, TextFieldsChooseTheirFontBeforeScaling) {
    // "Title" has a null font name, so the "f" of the default format is used, as is its alignment
    // to the left.
    configure(Config::DISPLAY_CONFIG, R"({"DefaultTextFormat": {"fontName": "f", "hAlign": "left"},
        "Title": {"fontSize": 30, "fontName": null, "vAlign": "middle", "sizeMax": 40, "dx": 645}})");
    BitmapFont::registerFont("f_big", make<BitmapFont>("f_big", 64, 64));
    const auto fitted = TextFieldHelper::createTF(9, 9, "Title", {.fitToScreen = true, .fontSize = 29});
    // The font is chosen by the size before scaling: 29 keeps "f", although 29 * 1.6744 is about
    // 48.6. "middle" is turned into "center".
    EXPECT_EQ(fitted->format(), TextFormat("f", 29 * DisplayManager::textScale(), 0xffffff, "left", "center"));
    const auto forced = TextFieldHelper::createTF(
        9, 9, "Title", {.fitToScreen = true, .fontSize = 9, .hAlign = "right", .forceFormat = true});
    // Forcing the format sets aside the size and alignment asked for. The configured 30 selects
    // "f_big", and 30 * 1.6744, about 50.2, is held to the `sizeMax` of 40.
    EXPECT_EQ(forced->format(), TextFormat("f_big", 40, 0xffffff, "left", "center"));
    // `dx` is scaled like the text: 645 * 1080 / 645 = 1080.
    EXPECT_NEAR(forced->x(), 1080, 1e-6);
}

TEST_F(DisplayManagerTest, AnEffectIsCentredAndGoesWithItsContainer) {
    configure(Config::DISPLAY_CONFIG, R"({"Rain": {"specialItem": {"pexName": "p", "particlesTextureName": "t"}}})");
    DisplayManager::addXml("p", Xml::parse("<particleEmitterConfig/>"));
    DisplayManager::addTexture("t", Texture::empty(101, 11));
    const auto container = make<Sprite>();
    const auto image = ImageManagerMobile::createImage("t");
    container->addChild(make<Button>(image->texture()));
    container->addChild(image);
    const auto factory = make<ParticleFactory>("Rain", container);
    factory->activate();
    step(10);
    // Half of the 101 wide texture is 50.5, and the effect is placed on the whole pixel 50.
    EXPECT_EQ(factory->particles()->x(), 50);
    EXPECT_GT(factory->particles()->numParticles(), 0);

    DisposeUtil::disposeSprite(container);
    step();
    // The container held the button, the image and the effect. The last two stay as children, but
    // the image loses its texture and the effect its particles.
    EXPECT_EQ(container->numChildren(), 2) << "only the button leaves";
    EXPECT_FALSE(image->texture());
    EXPECT_EQ(factory->particles()->numParticles(), 0);
}

TEST(EnableAssetsUtil, MergesTheListsOfFallingYearsDownToTheDevice) {
    // The device is of 2012. The list of 2013 is taken, the null is passed over, 2014 is left out
    // because the years must fall, 2012 is taken, and 2011 lies below the device.
    EnableAssetsUtil::setup(2012, Json::parse(R"([
        {"availableYear": 2013, "blackList": [{"assetName": "pip"}]}, null,
        {"availableYear": 2014, "blackList": [{"assetName": "later"}]},
        {"availableYear": 2012, "blackList": [{"assetName": "owl"}]},
        {"availableYear": 2011, "blackList": [{"assetName": "older"}]}])"));
    // The name asked for is longer than the listed "pip" and is still matched.
    EXPECT_FALSE(EnableAssetsUtil::isEnabled("skelva_pipAssets"));
    EXPECT_FALSE(EnableAssetsUtil::isEnabled("owl"));
    EXPECT_TRUE(EnableAssetsUtil::isEnabled("later"));
    EXPECT_TRUE(EnableAssetsUtil::isEnabled("older"));
}

TEST(ByteArrayToXml, ReadsLinesByTheirPlaceAndKeepsNamesWhole) {
    // The labels are cut to single letters, since lines are told apart by their place. The three
    // kinds of line ending are mixed, "split" and "pad" lines may stand in between, and a second
    // page follows the blank line.
    const std::string text =
        "\r\na.png\r\nsize: 9,9\r\nf: x\r\nf: a,b\r\nr: no\r\n"
        "<\"&>\rr: true\rxy: 1, 2\rs: -3, 4px\rsplit: 1,1,1,1\rpad: 2,2,2,2\ro: 5,6\ro: 7,8\ri: 0\n"
        "\nb.png\nf: x\nf: a,b\nr: no\nplain\nr: false\nxy: 0,0\ns: 1,1\no: 1,1\no: 0,0\ni: 0";
    const Xml atlas = Xml::parse(byteArrayToXML(text).value().toString());
    EXPECT_EQ(atlas.attribute("imagePath"), "a.png");
    // Regions of both pages end up in one atlas, which keeps the image path of the first page.
    ASSERT_EQ(atlas.children.size(), 2u);
    std::vector<std::string> values;
    for (const auto& [key, value] : atlas.children[0].attributes) {
        values.push_back(value);
    }
    // The region's name comes back whole although it holds characters that XML reserves. "-3, 4px"
    // is read as 3 and 4, so the sign and the unit are dropped.
    EXPECT_THAT(values, ElementsAre("<\"&>", "1", "2", "3", "4", "5", "6", "7", "8", "true"));
    // A region that is not turned has no such attribute at all, rather than a false one.
    EXPECT_FALSE(atlas.children[1].hasAttribute("rotated"));
    EXPECT_FALSE(byteArrayToXML(""));
    // Cutting nine characters leaves the last region's second "o:" without its numbers, which is
    // an error, whereas an empty text above simply gives nothing.
    EXPECT_THROW(byteArrayToXML(text.substr(0, text.size() - 9)), Error);
}

} // namespace
} // namespace skyrowan
