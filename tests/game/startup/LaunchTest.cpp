/*
 * Starts the whole game in a harness and checks the way to the first screen, along with what
 * minimising, a lost graphics context, a refusing server and a slow expansion file do to it. Tests
 * drive time themselves through waitUntil(), wait() and step(), and most judge the start by
 * isFirstScreenUp(). The expansion file tests install a store that does nothing until it is told
 * to, so each stage of access, download and mount can be held and examined. Some tests build a
 * harness in their own body because they need other settings, a second game or a game that ends
 * early.
 */
#include "engine/audio/MusicPlayer.h"
#include "engine/display/text/TextField.h"
#include "engine/host/Host.h"
#include "engine/host/Http.h"
#include "engine/services/ExpansionFiles.h"
#include "engine/services/Services.h"
#include "engine/time/Activity.h"
#include "engine/time/Transitions.h"
#include "foundation/Log.h"
#include "game/app/preloader/Preloader.h"
#include "game/board/TurnState.h"
#include "game/field/match/FieldMobile.h"
#include "game/session/Context.h"
#include "game/shell/AndroidExpansionFilesUtil.h"
#include "game/shell/MobileRoot.h"
#include "game/ui/dialogs/Dialogs.h"
#include "support/Harness.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

#include <httplib.h>

#include <set>
#include <thread>

