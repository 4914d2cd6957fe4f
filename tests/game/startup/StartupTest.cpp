/*
 * Starts whole games through the test harness and checks what shows from outside: the screen
 * reached, the player's model, the server clock, the back key, state switches, signing in, the
 * language and the text of a failed start. Tests on the shared fixture begin with a booted game
 * whose preloader has gone. Tests that need another boot, device language or package start a
 * harness of their own, either through Harness::runApart, which hands its findings back as a
 * Value, or over a temporary copy of the package. Such a copy has to be changed before the game is
 * launched from it.
 */
#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/display/text/TextField.h"
#include "engine/host/Files.h"
#include "engine/host/Http.h"
#include "foundation/config/MainConfig.h"
#include "foundation/config/PriceGuard.h"
#include "game/app/preloader/Preloader.h"
#include "game/player/AppUserModel.h"
#include "game/session/Context.h"
#include "game/shell/BackButtonUtil.h"
#include "game/shell/DeviceHelper.h"
#include "game/shell/Frame.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/SettingsConfig.h"
#include "game/shell/UserModel.h"
#include "game/shell/assets/AssetsDescriptor.h"
#include "game/shell/states/EmptyState.h"
#include "game/ui/dialogs/AlertMobile.h"
#include "game/ui/dialogs/Dialogs.h"
#include "playtest/driver/TemporaryFolder.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

#include <fstream>

