/*
 * Checks how asset files become textures, atlases, fonts and parsed data, and how damaged ones are
 * refused. The fixture's tests write files into a package of their own, queue them, and let `load`
 * step the game until the queue is done, with the errors collected on the way. The other tests
 * hand bytes or text built in memory to the picture, texture file and atlas code directly. Most of
 * the pictures come from a few helpers with known sizes and colours, from which the expected
 * numbers follow.
 */
#include "engine/assets/AssetManager.h"

#include "engine/assets/FileQueue.h"
#include "engine/assets/Picture.h"
#include "engine/assets/TextureAtlas.h"
#include "engine/assets/TextureFile.h"
#include "engine/core/Digest.h"
#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/Xml.h"
#include "engine/display/Image.h"
#include "engine/display/text/BitmapFont.h"
#include "engine/render/Texture.h"
#include "support/AssetFiles.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <tuple>

namespace skyrowan {
namespace {

using testing::ElementsAre;

/// A picture of 32 by 16 pixels: red on the left, blue on the right.
std::string pictureFile(bool isJpeg) {
    // The surface is filled with blue first, and the left 16 columns are then painted over with
    // red.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 32, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    const SDL_Rect left{0, 0, 16, 16};
    SDL_FillRect(surface, nullptr, 0xff0000ff);
    SDL_FillRect(surface, &left, 0xffff0000);
    std::string bytes(8192, '\0');
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    isJpeg ? IMG_SaveJPG_RW(surface, stream, 0, 95) : IMG_SavePNG_RW(surface, stream, 0);
    // The stream's position after saving is the length of the file, so it has to be asked before
    // the stream is closed. The 0 passed to the save functions leaves the stream open for this.
    bytes.resize(SDL_RWtell(stream));
    SDL_RWclose(stream);
    SDL_FreeSurface(surface);
    return bytes;
}

/// The picture of `pictureFile` as the baker writes it, half transparent.
std::string textureFile() {
    // The left half is red at half opacity. On the right each byte of a texel is 0x40, so alpha
    // and colours are equal there, and a test can expect 0x40404040.
    Bitmap bitmap = Bitmap::filled(32, 16, 0xff0000, 0.5);
    for (int y = 0; y < 16; ++y) {
        // The index is the byte where column 16 of row y begins: for row 1 that is (32 + 16) * 4 =
        // 192, and 64 bytes follow up to the end of the row.
        std::fill_n(&bitmap.pixels[(y * 32 + 16) * 4], 16 * 4, std::uint8_t{0x40});
    }
    return TextureFile::encode(bitmap);
}

class AssetManagerTest : public OwnPackageTest {
protected:
    AssetManagerTest() : OwnPackageTest({.render = true}) {}

    // Writes the file before it queues the path. A test that wants a missing file calls the
    // store's own `enqueue` instead.
    void enqueue(const std::string& path, std::string_view bytes) {
        put(path, bytes);
        store->enqueue(path);
    }

    // Expects the load to complete later and not inside `loadQueue`, then exactly once within two
    // steps, also when files fail. Failures do not stop a test here; they gather in `errors` for
    // it to judge.
    void load() {
        int completions = 0;
        store->loadQueue(callback([&] { ++completions; }),
                         callback([this](const std::string& text) { errors.push_back(text); }));
        EXPECT_EQ(completions, 0);
        step(2);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(store->numQueuedAssets(), 0);
    }