namespace skyrowan {
namespace {

// All three conditions are needed: the splash is gone, the root is ready, and the dialogs accept
// input. Any one of them alone can hold while the start is still going on.
bool isFirstScreenUp() {
    return Preloader::isRemoved() && MobileRoot::isReady() && !context().get<Dialogs>().isLocked();
}

TEST(LaunchTest, TheSplashCountsUpToTheFirstScreen) {
    Harness game({.boot = Boot::Game});
    std::vector<int> percents;
    // The condition doubles as a probe. Each time it is asked it notes the percentage on the
    // splash, and once the splash is gone the lookup gives null and nothing is noted.
    EXPECT_TRUE(game.waitUntil([&] {
        if (const auto* field = as<TextField>(game.find("progressTF"))) {
            // Cuts the text at its first digit and lets stoi stop at the first character that is
            // not one, so "LOADING 42%" gives 42. The text must hold a digit, because substr()
            // throws when none is found.
            percents.push_back(std::stoi(field->text().substr(field->text().find_first_of("0123456789"))));
        }
        return isFirstScreenUp();
    }));
    ASSERT_FALSE(percents.empty());
    // Equal neighbours count as sorted, so the same percentage may be seen many times but never a
    // smaller one after a larger.
    EXPECT_TRUE(std::ranges::is_sorted(percents));
    EXPECT_EQ(percents.front(), 0);
    EXPECT_EQ(percents.back(), 100);
}

TEST(LaunchTest, TheSplashSpeaksTheDevicesLanguageOrEnglishOnOneLine) {
    const std::pair<const char*, const char*> cases[] = {{"en", "LOADING"},     {"de", "LADEN"},
                                                         {"es", "CARGANDO"},    {"fr", "CHARGEMENT"},
                                                         {"it", "CARICAMENTO"}, {"pt", "LOADING"}};
    for (const auto& [language, loading] : cases) {
        const Value shown = Harness::runApart({.boot = Boot::Game, .host = {.language = language}}, [](Harness& game) {
            game.waitUntil([&] { return game.find("progressTF") != nullptr; });
            auto* progress = as<TextField>(game.find("progressTF"));
            const std::string word = progress->text().substr(0, progress->text().find_first_of("0123456789"));
            // The line check uses the longest count, since a word that fits beside "0%" could
            // still wrap beside "100%".
            progress->setText(word + "100%");
            return Value::map({{"word", word}, {"lines", progress->numLines()}});
        });
        // The word was cut just before the first digit, so it still ends in the space that is
        // added here. Portuguese has no word of its own and shows the English one.
        EXPECT_EQ(shown["word"], std::string(loading) + " ") << language;
        EXPECT_EQ(shown["lines"], 1) << language;
    }
}

TEST(LaunchTest, TheFurtherEasingsAreKnownFromTheStart) {
    const Harness game({.boot = Boot::Game});
    // The fourth power of 0.5 is 0.0625.
    EXPECT_DOUBLE_EQ(Transitions::getTransition("easeInQuart")(0.5), 0.0625);
    // A joined name gives each easing half of the time and half of the way. At 0.25 the first is
    // half done, so it yields 0.0625, which is halved to 0.03125.
    EXPECT_DOUBLE_EQ(Transitions::getTransition("easeInQuart+linear")(0.25), 0.03125);
}

TEST(LaunchTest, BeingMinimisedAtAnyStepOnlyDelaysTheFirstScreen) {
    Harness game({.boot = Boot::Game});
    // No other time is given to the game, so it has to come up through these interruptions alone.
    // The limit of 200 turns a start that hangs into a failed check instead of an endless loop.
    for (int round = 0; round < 200 && !isFirstScreenUp(); ++round) {
        game.minimise();
        game.restore();
    }
    EXPECT_TRUE(isFirstScreenUp());
    EXPECT_EQ(MobileRoot::currentStateID(), "game");
}

TEST(LaunchTest, LeavingAndReturningKeepsTheDeviceAwakeOnlyWhileShownAndTellsTheServices) {
    Harness game({.boot = Boot::Game});
    game.await("the first screen", [] { return isFirstScreenUp(); });
    // Declared before the observer, which writes to it and is therefore destroyed first.
    std::string logged;
    const Log::Observer observer([&logged](std::string_view line, auto, auto) { (logged += line) += "\n"; });

    game.minimise();
    EXPECT_FALSE(Host::instance().keepAwake());
    EXPECT_THAT(logged, testing::HasSubstr("SessionInfoManager - onAppDeactivated"));
    game.restore();
    game.wait(1);
    EXPECT_TRUE(Host::instance().keepAwake());
    EXPECT_THAT(logged, testing::HasSubstr("SessionInfoManager - onAppActivated"));
}

TEST(LaunchTest, TheMusicIsSilentWhileMinimisedAndThenBeginsAgain) {
    Harness game({.boot = Boot::Nothing});
    game.launchIntoLevel(3);
    game.wait(3);
    const MusicPlayer& music = game.host().music();
    ASSERT_TRUE(music.isPlaying());
    const std::string track = music.path();

    game.minimise();
    game.wait(2);
    EXPECT_FALSE(music.isPlaying());
    game.restore();
    game.wait(1);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(music.path(), track);
    // About a second has passed since the return, so a position under 1.5 shows a track that began
    // anew and did not go on from where it stood.
    EXPECT_LT(music.position(), 1.5);
}

/// Swaps the first two neighbours in a row that may be swapped; answers whether the swap is under way.
bool swapSome(FieldMobile& field) {
    for (const GridPoint cell : field.balls.points()) {
        const GridPoint beside{cell.x + 1, cell.y};
        // The bound is tested before the neighbour is read, because in the last column it lies
        // outside the field. Empty cells are passed over, and swapBalls() itself tells whether the
        // pair may be swapped.
        if (beside.x < field.balls.size() && field.balls[cell] && field.balls[beside] &&
            field.swapBalls(field.balls[cell], field.balls[beside])) {
            return TurnState::ofLevel().activeBallsCount() > 0;
        }
    }
    return false;
}

TEST(LaunchTest, AGameAfterAnotherInTheSameProcessStartsAfreshAndPlaysItsLevel) {
    // Declared outside the block so that the first field outlives its game. While it is held, the
    // second field cannot get the same address, which makes the comparison below meaningful.
    Ref<FieldMobile> left;
    {
        Harness first({.boot = Boot::Nothing});
        first.launchIntoLevel(3);
        ASSERT_TRUE(first.awaitTurn());
        // Left in the middle of its level, with a swap under way on its clock.
        left = context().level().field;
        ASSERT_TRUE(swapSome(*left));
    }
    Harness second({.boot = Boot::Nothing});
    second.launchIntoLevel(3);
    ASSERT_TRUE(second.awaitTurn());
    const Ref<FieldMobile> field = context().level().field;
    EXPECT_NE(field, left);
    ASSERT_TRUE(swapSome(*field));
    EXPECT_TRUE(second.awaitTurn()) << "the swap, and whatever it made, played out";
}

TEST(LaunchTest, ALevelLooksTheSameAfterALostContext) {
    Harness game({.boot = Boot::Nothing, .render = true});
    game.launchIntoLevel(3);
    game.wait(7);
    const Bitmap before = game.picture();
    game.display().loseContext();
    game.step(2);
    const Bitmap after = game.picture();

    // The heroine and the sparkles have moved on a little.
    std::size_t changed = 0;
    // Compares the stored values one by one and ignores differences up to 32. Fewer than one in a
    // hundred may differ more, so of 1,000,000 values at most 9,999. Both pictures must have the
    // same size.
    for (std::size_t index = 0; index < before.pixels.size(); ++index) {
        changed += std::abs(before.pixels[index] - after.pixels[index]) > 32 ? 1 : 0;
    }
    EXPECT_LT(changed, before.pixels.size() / 100);
#if __has_feature(address_sanitizer)
    // After a lost context, the checker that runs at exit can crash while the GL driver's threads stop; check here,
    // with the game and the driver still up, which also stands for the exit's check.
    __lsan_do_leak_check();
#endif
}

TEST(LaunchTest, GoesOnWithTheSaveWhenTheServerRefusesToSynchronise) {
    httplib::Server server;
    // The pattern matches any path, and the refusal is in the body of an otherwise successful HTTP
    // reply.
    server.Post(".*", [](const httplib::Request&, httplib::Response& response) {
        response.body = R"({"success": false, "error": "Closed today"})";
    });
    // Each connection carries one request, so no idle connection keeps the server busy when it is
    // stopped.
    server.set_keep_alive_max_count(1);
    // Binding comes before listening because the port is picked here and the game needs it in its
    // address.
    const std::string address = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
    const std::jthread listener([&] { server.listen_after_bind(); });
    while (!server.is_running()) {
        std::this_thread::yield();
    }

    Harness game({.boot = Boot::Game, .host = {.serverUrl = address}});
    EXPECT_TRUE(game.waitUntil(&isFirstScreenUp));
    EXPECT_GT(game.host().http().requestCount(), 0);
    // Must come before the end of the test: the listening thread blocks until the server stops,
    // and its destructor joins it.
    server.stop();
}

/// A store that has to ask for storage access and to download the file, and does each when the test says so.
class SlowStore : public ExpansionFiles {
public:
    bool isSupported() const override { return true; }
    std::string version() const override { return "slow"; }
    void setup() override {}
    std::string authorisationStatus() const override { return _status; }
    // Does nothing, so the status stays undetermined until the test calls answerAccess().
    void requestAuthorisation() override {}
    void addFile(const ExpansionFile&) override {}
    bool isDelivered() const override { return _isDelivered; }
    void download() override {}
    // Accepts the request without reporting a mount. The test sends that event itself and can so
    // hold the game between the two.
    bool mount(const ExpansionFile&) override { return true; }
    std::string mountedPath(const ExpansionFile& file) const override { return createLocal()->mountedPath(file); }
    std::string folder() const override { return {}; }
    void unzip(const std::string&, const std::string&, Callback<bool>) override {}

