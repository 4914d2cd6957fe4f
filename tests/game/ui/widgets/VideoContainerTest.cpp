/*
 * Checks the film player from its static rules up to the comic that uses it. The rules need no
 * game, whereas the fixtures launch onto the map first, play a film and let time pass. While a
 * film plays, its picture sits in the display's overlay and the game's root is hidden and
 * untouchable; however it ends, the root must come back and the completion must be called once.
 * The tablet fixture repeats this on a wider screen, where the place of the skip button and the
 * bands around the film can be told apart.
 */
#include "game/ui/widgets/VideoContainer.h"
#include "engine/display/Button.h"
#include "engine/display/Display.h"
#include "engine/display/Image.h"
#include "engine/host/Files.h"
#include "engine/media/VideoDecoder.h"
#include "engine/render/Texture.h"
#include "game/map/graphics/EpisodeComix.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/MobileRoot.h"
#include "playtest/driver/TemporaryFolder.h"
#include "support/FileContents.h"
#include "support/Harness.h"

namespace skyrowan {
namespace {

constexpr auto SHIPPED_FILM = "videos/comix2.mp4";

TEST(VideoContainerRules, PathsVersionsAndTheVideosPlace) {
    VideoContainerConfig pattern;
    pattern.path = "videos/{0}.mp4";
    // The address fills the {0} of the pattern; with no pattern it is itself the path.
    EXPECT_EQ(VideoContainer::resolvedPath("3", pattern), "videos/3.mp4");
    EXPECT_EQ(VideoContainer::resolvedPath("3", VideoContainerConfig()), "3");

    // Parts are compared as numbers, so 10.0 passes 9.9, which a comparison of text would refuse.
    // 4.4 passes 4.4.2 although its third part is absent, a device version of "n/a" passes, and an
    // empty requirement holds nothing back; yet 4.x fails against 4.1.
    for (const auto& [device, required, plays] : {std::tuple{"5.0.2", "5.1", false},
                                                  {"6", "5.1", true},
                                                  {"n/a", "5.1", true},
                                                  {"4.4", "4.4.2", true},
                                                  {"10.0", "9.9", true},
                                                  {"4.x", "4.1", false},
                                                  {"4.1", "", true}}) {
        EXPECT_EQ(VideoContainer::meetsVersion(device, required), plays) << device << " against " << required;
    }
    // The stage's size comes first, then the film's. The smaller ratio, 720 / 1280 = 0.5625, sets
    // the scale: 720 * 0.5625 = 405 high, and (1280 - 405) / 2 = 437.5 above it.
    const Rectangle wide = VideoContainer::videoBounds(720, 1280, 1280, 720);
    EXPECT_DOUBLE_EQ(wide.width, 720);
    EXPECT_DOUBLE_EQ(wide.height, 405);
    EXPECT_DOUBLE_EQ(wide.y + wide.height / 2, 640);
    EXPECT_DOUBLE_EQ(wide.y, 437.5);
}

/// The game on its map, with the shipped film in its package.
class VideoContainerTest : public HarnessTest {
protected:
    // Members are initialised before this body runs, so the container is made before the game is
    // launched.
    VideoContainerTest() : HarnessTest({.boot = Boot::Nothing}) {
        launchAtLevel(3);
        wait(1);
    }

    /// Plays with the settings given and counts the calls of the completion.
    void play(const std::string& url, Value settings = Value::map()) {
        video->play(url, callback([this] { ++completions; }), settings);
    }

    // With the address "2" this pattern gives the path of SHIPPED_FILM.
    static Value shipped() { return Value::map({{"path", "videos/comix{0}.mp4"}}); }
    static DisplayObject& gameRoot() { return *Display::current()->root(); }