    // GoogleTest builds a new fixture for each test, so no test sees the assets or errors of
    // another.
    Ref<AssetManager> store = make<AssetManager>();
    std::vector<std::string> errors;
};

// The font comes first although its page is a region of the atlas, and the atlas's description
// comes before its picture. The picture named .atf holds a PNG and the one named .png holds a
// JPEG, so the content and not the ending has to decide how each is decoded.
TEST_F(AssetManagerTest, AssemblesAtlasesAndFontsWhateverTheOrderOfTheirFiles) {
    enqueue("fonts/tiny.fnt", R"(<font><info face="tiny" size="8"/><common lineHeight="8"/>
        <pages><page file="gem2.png"/></pages><chars><char id="65" width="4" height="4"/></chars></font>)");
    enqueue("art/gems.xml", R"(<TextureAtlas><SubTexture name="gem2" x="16" width="16" height="16"/>
        <SubTexture name="gem1" width="16" height="8" frameX="-2" frameWidth="20" frameHeight="30"
        opaqueX="1" opaqueY="1" opaqueWidth="20" opaqueHeight="9"/></TextureAtlas>)");
    enqueue("art/gems.atf", pictureFile(false));
    enqueue("gem0.png", pictureFile(true));
    load();
    EXPECT_THAT(errors, testing::IsEmpty());
    EXPECT_TRUE(BitmapFont::find("tiny"));
    std::vector<double> sides;
    for (const auto& texture : store->getTextures("gem")) {
        sides.push_back(texture->width() + texture->height());
    }
    // In the order of the names: gem0 is the whole JPEG, gem1 counts with its frame of 20 by 30
    // and not its region of 16 by 8, and gem2 has no frame.
    EXPECT_THAT(sides, ElementsAre(32 + 16, 20 + 30, 16 + 16));
    EXPECT_TRUE(store->getTexture("gem2")->opaqueBounds().isEmpty());
    const Rectangle opaque = store->getTexture("gem1")->opaqueBounds();
    // The opaque area of 20 by 9 at (1, 1) is cut to the region of 16 by 8, which leaves 15 by 7.
    // The frame's x of -2 then moves it 2 to the right, from 1 to 3.
    EXPECT_EQ(std::tuple(opaque.x, opaque.y, opaque.width, opaque.height), std::tuple(3., 1., 15., 7.));
    store->removeTextureAtlas("gems");
    EXPECT_FALSE(store->getTexture("gem1"));
}

// A name is looked up in the textures, then in the atlases in the order of their names; what a lookup found holds only
// until a texture or an atlas comes or goes.
TEST_F(AssetManagerTest, ATextureFoundBeforeGivesWayToOneAddedOrRemovedSince) {
    // Each atlas has a region of the same name, and its width tells which atlas answered.
    const auto atlas = [](int width) {
        const std::string description =
            fmt::format(R"(<TextureAtlas><SubTexture name="gem" width="{}" height="8"/></TextureAtlas>)", width);
        return make<TextureAtlas>(Texture::empty(64, 64), Xml::parse(description));
    };
    const auto width = [this](std::string_view name) {
        const Ref<Texture> texture = store->getTexture(name);
        return texture ? texture->width() : 0.0;
    };
    store->addTextureAtlas("b", atlas(20));
    EXPECT_EQ(width("gem"), 20);
    // The miss is looked up on purpose: a remembered "not found" must give way too once the
    // texture is added.
    EXPECT_EQ(width("ruby"), 0);
    store->addTexture("ruby", Texture::empty(5, 5));
    EXPECT_EQ(width("ruby"), 5);
    // Added after "b" but sorted before it, so its region of 10 now hides the one of 20.
    store->addTextureAtlas("a", atlas(10));
    EXPECT_EQ(width("gem"), 10);
    store->addTexture("gem", Texture::empty(3, 3));
    EXPECT_EQ(width("gem"), 3);
    store->removeTexture("gem");
    EXPECT_EQ(width("gem"), 10);
    store->removeTextureAtlas("a");
    EXPECT_EQ(width("gem"), 20);
    // Takes the place of the atlas already registered under this name, so the width goes from 20
    // to 30.
    store->addTextureAtlas("b", atlas(30));
    EXPECT_EQ(width("gem"), 30);
    store->removeTexture("ruby");
    EXPECT_EQ(width("ruby"), 0);
}

TEST_F(AssetManagerTest, BadFilesAreNamedAndTheLoadGoesOn) {
    const std::string png = pictureFile(false);
    const std::string jpeg = pictureFile(true);
    // A hundred thousand open tags, none closed, to show that deep nesting is reported as an error
    // like other damage and does not end the process.
    std::string deepXml;
    for (int i = 0; i < 100'000; ++i) {
        deepXml += "<a>";
    }
    // Each entry breaks in its own way: files cut short, bytes of no known format, a picture
    // header that claims 60,000 by 60,000 pixels, a region from 30 to 46 on a page 32 wide, and
    // descriptions without a page. The path is expected at the start of the message.
    const std::pair<std::string, std::string> files[] = {
        {"cut.png", png.substr(0, png.size() / 2)},
        {"cut.jpg", jpeg.substr(0, jpeg.size() - 10)},
        {"huge.png", pngHeader(60'000, 60'000)},
        {"junk.atf", "junk"},
        {"deep.json", std::string(100'000, '[')},
        {"deep.pex", deepXml},
        {"junk.mp3", "junk"},
        {"sheet.xml", R"(<TextureAtlas><SubTexture name="far" x="30" width="16" height="16"/></TextureAtlas>)"},
        {"lonely.xml", "<TextureAtlas/>"},
        {"pageless.fnt", "<font/>"},
        {"junk.fnt", "info face=junk size=8"},
        {"cut.fnt", "<font><info face=\"cut\" size=\"8\"/><pages><page file=\"sheet.png\"/></pa"},
        {"wide.fnt", R"(<font><info face="wide" size="8"/><common lineHeight="8"/><pages><page file="page.png"/>
            </pages><chars><char id="65" width="4" height="4" xadvance="wide"/></chars></font>)"},
        {"cut.xml", "<TextureAtlas><SubTexture name=\"half\" x=\"0\" wid"},
        {"junk.xml", "\x89PNG\r\n\x1a\n"},
    };
    for (const auto& [path, bytes] : files) {
        enqueue(path, bytes);
    }
    // Queued without being written, which makes it the one error beyond those of the table.
    store->enqueue("absent.json");
    // The pages are sound and are queued after the files that need them, so the errors expected of
    // "sheet.xml" and "wide.fnt" come from their own contents.
    enqueue("sheet.png", png);
    enqueue("page.png", png);
    enqueue("good.json", "[1]");
    load();
    for (const auto& [path, bytes] : files) {
        EXPECT_THAT(errors, testing::Contains(testing::StartsWith(path + ": ")));
    }
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("\"xadvance\" is not a number")));
    // Together with the check of each path above, this leaves no room for a file that is reported
    // twice.
    EXPECT_EQ(errors.size(), std::size(files) + 1);
    EXPECT_EQ(store->getObject("good").size(), 1u);
}

// A large list, such as a set of levels, is parsed in parts on the file threads: it is what one parse of it gives,
// with the digest of its text, and a damaged one is told of as one parse tells of it.
TEST_F(AssetManagerTest, ALargeListReadInPartsIsTheListOfOneParse) {
    // The strings in each entry hold brackets, a brace, semicolons and an escaped quote, so a
    // split that counted brackets without regard to strings would cut in the wrong place.
    std::string text = "[";
    for (int level = 1; level <= 4000; ++level) {
        text += fmt::format(R"({}{{"id": {}, "M": "b0;b1|I;[x]", "s": [{}, 2.5, null], "t": "{{\"]\"}}"}})",
                            level == 1 ? "" : ",\n", level, level * 10);
    }
    text += "]";
    // The test is about a large text. If the entries are ever made shorter, so that the whole
    // falls to 262,144 bytes or less, it stops here instead of passing without meaning.
    ASSERT_GT(text.size(), 256U * 1024);
    std::string damaged = text;
    // Damages the last entry, so the fault lies far from the beginning of the text.
    damaged.replace(damaged.rfind("null"), 4, "nul");
    std::string told;
    // Takes the message of a plain parse as the measure; the load must give the same one after the
    // path.
    try {
        Json::parse(damaged);
    } catch (const Error& error) {
        told = error.what();
    }
    ASSERT_FALSE(told.empty());
    enqueue("levels/levels.json", text);
    enqueue("levels/damaged.json", damaged);
    load();
    EXPECT_EQ(Json::write(store->getObject("levels")), Json::write(Json::parse(text)));
    EXPECT_EQ(store->getObjectDigest("levels"), Digest::sha256(text));
    EXPECT_FALSE(store->getObject("damaged"));
    EXPECT_THAT(errors, ElementsAre("levels/damaged.json: " + told));
}

// The region lies on its side across the whole page of 32 by 16 and stands 16 by 32 once turned.
// Drawing happens after the context was lost, so the page's pixels must have come back as well.
TEST_F(AssetManagerTest, TurnedRegionsStandUprightAndReturnAfterALostContext) {
    enqueue("page.png", pictureFile(false));
    load();
    const auto atlas = TextureAtlas::fromText(
        store->getTexture("page"),
        "page.png\nformat: x\nfilter: a,b\nrepeat: no\nbar\nrotate: true\nxy: 0,0\nsize: 16,32\norig: 20,32\n"
        "offset: 4,0\nindex: -1\n");
    root().addChild(make<Image>(atlas->getTexture("bar")));
    bool restored = false;
    store->addEventListener(AssetManager::TEXTURES_RESTORED, callback([&] { restored = true; }));
    display().loseContext();
    step(3);
    EXPECT_TRUE(restored);
    // Upright, the red half is above the blue one. The offset of 4 in an original width of 20 puts
    // the region in columns 4 to 19, so x = 18 is inside it and x = 1 falls in the empty margin.
    EXPECT_EQ(picture().argbAt(18, 4), 0xffff0000);
    EXPECT_EQ(picture().argbAt(18, 28), 0xff0000ff);
    EXPECT_NE(picture().argbAt(1, 4), 0xffff0000);
}

TEST_F(AssetManagerTest, ATextureFileIsReadOnlyWhenItsPageIsFirstDrawn) {
    enqueue("late.tex", textureFile());
    load();
    EXPECT_EQ(store->getTexture("late")->width(), 32);
    // The file changes between the load and the first drawing. The width was known before, but the
    // green can come only from the later read.
    put("late.tex", TextureFile::encode(Bitmap::filled(32, 16, 0x00ff00)));
    root().addChild(make<Image>(store->getTexture("late")));
    EXPECT_EQ(picture().argbAt(2, 2), 0xff00ff00);
}

// A font's page stays registered after its game, and a process's next game may draw it first: it reads its picture
// from where the ended game's host found it, with that host gone.
TEST(AssetManagerPagesTest, APageOfAnEndedGameIsReadInTheNext) {
    // Declared outside both games, so the folder is still there when the second one reads from it.
    const TemporaryFolder package;
    putContents(package.path() / "late.tex", TextureFile::encode(Bitmap::filled(32, 16, 0x00ff00)));
    Ref<Texture> kept;
    {
        // The inner scope ends the first game and its store, and only the texture's reference
        // survives it.
        Harness first({.render = true, .host = {.packageFolder = package.path()}});
        const Ref<AssetManager> store = make<AssetManager>();
        store->enqueue("late.tex");
        store->loadQueue({});
        first.step(2);
        kept = store->getTexture("late");
    }
    ASSERT_TRUE(kept);
    // This game is not given the first one's package folder, so the page has to remember by itself
    // where its file is.
    Harness second({.render = true});
    second.root().addChild(make<Image>(kept));
    EXPECT_EQ(second.picture().argbAt(2, 2), 0xff00ff00);
}

// A picture named to be read when drawn is only measured by the load, as a texture file is; the others are decoded
// by it. Each file is changed after the load: only the pictures read later show the change.
TEST_F(AssetManagerTest, APictureNamedToBeReadWhenDrawnIsOnlyMeasuredByItsLoad) {
    // A picture of the same size as the one it replaces, so that just the colour tells which of
    // the two was read.
    const auto green = [] {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 32, 16, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(surface, nullptr, 0xff00ff00);
        std::string bytes(8192, '\0');
        SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
        IMG_SaveJPG_RW(surface, stream, 0, 95);
        bytes.resize(SDL_RWtell(stream));
        SDL_RWclose(stream);
        SDL_FreeSurface(surface);
        return bytes;
    }();
    store->setReadWhenDrawn("late", true);
    store->setReadWhenDrawn("unmarked", true);
    // Marks and then unmarks the name, which must leave it like one that was never marked.
    store->setReadWhenDrawn("unmarked", false);
    enqueue("late.jpg", pictureFile(true));
    enqueue("early.jpg", pictureFile(true));
    enqueue("unmarked.jpg", pictureFile(true));
    load();
    EXPECT_EQ(store->getTexture("late")->width(), 32);
    for (const char* name : {"late.jpg", "early.jpg", "unmarked.jpg"}) {
        put(name, green);
    }
    // The pictures are 32 wide and stand 40 apart, so the columns 2, 42 and 82 each fall 2 pixels
    // into one of them, in the half that was red at first.
    double x = 0;
    for (const char* name : {"late", "early", "unmarked"}) {
        const auto image = make<Image>(store->getTexture(name));
        image->setX(x);
        x += 40;
        root().addChild(image);
    }
    const Bitmap shown = picture();
    // Looks at the green channel alone and allows some loss, since JPEG does not keep colours
    // exactly.
    const auto greenAt = [&](int x) { return (shown.argbAt(x, 2) >> 8 & 0xff) > 0xf0; };
    EXPECT_TRUE(greenAt(2)) << "read when first drawn";
    EXPECT_FALSE(greenAt(42)) << "decoded by the load";
    EXPECT_FALSE(greenAt(82)) << "decoded by the load once no longer named";
}

TEST(TextAtlas, RefusesACutOrGarbledTextAndRegionsOffThePage) {
    const std::string header = "page.png\nformat: x\nfilter: a,b\nrepeat: no\n";
    const std::string region = "bar\nrotate: false\nxy: 0,0\nsize: 16,32\norig: 16,32\noffset: 0,0\nindex: -1\n";
    const std::string strayRegion = "bar\nrotate: false\nxy: 8,0\nsize: 16,32\norig: 16,32\noffset: 0,0\nindex: -1\n";
    const auto page = Texture::empty(16, 32);
    // The whole text is accepted first, so the refusals below come from the damage and not from
    // the format.
    EXPECT_TRUE(TextureAtlas::fromText(page, header + region)->getTexture("bar"));
    // The first text ends after the word "size", the second is just the start of a PNG, the third
    // stops within the header, and the last has a region from 8 to 24 on a page 16 wide.
    for (const std::string& text : {header + region.substr(0, 30), std::string("\x89PNG\r\n\x1a\n\0\0"),
                                    header.substr(0, 20), header + strayRegion}) {
        EXPECT_THROW(TextureAtlas::fromText(page, text), Error) << text;
    }
}

TEST(TextAtlas, FindsEachRegionByNameAlsoWhenAddedOrReplacedAfterALookUp) {
    const auto atlas = make<TextureAtlas>(Texture::empty(64, 64));
    const auto add = [&](const std::string& name, double width) {
        atlas->addRegion(name, TextureRegion{.area = {0, 0, width, 8}});
    };
    const auto widthOf = [&](std::string_view name) {
        const Ref<Texture> texture = atlas->getTexture(name);
        return texture ? texture->width() : -1;
    };
    EXPECT_EQ(widthOf("a"), -1);
    add("hero/arm", 4);
    add("hero/leg", 6);
    EXPECT_EQ(widthOf("hero/arm"), 4);
    // Added after the names were looked up, with a name that shares a long beginning, and one that replaces another.
    add("hero/arm2", 10);
    add("hero/leg", 12);
    // A string of its own, so the match must be made by the characters and not by where they are
    // stored.
    const std::string asked = "hero/arm2";
    EXPECT_EQ(widthOf(asked), 10);
    EXPECT_EQ(widthOf("hero/leg"), 12);
    // The beginning of a name is not a name for `getTexture`, while `getTextures` below takes a
    // beginning and finds both "hero/arm" and "hero/arm2".
    EXPECT_EQ(widthOf("hero/ar"), -1);
    EXPECT_EQ(widthOf(""), -1);
    EXPECT_EQ(atlas->getTextures("hero/arm").size(), 2U);
}

TEST_F(AssetManagerTest, AFileQueueKeepsItsOrderAndReportsFailures) {
    put("a.json", "7");
    put("b.xml", "<b/>");
    const auto queue = make<FileQueue>();
    queue->append("a.json", FileQueue::Kind::Json);
    // XML read as JSON, to make the middle of three items fail.
    queue->append("b.xml", FileQueue::Kind::Json);
    queue->append("b.xml", FileQueue::Kind::Xml);
    std::vector<std::string> heard;
    queue->onError = callback([&](const std::string&, const std::string& path) { heard.push_back(path); });
    queue->onProgress = callback([&](double share) { heard.push_back(fmt::format("{:.1f}", share)); });
    queue->onComplete = callback([&] { heard.push_back("done"); });
    queue->load();
    step();
    // One, two and three thirds, rounded to one digit. The failed item is reported before the
    // progress that counts it, and it does not keep the queue from completing.
    EXPECT_THAT(heard, ElementsAre("0.3", "b.xml", "0.7", "1.0", "done"));
    EXPECT_EQ(queue->items()[0].content.toInt(), 7);
    EXPECT_EQ(queue->items()[2].xml.name, "b");
}

// Cuts each file after every possible number of bytes. A cut may still be measured if enough of
// its header is left, but then the width must be right; an exception other than `Error` fails the
// test.
TEST(Picture, EveryCutOfAFileIsMeasuredRightOrRefused) {
    for (const std::string& file : {pictureFile(false), pictureFile(true), textureFile()}) {
        EXPECT_EQ(Picture::textureFromBytes(FileBytes(file))->height(), 16);
        for (std::size_t size = 0; size < file.size(); ++size) {
            try {
                EXPECT_EQ(Picture::measure(file.substr(0, size)).width, 32);
            } catch (const Error&) {
            }
        }
    }
}

TEST(Picture, ATextureFileGivesItsTexelsAsTheyAreAndRefusesDamage) {
    const std::string file = textureFile();
    const Bitmap bitmap = Picture::decode(file);
    // Red at half opacity is stored premultiplied, so its red is 0x80 like its alpha.
    EXPECT_EQ(bitmap.argbAt(0, 0), 0x80800000u);
    EXPECT_EQ(bitmap.argbAt(31, 15), 0x40404040u);
    EXPECT_EQ(bitmap.pixels, TextureFile::decode(file).pixels);

    std::string damaged = file;
    damaged[TextureFile::HEADER_BYTES] = '\xff';
    std::string tooWide = file;
    tooWide[TextureFile::MAGIC.size() + 2] = '\x01';
    for (const std::string& bad : {file.substr(0, file.size() - 1), file.substr(0, TextureFile::HEADER_BYTES), damaged,
                                   tooWide, file.substr(0, 12)}) {
        EXPECT_THROW(Picture::decode(bad), Error);
    }
}

// Copies the four bytes out, because the offset need not be aligned for a 32-bit read.
std::uint32_t littleEndianAt(const std::string& bytes, std::size_t offset) {
    std::uint32_t number = 0;
    std::memcpy(&number, bytes.data() + offset, 4);
    return number;
}

// A large picture is written in stripes, decoded at once, which give back every texel; a stripe damaged, cut short or
// told of wrongly is refused like any damage. A picture of less than a stripe's texels has one stripe.
TEST(Picture, ALargeTextureFileIsCutIntoStripesEachDecodedAndChecked) {
    Bitmap large{37, 23, PixelBytes(std::size_t{37} * 23 * 4)};
    for (std::size_t i = 0; i < large.pixels.size(); ++i) {
        // Neighbouring bytes differ by 7, so a row or stripe put in the wrong place shows up in
        // the comparison.
        large.pixels[i] = static_cast<std::uint8_t>(i * 7 % 256);
    }
    constexpr std::size_t STRIPE = 500;
    // The picture has 37 * 23 * 4 = 3404 bytes. Stripes of 500 would make more than the most
    // allowed, so the count stops there; stripes of 1000 make 3.
    const std::string file = TextureFile::encode(large, STRIPE);
    const std::size_t table = TextureFile::HEADER_BYTES;
    const std::uint32_t stripes = littleEndianAt(file, table);
    ASSERT_EQ(stripes, TextureFile::MOST_STRIPES);
    EXPECT_TRUE(TextureFile::decode(file).pixels == large.pixels);
    EXPECT_EQ(littleEndianAt(TextureFile::encode(large, STRIPE * 2), table), 3U);
    EXPECT_TRUE(TextureFile::decode(TextureFile::encode(large, STRIPE * 2)).pixels == large.pixels);
    EXPECT_EQ(littleEndianAt(TextureFile::encode(large), table), 1U);

    // A stripe at a time: the same texels, from the top, each part its stripe's rows alone.
    Bitmap together{large.width, large.height, PixelBytes(large.pixels.size(), 0)};
    std::vector<std::pair<int, int>> parts;
    TextureFile::decodeInStripes(file, [&](const Bitmap& rows, int top) {
        parts.emplace_back(top, rows.height);
        // A failed ASSERT leaves just this lambda and not the test.
        ASSERT_EQ(rows.width, large.width);
        std::ranges::copy(rows.pixels, together.pixels.begin() + std::ptrdiff_t{top} * large.width * 4);
    });
    // The 23 rows are divided at the whole parts of 23 * k / 4, which are 5, 11 and 17, so the
    // first stripe is one row shorter than the others.
    EXPECT_EQ(parts, (std::vector<std::pair<int, int>>{{0, 5}, {5, 6}, {11, 6}, {17, 6}}));
    EXPECT_TRUE(together.pixels == large.pixels);

    // The table holds the number of stripes and then the length of each in four bytes, so the last
    // length is at 4 * stripes. Counting it back from the end of the file gives the start of the
    // last stripe.
    const std::size_t lastBlock = file.size() - littleEndianAt(file, table + 4 * stripes);
    std::string damagedLast = file;
    damagedLast[lastBlock] = '\0';
    std::string noStripes = file;
    // The count is small enough to fit in its lowest byte, so clearing that byte makes it zero.
    noStripes[table] = 0;
    std::string tooMany = file;
    tooMany[table] = TextureFile::MOST_STRIPES + 1;
    std::string longerFirst = file;
    // The first stripe now claims one byte more than it has, and the lengths no longer add up to
    // the file.
    longerFirst[table + 4] = static_cast<char>(longerFirst[table + 4] + 1);
    for (const std::string& bad : {file.substr(0, file.size() - 1), file + "x", damagedLast, noStripes, tooMany,
                                   longerFirst, file.substr(0, table + 2)}) {
        EXPECT_THROW(TextureFile::decode(bad), Error);
        // Both ways of reading must refuse the same damage.
        EXPECT_THROW(TextureFile::decodeInStripes(bad, [](const Bitmap&, int) {}), Error);
    }
}

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Of an odd width, so that a row of three bytes to a pixel is padded, with every channel changing along it.
SdlSurface gradient(std::uint32_t format) {
    constexpr int WIDTH = 37;
    constexpr int HEIGHT = 13;
    SdlSurface surface(SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, format), &SDL_FreeSurface);
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            // Stays between 56 and 255, so no pixel is fully transparent and loses its colour when
            // premultiplied.
            const auto alpha = static_cast<std::uint8_t>(255 - (x * 7 + y * 3) % 200);
            const std::uint32_t pixel =
                SDL_MapRGBA(surface->format, static_cast<std::uint8_t>(x * 6), static_cast<std::uint8_t>(y * 19),
                            static_cast<std::uint8_t>((x * y) % 256), alpha);
            // Steps by the pitch and not by the width, because SDL may pad a row.
            std::memcpy(static_cast<char*>(surface->pixels) + y * surface->pitch + x * 4, &pixel, 4);
        }
    }
    return surface;
}