namespace skyrowan {
namespace {

namespace fs = std::filesystem;

class StartupTest : public HarnessTest {
protected:
    // A time-out here counts as a failure but does not stop the test body, since Google Test's
    // fatal ASSERT macros cannot be used in a constructor.
    explicit StartupTest(DriverOptions options = {.boot = Boot::Game}) : HarnessTest(std::move(options)) {
        EXPECT_TRUE(waitUntil(&Preloader::isRemoved));
    }
};

TEST_F(StartupTest, ANewPlayerStartsInLevelOneAndNothingLeavesTheMachine) {
    EXPECT_TRUE(MobileRoot::isReady());
    EXPECT_EQ(MobileRoot::currentStateID(), "game");
    EXPECT_EQ(Main::userModel()->level(), 1);
    EXPECT_EQ(Main::userModel()->balance(), 0);
    // The body has driven nothing itself, so a request counted here would come from starting up.
    EXPECT_EQ(host().http().requestCount(), 0);
}

TEST_F(StartupTest, AReplyIsAppliedOnlyWhenItSucceededAndOnlyInWhatItHolds) {
    const int lives = Main::userModel()->lives();
    // The number 1 is not the boolean true, so this reply must be dropped whole and its group 2
    // must not show afterwards.
    Main::updateUser(Json::parse(R"({"success": 1, "user": {"ug": 2}})"));
    EXPECT_EQ(Main::userModel()->userGroup(), "");
    // This reply succeeded, so what it holds is applied: the numeric group 3 reads back as the
    // text "3", and music 2 turns Music() off. A null, such as soft, and a missing entry, such as
    // the lives, must leave the model as it was.
    Main::updateUser(
        Json::parse(R"({"success": true, "game": {"currency": 70, "soft": null, "music": 2}, "user": {"ug": 3}})"));
    // The balances shown are the save's, which a server's answer has reached before it comes here.
    EXPECT_EQ(Main::userModel()->balance(), 0);
    EXPECT_EQ(Main::userModel()->lives(), lives);
    EXPECT_EQ(Main::userModel()->userGroup(), "3");
    EXPECT_FALSE(SettingsConfig::Music());
}

TEST_F(StartupTest, TheServerClockKeepsUpWithALateTick) {
    const double before = Main::serverTime();
    // The host's clock jumps by 30,000 milliseconds while serverTime() counts seconds, so a
    // difference of 30 is expected. The tolerance of 1 leaves room for where the ticks fall, but
    // not for a clock that adds one ordinary tick after a long gap.
    host().skipTime(30'000);
    EXPECT_NEAR(Main::serverTime() - before, 30, 1);
}

TEST_F(StartupTest, TheBackKeyReachesOnlyTheTopCallback) {
    std::string heard;
    const Callback<> lower = callback([&] { heard += "lower "; });
    const Callback<> upper = callback([&] { heard += "upper "; });
    // The lower handler is added a second time on purpose. The first press must still reach upper,
    // so adding a handler again neither moves it to the top nor stacks it twice; once upper is
    // removed, the second press reaches lower.
    for (const auto& handler : {lower, upper, lower}) {
        BackButtonUtil::addCallback(handler);
    }
    pressBack();
    BackButtonUtil::removeCallback(upper);
    pressBack();
    EXPECT_EQ(heard, "upper lower ");
}

TEST_F(StartupTest, MinimisingStopsTheDisplayAndALostContextIsCoveredUntilTheTexturesReturn) {
    minimise();
    EXPECT_FALSE(display().isStarted());
    restore();
    EXPECT_TRUE(display().isStarted());
    // The cover is the single child of the overlay. It has to be there as soon as the context is
    // lost and gone two steps later.
    display().loseContext();
    EXPECT_EQ(display().overlay()->numChildren(), 1);
    step(2);
    EXPECT_EQ(display().overlay()->numChildren(), 0);
}

TEST_F(StartupTest, ASwitchIsRefusedDuringASwitchButNotFromItsLastEvent) {
    const auto machine = make<StateMachine>();
    machine->setCanvas(&root());
    for (const char* id : {"a", "b", "c"}) {
        machine->addState(make<EmptyState>(id));
    }
    // The dialogs must be unlocked before the refused start; otherwise the check after it could
    // not tell a lock left behind by that start from an older one.
    ASSERT_TRUE(waitUntil([] { return !context().get<Dialogs>().isLocked(); }));
    EXPECT_THROW(machine->startState("nowhere"), Error);
    EXPECT_FALSE(context().get<Dialogs>().isLocked());

    // With the display stopped, the switch to "a" is still under way when "b" is asked for, so "b"
    // is refused. After the restore "a" starts, and its last event starts "c" from this listener.
    // The previous state is therefore "a"; had "b" been accepted, it would not be.
    machine->addEventListener(StateMachine::STATE_STARTED, callback([&] { machine->startState("c"); }));
    minimise();
    machine->startState("a");
    machine->startState("b");
    restore();
    wait(1);
    EXPECT_EQ(machine->prevStateId(), "a");
    EXPECT_EQ(machine->currentState()->stateID(), "c");
}

/// A screen that adds an atlas of its own to those that its start is given, as the map does for its episodes.
class StateWithOwnAtlas : public EmptyState {
public:
    // Adds to the descriptor that EmptyState holds, in place, so the addition is still there at
    // the next call. The count keeps repeated calls from adding the atlas twice, and without a
    // descriptor null is passed on.
    AssetsDescriptor* necessaryAssets() override {
        AssetsDescriptor* assets = EmptyState::necessaryAssets();
        if (assets && std::ranges::count(assets->additionalAtlases, OWN) == 0) {
            assets->additionalAtlases.push_back(OWN);
        }
        return assets;
    }
    static constexpr auto OWN = "mapScenery";
};

// The machine gave a start's atlases to the screen after the screen had added its own, and so dropped the map's.
TEST_F(StartupTest, AStartsAtlasesAndTheScreensOwnAreLoadedTogether) {
    const auto machine = make<StateMachine>();
    machine->setCanvas(&root());
    const auto state = make<StateWithOwnAtlas>("own");
    // The override adds nothing where there is no descriptor, so the screen is given one before it
    // starts.
    state->setNecessaryAssets(make<AssetsDescriptor>());
    machine->addState(state);
    machine->startState("own", {}, {.atlases = {"mapMarkers"}});
    wait(1);
    // The qualified call goes past the override, so the check cannot itself add the atlas it looks
    // for. The matcher ignores order but fails on a duplicate.
    EXPECT_THAT(state->EmptyState::necessaryAssets()->additionalAtlases,
                testing::UnorderedElementsAre("mapMarkers", StateWithOwnAtlas::OWN));
}

TEST(LaterLoginTest, WithoutASocialNetworkSaysSoStaysWithTheDeviceAndFreesTheScreen) {
    // On the map, and in the first game.
    for (const int levelId : {5, 1}) {
        const Value outcome = Harness::runApart({.boot = Boot::Nothing}, [levelId](Harness& game) {
            game.launchAtLevel(levelId);
            const std::string screen = MobileRoot::currentStateID();
            Value answers = Value::list();
            Main::loginSocial(callback([&](bool isDone) { answers.editItems().push_back(isDone); }));
            // The results of both waits are left unread because a time-out shows in the outcome:
            // as an empty list of answers, as locked being true, or as an empty text when no alert
            // was found.
            game.waitUntil([&] { return answers.size() > 0 && !context().get<Dialogs>().isLocked(); });
            game.waitUntil([&] { return game.find(AlertMobile::DESCRIPTION_TF_NAME) != nullptr; });
            const auto* alert = as<TextField>(game.find(AlertMobile::DESCRIPTION_TF_NAME));
            return Value::map({{"answers", answers},
                               {"locked", context().get<Dialogs>().isLocked()},
                               {"sameScreen", MobileRoot::currentStateID() == screen},
                               {"isDevice", Frame::userModel()->ExternalID == DeviceHelper::deviceUniqueID()},
                               {"social", SettingsConfig::social()},
                               {"said", alert ? alert->text() : ""}});
        });
        // Comparing the written text checks all six findings at once, the order of the keys
        // included. The list [false] also means that the callback was called exactly once by then.
        EXPECT_EQ(Json::write(outcome), R"({"answers":[false],"locked":false,"sameScreen":true,"isDevice":true,)"
                                        R"("social":"local","said":"There is no social network to log in to here. )"
                                        R"(Your progress stays on this device."})")
            << levelId;
    }
}

TEST(StartupLanguageTest, FollowsTheDeviceWhereItCan) {
    // A device set to "fr" gets "fr", while one set to "pt" gets "en".
    for (const auto& [device, chosen] : {std::pair{"fr", "fr"}, std::pair{"pt", "en"}}) {
        const Value language = Harness::runApart({.boot = Boot::Game, .host = {.language = device}}, [](Harness& game) {
            game.waitUntil(&Preloader::isRemoved);
            return MainConfig::language();
        });
        EXPECT_EQ(language, chosen);
    }
}

constexpr auto BAKED_DIGESTS = "configs/android/priceDigests.json";

/// What the player is shown when the game starts from a package in which one JSON file was edited. A forger also
/// writes the digests of what he edited beside it.
std::string failureWithEdited(const fs::path& file, void (*edit)(const Value&), bool forgesDigests = false) {
    // These options serve only to find the real package folder. The game runs from the copy, so
    // the edits never reach the original.
    HostOptions real;
    real.completeFromSystem();
    const TemporaryFolder package;
    fs::copy(real.packageFolder, package.path(), fs::copy_options::recursive);
    // Nothing is booted yet, so that the file can be read through this game's own host and
    // rewritten before launch() reads the package.
    Harness game({.boot = Boot::Nothing, .host = {.packageFolder = package.path()}});
    const Value content = Json::parse(game.host().files().read(file).value());
    // A const Value still lets its contents be changed, so the edit shows in content although
    // nothing is returned.
    edit(content);
    const std::string text = Json::write(content);
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // the launch.
    std::ofstream(package.path() / file) << text;
    if (forgesDigests) {
        const Value digests = Json::parse(game.host().files().read(BAKED_DIGESTS).value());
        // Keys for which the edited text yields no digest keep the one they had. Only keys already
        // present are set, so none is added during the loop.
        for (const auto& [key, digest] : digests.members()) {
            digests.set(key, PriceGuard::sectionDigest(text, key).value_or(digest.toString()));
        }
        std::ofstream(package.path() / BAKED_DIGESTS) << Json::write(digests);
    }

    // The capture has to begin before the launch, as the message is written during it, and it is
    // ended before the checks so that their own output is not swallowed.
    testing::internal::CaptureStderr();
    game.launch();
    game.wait(2);
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(Preloader::isRemoved());
    EXPECT_EQ(game.faults().take().size(), 1U);
    const std::string shown = game.find<TextField>()->text();
    EXPECT_THAT(told, testing::HasSubstr(shown)) << "the text is also told on standard error";
    return shown;
}

TEST(StartupFailureTest, AMissingConfigurationKeyIsShown) {
    EXPECT_EQ(failureWithEdited("configs/android/projectConfig.json",
                                [](const Value& config) { config["configs"].erase("tutorialConfig"); }),
              "Invalid projectConfig.json! Path of tutorialConfig.json missing.");
}

// Adds a key and leaves the existing entries alone, so the digest has to cover the whole section
// and not just known prices.
void addBargain(const Value& config) {
    config["platform_settings"].set("bargain", 1);
}

/// The player reads which file it is and what mends it; the section whose digest failed goes to the log.
TEST(StartupFailureTest, AnEditedPriceSectionIsShown) {
    EXPECT_EQ(failureWithEdited("configs/android/gameConfigs/platformMobileConfig.json", &addBargain),
              "The game cannot be played with the file configs/android/gameConfigs/platformMobileConfig.json: it was "
              "changed or is damaged. Installing the game again mends that.");
}

TEST(StartupFailureTest, AnEditedPriceSectionIsShownAlsoWhenTheDigestsBesideItWereForged) {
    // The digests in the package now agree with the edited file, so the refusal can only rest on
    // digests held elsewhere, which the next test shows to be in the program.
    EXPECT_THAT(failureWithEdited("configs/android/gameConfigs/platformMobileConfig.json", &addBargain, true),
                testing::StartsWith("The game cannot be played with the file "
                                    "configs/android/gameConfigs/platformMobileConfig.json"));
}

TEST(StartupFailureTest, TheProgramCarriesTheDigestsOfTheBakedPrices) {
    HostOptions real;
    real.completeFromSystem();
    const TemporaryFolder package;
    fs::copy(real.packageFolder, package.path(), fs::copy_options::recursive);
    // With unedited prices and no digest file the start must still succeed, so the program does
    // not depend on that file.
    fs::remove(package.path() / BAKED_DIGESTS);
    Harness game({.boot = Boot::Game, .host = {.packageFolder = package.path()}});
    EXPECT_TRUE(game.waitUntil(&Preloader::isRemoved));
}

} // namespace
} // namespace skyrowan