    Ref<VideoContainer> video = make<VideoContainer>();
    int completions = 0;
};

TEST_F(VideoContainerTest, TheShippedFilmDecodesWithItsSound) {
    VideoDecoder decoder(host().files().resolve(SHIPPED_FILM));
    EXPECT_EQ(decoder.info().width, 360);
    EXPECT_EQ(decoder.info().height, 640);
    EXPECT_NEAR(decoder.info().frameRate, 24, 0.01);
    EXPECT_TRUE(decoder.info().hasSound);

    int frames = 0;
    // Below zero, so that a first picture at 0 s still passes the strictly rising check.
    double last = -1;
    std::set<std::uint32_t> colours;
    while (const auto frame = decoder.nextFrame()) {
        EXPECT_GT(frame->seconds, last);
        last = frame->seconds;
        // Picture 120, counted from zero, falls at 120 / 24 = 5 s. Its middle column is sampled
        // every 20 rows, and the mask drops the low four bits of each channel so that slight
        // differences in shade seldom count as new colours.
        if (frames++ == 120) {
            for (int y = 0; y < frame->picture.height; y += 20) {
                colours.insert(frame->picture.argbAt(frame->picture.width / 2, y) & 0xf0f0f0);
            }
        }
    }
    // 8.4 * 24 is 201.6, so 201 to 203 pictures pass.
    EXPECT_NEAR(frames, 8.4 * 24, 1.5) << "8.4 s at 24 pictures a second";
    EXPECT_NEAR(last, 8.4, 0.1);
    EXPECT_GT(colours.size(), 4U) << "five seconds in, the three panels are drawn over the background";
    const std::string wav = decoder.soundAsWav();
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_GT(wav.size(), 44100U * 4 * 4) << "several seconds of the tune";
}

TEST_F(VideoContainerTest, AFilmHidesTheGameUntilATapSkipsIt) {
    play("2", shipped());
    wait(0.5);
    // Asserted rather than expected, since the skip button is dereferenced further down.
    ASSERT_TRUE(video->isPlaying());
    EXPECT_FALSE(gameRoot().visible());
    EXPECT_FALSE(gameRoot().touchable());
    const auto picture = Search(Display::current()->overlay().get()).named("video");
    ASSERT_TRUE(picture);
    EXPECT_EQ(as<Image>(picture)->texture()->width(), 360);

    const double shorter = std::min(DisplayManager::stageWidth(), DisplayManager::stageHeight());
    Button& skip = *video->skipButton();
    EXPECT_NEAR(skip.height(), 0.15 * shorter, 0.01);
    // The gap to the stage's right and bottom edges is a quarter of the button's shorter side.
    const double inset = std::min(skip.width(), skip.height()) * 0.25;
    EXPECT_NEAR(skip.x() + skip.width() + inset, DisplayManager::stageWidth(), 0.01);
    EXPECT_NEAR(skip.y() + skip.height() + inset, DisplayManager::stageHeight(), 0.01);

    // Both plays share one counter, so a completion from this second call would show as 2. The tap
    // lands far from the button, in the opposite corner, and skips through the stage itself.
    play("2", shipped());
    tap(Point{20, 20});
    wait(0.2);
    EXPECT_EQ(completions, 1) << "the second play was ignored";
    EXPECT_FALSE(video->isPlaying());
    EXPECT_TRUE(gameRoot().visible());
    EXPECT_TRUE(gameRoot().touchable());
    // Stopping a film that is already over must not call the completion again.
    video->stop();
    EXPECT_EQ(completions, 1);
}

TEST_F(VideoContainerTest, AFilmEndsByItself) {
    play("2", Value::map({{"path", "videos/comix{0}.mp4"}, {"skipByStage", false}, {"buttonEnable", false}}));
    wait(0.5);
    tap(Point{20, 20});
    wait(0.5);
    EXPECT_TRUE(video->isPlaying()) << "neither a tap nor a button skips it";
    EXPECT_FALSE(video->skipButton());
    // With the waits before it this makes 9 s, past the film's 8.4.
    wait(8);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(gameRoot().visible());
}

TEST_F(VideoContainerTest, AMissingBrokenOrRefusedFilmCompletesAtOnce) {
    TemporaryFolder folder;
    putContents(folder.path() / "broken.mp4", "not a film at all");
    // The first address has no file, the second has one that cannot be decoded, and the third
    // names the shipped film but asks for a version too high. Half a second is too short for a
    // film to play out, so the completion must come from the refusal.
    for (const auto& [url, settings] :
         {std::pair{std::string("9"), shipped()},
          {(folder.path() / "broken.mp4").string(), Value::map()},
          {"2", Value::map({{"path", "videos/comix{0}.mp4"}, {"requiredAndroidVersion", "99"}})}}) {
        completions = 0;
        play(url, settings);
        wait(0.5);
        EXPECT_EQ(completions, 1) << url;
        EXPECT_FALSE(video->isPlaying());
        EXPECT_TRUE(gameRoot().visible());
    }
    play("");
    wait(0.5);
    // The 1 is left over from the loop's last pass; a call for the empty address would make it 2.
    EXPECT_EQ(completions, 1) << "an empty address is ignored without a call";
}

TEST_F(VideoContainerTest, TheSecondComicIsTheFilm) {
    const auto comic = make<EpisodeComix>();
    MobileRoot::instance().addChild(comic);
    bool isOver = false;
    comic->init(2, callback([&] { isOver = true; }));
    wait(1);
    EXPECT_TRUE(EpisodeComix::isOnScene());
    // The hidden root shows that the comic plays through the film player, and the tap then ends
    // both.
    EXPECT_FALSE(gameRoot().visible());
    tap(Point{30, 30});
    wait(0.5);
    EXPECT_TRUE(isOver);
    EXPECT_FALSE(EpisodeComix::isOnScene());
    EXPECT_TRUE(gameRoot().visible());
}

/// A tablet's screen, wider than the film, so that the film leaves bands at its sides.
class VideoOnATabletTest : public HarnessTest {
protected:
    // At 768 by 1024 a film of 360 by 640 fills the height and is 576 wide, which leaves 96 at
    // either side.
    VideoOnATabletTest() : HarnessTest({.boot = Boot::Nothing, .host = {.width = 768, .height = 1024}}) {
        launchAtLevel(3);
        wait(1);
    }
};

TEST_F(VideoOnATabletTest, TheSkipButtonSitsInTheCornerOfTheFilmOrOfTheScreen) {
    const double width = DisplayManager::stageWidth();
    const double height = DisplayManager::stageHeight();
    const Rectangle film = VideoContainer::videoBounds(width, height, 360, 640);
    // Without a band the two corners would coincide, and the test could not tell the settings
    // apart.
    ASSERT_LT(film.right(), width - 1) << "the film leaves a band";
    for (const bool isBound : {false, true}) {
        const auto video = make<VideoContainer>();
        video->play("2", {}, Value::map({{"path", "videos/comix{0}.mp4"}, {"bindButtonToVideo", isBound}}));
        wait(0.5);
        ASSERT_TRUE(video->isPlaying());
        const Button& skip = *video->skipButton();
        const double inset = std::min(skip.width(), skip.height()) * 0.25;
        EXPECT_NEAR(skip.x() + skip.width() + inset, isBound ? film.right() : width, 0.01) << isBound;
        EXPECT_NEAR(skip.y() + skip.height() + inset, isBound ? film.bottom() : height, 0.01) << isBound;
        // The overlay is shared by both passes, so this film ends before the next container plays.
        video->stop();
    }
}

TEST_F(VideoOnATabletTest, TheGamesPictureShowsAroundTheFilmAndNotAtAllWithoutGpuStageVisible) {
    const double width = DisplayManager::stageWidth();
    const double height = DisplayManager::stageHeight();
    const Rectangle film = VideoContainer::videoBounds(width, height, 360, 640);
    for (const bool isStageVisible : {true, false}) {
        const auto video = make<VideoContainer>();
        video->play("2", {}, Value::map({{"path", "videos/comix{0}.mp4"}, {"gpuStageVisible", isStageVisible}}));
        wait(0.5);
        ASSERT_TRUE(video->isPlaying());
        // What the overlay draws besides the film and its skip button: the bands of the game's picture.
        const auto bands = Search(Display::current()->overlay().get()).all<Image>([&](const Image& image) {
            // Excluding by containment leaves out the button and the images inside it, whatever
            // their names.
            return image.name() != "video" && !video->skipButton()->contains(&image);
        });
        double area = 0;
        for (const Ref<Image>& band : bands) {
            // Taken in the parent's space, which has to match the stage's for the comparison with
            // the film's rectangle.
            const Rectangle bounds = band->getBounds(band->parent());
            EXPECT_FALSE(bounds.intersects(film)) << "the film's rectangle is left open";
            area += bounds.width * bounds.height;
        }
        // On a stage of 768 by 1024 this is 786432 - 589824 = 196608. Bands that stay clear of the
        // film and add up to it fill the surroundings; with the setting off, the sum stays 0.
        const double around = width * height - film.width * film.height;
        EXPECT_NEAR(area, isStageVisible ? around : 0, 1) << "gpuStageVisible " << isStageVisible;
        video->stop();
    }
}

} // namespace
} // namespace skyrowan