// Leaves the surface to the caller, as one surface is saved in more than one format.
std::string saved(SDL_Surface* surface, bool isJpeg) {
    std::string bytes(64 * 1024, '\0');
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    isJpeg ? IMG_SaveJPG_RW(surface, stream, 0, 90) : IMG_SavePNG_RW(surface, stream, 0);
    bytes.resize(SDL_RWtell(stream));
    SDL_RWclose(stream);
    return bytes;
}

SdlSurface loaded(const std::string& bytes) {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // The stream is freed by the load, which has decoded the picture by then, so the bytes need to
    // live no longer than this call.
    return {IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE), &SDL_FreeSurface};
}

/// What the library's own conversion to four bytes a pixel gives, premultiplied.
Bitmap convertedByTheLibrary(const std::string& bytes) {
    // Qualified because the variable of the same name hides the function from here on.
    const SdlSurface loaded = skyrowan::loaded(bytes);
    const SdlSurface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    Bitmap bitmap{rgba->w, rgba->h, PixelBytes(static_cast<std::size_t>(rgba->w) * rgba->h * 4)};
    // Copied row by row, since the surface's rows may be padded while the bitmap's are not.
    for (int row = 0; row < rgba->h; ++row) {
        std::memcpy(&bitmap.pixels[static_cast<std::size_t>(row) * rgba->w * 4],
                    static_cast<char*>(rgba->pixels) + row * rgba->pitch, static_cast<std::size_t>(rgba->w) * 4);
    }
    bitmap.premultiply();
    return bitmap;
}