    void answerAccess(const std::string& status) {
        // The state changes before the event goes out, so a listener that asks for the status sees
        // the new one. finishDownload() keeps the same order.
        _status = status;
        dispatch(AUTHORISATION_CHANGED, status);
    }

    void finishDownload() {
        _isDelivered = true;
        dispatch(DOWNLOAD_COMPLETE);
    }

private:
    std::string _status = "not_determined";
    bool _isDelivered = false;
};

class ExpansionFileTest : public HarnessTest {
protected:
    ExpansionFileTest() : HarnessTest({.boot = Boot::Nothing}) {
        // The store has to be installed before launch(), so that the start finds it. It is
        // declared further down, but members are initialised before this body runs.
        Services::install<ExpansionFiles>(store);
        launch();
        wait(1);
    }

    Ref<SlowStore> store = make<SlowStore>();
};

TEST_F(ExpansionFileTest, TheGameWaitsForTheDownloadAndTheMount) {
    store->answerAccess("authorised");
    store->dispatch(ExpansionFiles::DOWNLOAD_PROGRESS, Value::box(ExpansionProgress{50, 200, "50 of 200"}));
    EXPECT_EQ(as<TextField>(find("progressTF"))->text(), "50 of 200");
    store->finishDownload();
    // The download is complete but no mount has been reported, so a further second must not bring
    // up the first screen, and the file has no path yet.
    EXPECT_FALSE(waitUntil(&isFirstScreenUp, 1));
    EXPECT_EQ(AndroidExpansionFilesUtil::getExpansionFilePath(), "");

    store->dispatch(ExpansionFiles::MOUNT_STATE_CHANGED, ExpansionFiles::MOUNTED);
    EXPECT_TRUE(waitUntil(&isFirstScreenUp));
}

TEST_F(ExpansionFileTest, RefusedAccessIsShownAndTheGameDoesNotStart) {
    // Capturing begins before the refusal, because the message is written while the game handles
    // it.
    testing::internal::CaptureStderr();
    store->answerAccess("denied");
    EXPECT_FALSE(waitUntil(&isFirstScreenUp, 1));
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_THAT(find<TextField>()->text(), testing::HasSubstr("expansion file"));
    EXPECT_THAT(told, testing::HasSubstr(find<TextField>()->text()));
    EXPECT_EQ(faults().take().size(), 1U);
}

TEST_F(ExpansionFileTest, TheSplashOffersItsLoginChoiceUntilItIsHidden) {
    ASSERT_TRUE(waitUntil([this] { return find("progressTF") != nullptr; }));
    const auto isShown = [this](std::string_view name) { return find(name) && find(name)->visible(); };
    EXPECT_FALSE(isShown("buttonPlay"));
    std::vector<std::string> choices;
    Preloader::showLogin(callback([&](const std::string& choice) { choices.push_back(choice); }));
    EXPECT_TRUE(isShown("buttonPlay") && isShown("buttonConnect"));
    EXPECT_FALSE(isShown("progressTF"));

    // Both taps reach the same callback, so a choice does not close the offer by itself. It stays
    // until hideLogin().
    tap("buttonConnect");
    tap("buttonPlay");
    EXPECT_EQ(choices, (std::vector<std::string>{"fb", "local"}));

    Preloader::hideLogin();
    EXPECT_FALSE(isShown("buttonPlay") || isShown("buttonConnect") || isShown("progressTF"));
}

TEST(ExpansionFileVersionTest, TakesThreeNumbersOfTheApplicationsVersion) {
    // The numbers weigh a million, a thousand and one, so "1.12.3" gives 1000000 + 12000 + 3 =
    // 1012003. A fourth number is ignored, and a part that is missing or not a number counts as
    // zero.
    for (const auto& [version, number] :
         {std::pair{"2", 2000000}, {"1.12.3", 1012003}, {"1.2.3.4", 1002003}, {"1.x.3", 1000003}, {"", 0}}) {
        EXPECT_EQ(AndroidExpansionFilesUtil::getFileVersion(version), number) << version;
    }
}

} // namespace
} // namespace skyrowan