// A JPEG is decoded straight into four bytes a pixel, an opaque PNG comes from the decoder as three bytes a pixel and
// is widened without the library's conversion, and a transparent PNG is copied and premultiplied. Each gives the
// library's pixels.
TEST(Picture, DecodesEachKindOfFileToTheLibrarysPixelsPremultiplied) {
    const SdlSurface transparent = gradient(SDL_PIXELFORMAT_RGBA32);
    const SdlSurface opaque(SDL_ConvertSurfaceFormat(transparent.get(), SDL_PIXELFORMAT_RGB24, 0), &SDL_FreeSurface);
    const std::tuple<const char*, std::string, std::uint32_t> files[] = {
        {"jpeg", saved(opaque.get(), true), SDL_PIXELFORMAT_RGB24},
        {"opaque png", saved(opaque.get(), false), SDL_PIXELFORMAT_RGB24},
        {"transparent png", saved(transparent.get(), false), SDL_PIXELFORMAT_RGBA32},
    };
    for (const auto& [kind, bytes, format] : files) {
        // Makes sure that each file really comes in the form it stands for; otherwise two entries
        // could test the same way of decoding.
        ASSERT_EQ(loaded(bytes)->format->format, format) << kind;
        const Bitmap expected = convertedByTheLibrary(bytes);
        const Bitmap decoded = Picture::decode(bytes);
        EXPECT_EQ(decoded.width, expected.width) << kind;
        EXPECT_EQ(decoded.height, expected.height) << kind;
        // Compared inside EXPECT_TRUE, so that a mismatch does not print both pixel arrays.
        EXPECT_TRUE(decoded.pixels == expected.pixels) << kind;
    }
}

// The JPEG decoder's own failure, past the header that the picture is measured by, is refused as damage, and the
// next picture decodes as before.
TEST(Picture, AJpegThatItsDecoderRefusesIsDamaged) {
    const SdlSurface opaque(SDL_ConvertSurfaceFormat(gradient(SDL_PIXELFORMAT_RGBA32).get(), SDL_PIXELFORMAT_RGB24, 0),
                            &SDL_FreeSurface);
    const std::string good = saved(opaque.get(), true);
    std::string damaged = good;
    // The marker of a baseline JPEG's frame header. Two bytes of marker and two of length come
    // before the precision, hence the 4 below, and the height and width follow it unharmed, so
    // measuring still works.
    const std::size_t frame = damaged.find("\xff\xc0");
    ASSERT_NE(frame, std::string::npos);
    // The samples' precision, which the decoder takes only as 8 bits.
    damaged[frame + 4] = 9;
    EXPECT_EQ(Picture::measure(damaged).width, 37);
    try {
        Picture::decode(damaged);
        ADD_FAILURE() << "decoded";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("damaged"));
    }
    // A sound file decoded right after the failure shows that the decoder kept nothing of it.
    EXPECT_TRUE(Picture::decode(good).pixels == convertedByTheLibrary(good).pixels);
}

} // namespace
} // namespace skyrowan
