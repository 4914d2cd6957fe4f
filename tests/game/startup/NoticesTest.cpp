/*
 * Starts the game on damaged packages, damaged saves and a disk that refuses to write, and checks
 * which notices the player gets, in which words and with which exit status. Package tests share
 * one path: DamagedPackage copies the shipped package and edits the copy, Harness::runApart plays
 * on it, the lambda packs its findings into a Value, and the expectations read that Value by
 * position. Level digests and levels checked ahead are state of the test's own process that the
 * runs pick up, so those tests must set it before a run and reset the digests afterwards.
 */
#include "engine/core/Digest.h"
#include "engine/core/Json.h"
#include "engine/display/text/TextField.h"
#include "engine/host/Host.h"
#include "game/app/preloader/Preloader.h"
#include "game/app/startup/PlayerNotices.h"
#include "game/player/Histories.h"
#include "game/player/Ledger.h"
#include "game/player/levels/LevelDigests.h"
#include "game/player/levels/LevelSets.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/Realms.h"
#include "game/ui/dialogs/AlertMobile.h"
#include "game/ui/dialogs/Dialogs.h"
#include "playtest/driver/TemporaryFolder.h"
#include "support/FileContents.h"
#include "support/Harness.h"

#include <algorithm>
#include <csignal>
#include <cstdio>

#include <sys/resource.h>

namespace skyrowan {
namespace {

namespace fs = std::filesystem;

using testing::HasSubstr;
using testing::Not;

/// A save that was played and then damaged, beside its good backup.
void damageAfterPlay(const TemporaryFolder& folder) {
    // The caller starts its second game on this same folder, so what the first play saves here is
    // what that game finds.
    DriverOptions firstPlay{.boot = Boot::Game, .host = {.saveFolder = folder.path()}};
    Harness::runApart(firstPlay, [](Harness& game) {
        game.await("the first screen", [] { return MobileRoot::isReady(); });
        context().get<Histories>().updateHistory(1, 500, 2);
        context().get<Histories>().updateHistory(2, 500, 2);
        return Value();
    });
    // This must come after the first play has returned, or that play could still write its own
    // save over the damage. Only save.db is overwritten; whatever else the play left in the folder
    // stays for the next start to fall back on.
    putContents(folder / "save.db", "not a save");
}

// An empty text stands both for no alert on the screen and for an alert without words, so a caller
// that awaits a non-empty text waits through both.
std::string alertText(Harness& game) {
    const auto* text = as<TextField>(game.find(AlertMobile::DESCRIPTION_TF_NAME));
    return text ? text->text() : "";
}

TEST(NoticesTest, TroubleWithTheSaveIsShownInTheGamesOwnAlertInThePlayersLanguage) {
    // Each language is paired with words that only its own translation holds. The folder is made
    // and damaged anew for each, since a start on a damaged save may change what lies in it.
    for (const auto& [language, words] : {std::pair{"en", "last backup"}, std::pair{"de", "letzten Sicherung"}}) {
        SCOPED_TRACE(language);
        const TemporaryFolder folder;
        damageAfterPlay(folder);
        const Value shown = Harness::runApart(
            {.boot = Boot::Game, .host = {.saveFolder = folder.path(), .language = language}}, [](Harness& game) {
                game.await("the alert", [&] { return !alertText(game).empty(); });
                // The text and the state of the screen are read while the alert is open, because
                // the tap below closes it.
                const std::string text = alertText(game);
                const bool isOverTheFirstScreen = Preloader::isRemoved() && MobileRoot::isReady();
                game.wait(1); // the button answers once the alert has opened
                game.tap(AlertMobile::MAIN_BUTTON_NAME);
                game.await("the alert to close", [&] { return !AlertMobile::isShowing(); });
                // The order is a contract with the expectations below: 0 is the alert's text, 1
                // tells whether the first screen was up behind it, 2 is the number of notices.
                return Value::list({text, isOverTheFirstScreen, game.host().notices().size()});
            });
        EXPECT_THAT(shown[0].toString(), HasSubstr(words));
        EXPECT_THAT(shown[0].toString(), HasSubstr(folder.path().string()));
        EXPECT_TRUE(shown[1].toBool());
        // Exactly one notice: the damaged save is told once, and closing the alert adds no other.
        EXPECT_EQ(shown[2].toInt(), 1);
    }
}

// Two rounds of grant, step and level start run while no file can grow, followed by the exit. The
// keys of the notices are compared as one list, so their order and their number count as much as
// their names.
TEST(NoticesTest, EachLevelsStartRemindsOfProgressThatTheDiskStillRefuses) {
    const Value told = Harness::runApart({.boot = Boot::Game}, [](Harness& game) {
        game.await("the first screen", [] { return MobileRoot::isReady(); });
        // The error output goes to a file on the refusing disk too, unbuffered as it always is, as where a player
        // keeps it; what cannot be written there is lost without ending anything.
        const TemporaryFolder kept;
        // The stream is redirected while files can still be created and before the limit falls.
        // The folder outlives the shutdown below, because both live in this lambda.
        EXPECT_TRUE(std::freopen((kept.path() / "errors.txt").c_str(), "w", stderr));
        // The buffering has to be chosen after the stream is opened and before anything is written
        // to it.
        std::setvbuf(stderr, nullptr, _IONBF, 0);
        // By default this signal ends the process when a write passes the file size limit.
        // Ignored, it lets the write fail with an error that the game can report, so it has to be
        // set before the limit.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        // The current limits are read first so that the hard limit is handed back unchanged; only
        // the soft one falls to 0, which makes a write that would lengthen a file fail.
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &limit);
        // The const fixes the handle and not the list behind it, which is why push works on it
        // further down.
        const Value keys = Value::list();
        for (int level = 0; level < 2; ++level) {
            // The rounds grant 1 and then 2, so the first one is not a grant of zero that would
            // leave nothing to save.
            context().get<Ledger>().grant(Ledger::COINS, level + 1, "test");
            // The game gets a step to act on the grant before the level starts, so the failure is
            // known by the time the reminder is due.
            game.step();
            context().bus().dispatch(GameEvents::LEVEL_START);
        }
        // The exit says once more that the latest progress is lost, and fails.
        game.host().shutDown();
        // The notices are read after the shutdown, because the last one expected is told by the
        // exit itself.
        for (const PlayerNotice& notice : game.host().notices()) {
            keys.push(notice.key);
        }
        return Value::list({keys, game.host().exitStatus()});
    });
    // One notice for the first failure, one reminder for each of the two level starts and one for
    // the exit make four. The second grant fails as well but brings no second notice_save_failing.
    EXPECT_EQ(Json::write(told[0]), R"(["notice_save_failing","notice_save_still_failing","notice_save_still_failing",)"
                                    R"("notice_save_lost_at_exit"])");
    EXPECT_EQ(told[1].toInt(), EXIT_FAILURE);
}

// These paths are relative to the package's folder and serve twice: joined to the folder they find
// the file to damage, and bare they are the text that a notice must contain.
constexpr auto PROJECT = "configs/android/projectConfig.json";
constexpr auto LEVELS = "levels/android/levels.json";
constexpr auto SETTINGS = "configs/android/gameConfigs/gameSettingsConfig.json";
constexpr auto MOBILE = "configs/android/gameConfigs/mobileConfig.json";
constexpr auto ENGLISH = "languages/localization_en.xml";
constexpr auto FONT = "graphics/fonts/fontMain.fnt";
constexpr auto BILLING = "configs/android/gameConfigs/billingConfig.json";

// Keeps the first half of the bytes, rounded down, so 1001 bytes become 500 and a JSON or XML
// document loses its closing part. A missing file throws instead of passing for a damaged one.
void halve(const fs::path& file) {
    fs::resize_file(file, fs::file_size(file) / 2);
}

/// A copy of the shipped package, damaged by the edit.
struct DamagedPackage {
    // The shipped package is only read: its content is copied into the temporary folder and the
    // edit gets the root of that copy. The edit runs once, before the constructor returns, so
    // anything it writes into captured variables is ready on the next line of the test.
    explicit DamagedPackage(const std::function<void(const fs::path&)>& damage) {
        HostOptions real;
        real.completeFromSystem();
        fs::copy(real.packageFolder, folder.path(), fs::copy_options::recursive);
        damage(folder.path());
    }

    // Declared as a member, the folder exists before the constructor's body copies into it. Tests
    // keep the package alive until their run has returned, since the game reads from here.
    TemporaryFolder folder;
};

TEST(NoticesTest, AGameThatCannotStartNamesTheFolderOrFileAndEndsWithAFailure) {
    // Each row holds a label, the damage, the place that the notice must name and a piece of the
    // reason it must give.
    const struct {
        std::string_view name;
        std::function<void(const fs::path&)> damage;
        // Left empty when the whole folder is gone; the expectation then looks for the path of the
        // folder instead.
        std::string named;
        std::string_view why;
    } cases[] = {
        {"no folder", [](const fs::path& package) { fs::remove_all(package); }, "", "does not exist"},
        {"no project", [](const fs::path& package) { fs::remove(package / PROJECT); }, PROJECT, "is missing"},
        {"cut project", [](const fs::path& package) { putContents(package / PROJECT, "{\"configs\": {"); }, PROJECT,
         "is damaged"},
        {"random project", [](const fs::path& package) { putContents(package / PROJECT, "\x8f\x01zz"); }, PROJECT,
         "is damaged"},
        {"no levels", [](const fs::path& package) { fs::remove(package / LEVELS); }, LEVELS, "cannot be read"},
        {"empty texts", [](const fs::path& package) { putContents(package / ENGLISH, ""); }, ENGLISH,
         "missing or empty"},
        {"cut levels", [](const fs::path& package) { halve(package / LEVELS); }, LEVELS, "Invalid JSON"},
        {"cut settings", [](const fs::path& package) { halve(package / SETTINGS); }, SETTINGS, "is damaged"},
        {"list for settings", [](const fs::path& package) { putContents(package / MOBILE, "[]"); }, MOBILE,
         "holds no object"},
        {"no English", [](const fs::path& package) { fs::remove(package / ENGLISH); }, ENGLISH, "missing or empty"},
        {"unclosed English", [](const fs::path& package) { halve(package / ENGLISH); }, ENGLISH, "Invalid XML"},
        {"random font", [](const fs::path& package) { putContents(package / FONT, "\x8f\x01zz"); }, FONT,
         "Invalid XML"},
        {"cut billing", [](const fs::path& package) { halve(package / BILLING); }, BILLING, "is damaged"},
        {"billing's price changed",
         [](const fs::path& package) {
             // The nine characters of the tier and its brace give way to nine others, so the file
             // keeps its length and still parses, and only a check of the content can notice the
             // change. If the text held no such tier, find would return npos and replace would
             // throw.
             std::string text = contentsOf(package / BILLING);
             // The first product's tier: the guarded section runs from the first mention of the products
             // through the first product.
             text.replace(text.find("\"tier\":1}"), 9, "\"tier\":9}");
             putContents(package / BILLING, text);
         },
         BILLING, "Installing the game again mends that"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const DamagedPackage package(each.damage);
        // The path is taken from the object and not from the disk, so it can be compared even in
        // the case that deletes the folder.
        const std::string folder = package.folder.path().string();
        // Nothing is booted ahead, because the launch that fails is what the test watches.
        // Rendering is asked for only in the one case that saves a picture.
        const Value outcome = Harness::runApart(
            {.boot = Boot::Nothing, .render = each.name == "no folder", .host = {.packageFolder = folder}},
            [&](Harness& game) {
                game.launch();
                game.wait(2);
                game.faults().take(); // the reason, told again
                if (game.host().hasFailedToStart() && each.name == "no folder") {
                    game.savePicture(fs::temp_directory_path() / "cannot-start.png");
                }
                const bool hasFailed = game.host().hasFailedToStart();
                // The last notice is taken as the reason for the failure. Without any notice the
                // text stays empty and the expectations fail, where back() on an empty list would
                // be undefined.
                const std::string told = game.host().notices().empty() ? "" : game.host().notices().back().english;
                game.host().shutDown();
                // The first two values were read before the shutdown, while the exit status is
                // read after it.
                return Value::list({hasFailed, told, game.host().exitStatus()});
            });
        EXPECT_TRUE(outcome[0].toBool());
        // Configuration files are named by their place on the disk, the rest by their place in the package.
        EXPECT_THAT(outcome[1].toString(), HasSubstr(each.named.empty() ? folder : each.named));
        EXPECT_THAT(outcome[1].toString(), HasSubstr(each.why));
        EXPECT_EQ(outcome[2].toInt(), EXIT_FAILURE);
    }
}

// Unlike a broken configuration, a broken picture or skeleton does not stop the start: the first
// screen still comes, and a notice names what is left out.
TEST(NoticesTest, ADamagedPictureOrSkeletonIsToldByNameAndTheGameGoesOnWithoutIt) {
    struct Case {
        std::string file;
        bool isDeleted;
    };
    // An atlas loses its picture or has it garbled; the first screen's comic is garbled.
    for (const Case& each :
         {Case{"graphics/atlases/android/x1/bank.tex", true}, Case{"graphics/atlases/android/x1/bank.tex", false},
          Case{"graphics/skeletons/comix1.json", false}, Case{"startup.tex", false}}) {
        SCOPED_TRACE(each.file + (each.isDeleted ? " deleted" : " garbled"));
        // The damage differs by case, so the lambda captures the case; it has finished by the time
        // the constructor returns.
        const DamagedPackage package([&](const fs::path& folder) {
            // Both branches of a conditional need one type, and remove returns a bool, so its
            // result is cast away to match putContents.
            each.isDeleted ? static_cast<void>(fs::remove(folder / each.file))
                           : putContents(folder / each.file, "\x8f\x01zz");
        });
        // The notice is searched for the path without its extension:
        // graphics/skeletons/comix1.json becomes graphics/skeletons/comix1, and startup.tex
        // becomes startup.
        const std::string named = fs::path(each.file).replace_extension().string();
        const Value told = Harness::runApart(
            {.boot = Boot::Game, .host = {.packageFolder = package.folder.path()}}, [&](Harness& game) {
                game.await("the first screen", [] { return MobileRoot::isReady(); });
                // What the first screen does not show loads behind it.
                game.waitUntil(
                    [&] {
                        // Searching for the name instead of counting notices keeps the wait from
                        // ending early on a notice about something else.
                        return std::ranges::any_of(game.host().notices(), [&](const PlayerNotice& notice) {
                            return notice.english.find(named) != std::string::npos;
                        });
                    },
                    10);
                game.faults().take(); // the file's own failure, which the player sees as a stand-in
                const Value notices = Value::list();
                for (const PlayerNotice& notice : game.host().notices()) {
                    notices.push(notice.english);
                }
                return notices;
            });
        // An assertion and not an expectation, because the next lines read the first entry, which
        // an empty list does not have.
        ASSERT_GE(told.size(), 1U);
        // The damaged file has to be the subject of the very first notice, not merely of one among
        // several.
        EXPECT_THAT(told[0].toString(), HasSubstr(named));
        EXPECT_THAT(told[0].toString(), HasSubstr("goes on without it"));
    }
}

// Both games run in the test's own process, without runApart, so anything that the first one left
// in static state would still be there for the second.
TEST(NoticesTest, AGameAfterAnotherInTheSameProcessTellsOfItsOwnDamagedStartupPicture) {
    {
        // The block ends the sound game before the damaged one is built, so the two never overlap.
        // A startup picture kept from this game would hide the damage.
        Harness sound({.boot = Boot::Game});
        sound.await("the first screen", [] { return MobileRoot::isReady(); });
    }
    const DamagedPackage package([](const fs::path& folder) { putContents(folder / "startup.tex", "\x8f\x01zz"); });
    Harness damaged({.boot = Boot::Game, .host = {.packageFolder = package.folder.path()}});
    damaged.await("the first screen", [] { return MobileRoot::isReady(); });
    damaged.faults().take(); // the picture's own failure
    // Here the full file name is searched for, extension included, anywhere among the notices.
    EXPECT_TRUE(std::ranges::any_of(damaged.host().notices(), [](const PlayerNotice& notice) {
        return notice.english.find("startup.tex") != std::string::npos;
    }));
}

// Four entries are broken in four different ways. The rest of the file has to stay playable, the
// player gets a single notice, and the details go to the list of refused levels.
TEST(NoticesTest, BrokenLevelsOfAFileAreLeftOutWhenItIsReadAndNamedWithTheFile) {
    const DamagedPackage package([](const fs::path& folder) {
        const Value levels = Json::parse(contentsOf(folder / LEVELS));
        // Items count from 0, so this is the second level, called Level 2 in the refusal. It gets
        // a text where a number belongs.
        levels.editItems()[1].set("m", "many");
        // The third entry now claims the id of the first, which makes it a duplicate; the first
        // one is expected to survive.
        levels.editItems()[2].set("id", 1);
        levels.editItems()[3].set("M", "b0;b0|b0");
        // The whole entry becomes a number, so there is no object left to read members from.
        levels.editItems()[4] = 42;
        putContents(folder / LEVELS, Json::write(levels));
    });
    // A process that checks the file before it copies itself for plays leaves the damaged file to each copy.
    for (const bool checkedAhead : {false, true}) {
        // The second round hands the same broken file to the check in this process before the run
        // starts. The expectations do not change between the rounds, so an early check may neither
        // hide the refusals nor tell them twice.
        if (checkedAhead) {
            LevelSets::checkAhead(Json::parse(contentsOf(package.folder.path() / LEVELS)));
        }
        const Value outcome = Harness::runApart(
            {.boot = Boot::Game, .host = {.packageFolder = package.folder.path()}}, [](Harness& game) {
                game.await("the first screen", [] { return MobileRoot::isReady(); });
                const Value told = Value::list();
                for (const PlayerNotice& notice : game.host().notices()) {
                    // Each notice adds two entries, its key and then its text, so a list of size 2
                    // means exactly one notice.
                    told.push(notice.key);
                    told.push(PlayerNotices::textOf(notice));
                }
                const Value kept = Value::list();
                for (int level = 1; level <= 6; ++level) {
                    // A null answer means that no level is kept under that id.
                    kept.push(LevelSets::getLevelById(level) != nullptr);
                }
                const Value logged = Value::list();
                for (const std::string& refusal : LevelSets::refusedLevels()) {
                    logged.push(refusal);
                }
                return Value::list({told, kept, logged});
            });
        ASSERT_EQ(outcome[0].size(), 2U) << checkedAhead;
        EXPECT_EQ(outcome[0][0].toString(), "notice_levels_refused");
        // The player is told what mends it; the file, the levels and their members go to the log.
        const std::string told = outcome[0][1].toString();
        EXPECT_THAT(told, HasSubstr("Installing the game again"));
        EXPECT_THAT(told, Not(HasSubstr(LEVELS)));
        EXPECT_THAT(told, Not(HasSubstr("Level 2")));
        // Levels 2 to 5 were broken and are gone; 1 and 6 frame them and are still there. Level 1
        // staying shows that the duplicate of its id did not take it along.
        EXPECT_EQ(Json::write(outcome[1]), "[true,false,false,false,false,true]");
        ASSERT_EQ(outcome[2].size(), 4U);
        EXPECT_THAT(outcome[2][0].toString(), HasSubstr(LEVELS));
        EXPECT_THAT(outcome[2][0].toString(), HasSubstr("Level 2: \"m\" holds a text where a number belongs"));
    }
}

// The same shipped file is loaded in three ways: with the digests the program starts with, with a
// digest that cannot match, and after a check ahead. The ids must come out equal and in the same
// order.
TEST(NoticesTest, AFileOfLevelsCheckedAheadOrByTheBakerGivesTheLevelsOfAFreshCheck) {
    const auto levelsOf = [](Harness& game) {
        game.await("the first screen", [] { return MobileRoot::isReady(); });
        const Value ids = Value::list();
        for (const auto& level : LevelSets::getLevelsDataList(Realms::REGULAR)) {
            ids.push(level->idLevel());
        }
        return ids;
    };
    const Value baked = Harness::runApart({.boot = Boot::Game}, levelsOf);
    // No SHA-256 text is as short as this, so the file matches no entry and its levels are checked
    // in the run.
    const LevelDigests::Entry unknown[] = {{"levels", "0"}};
    LevelDigests::setDigests(unknown);
    // This run comes before checkAhead, whose result would otherwise be carried into it and spoil
    // the comparison.
    const Value fresh = Harness::runApart({.boot = Boot::Game}, levelsOf);
    HostOptions host;
    host.completeFromSystem();
    LevelSets::checkAhead(Json::parse(contentsOf(host.packageFolder / LEVELS)));
    const Value ahead = Harness::runApart({.boot = Boot::Game}, levelsOf);
    LevelDigests::setDigests({});
    // Guards the comparisons below, which would also hold for empty lists.
    EXPECT_GT(fresh.size(), 100U);
    EXPECT_TRUE(ahead.deepEquals(fresh));
    EXPECT_TRUE(baked.deepEquals(fresh));
}

// Walks the folder of the shipped levels instead of a fixed list, so a set added there without a
// matching digest fails here.
TEST(NoticesTest, TheProgramKnowsEachSetOfLevelsThatTheBakerWroteAndOnlyThatText) {
    HostOptions host;
    host.completeFromSystem();
    int sets = 0;
    for (const auto& file : fs::directory_iterator(host.packageFolder / "levels/android")) {
        const std::string text = contentsOf(file.path());
        // The name of a set is its file's name without the extension: levels.json is looked up as
        // levels.
        const std::string set = file.path().stem();
        EXPECT_TRUE(LevelDigests::isBaked(set, Digest::sha256(text))) << set;
        // One added space leaves the JSON equal in meaning but changes the digest, so it is the
        // bytes that have to match.
        EXPECT_FALSE(LevelDigests::isBaked(set, Digest::sha256(text + " "))) << set;
        ++sets;
    }
    // Without a lower bound an emptied folder would pass, as the loop would check nothing.
    EXPECT_GE(sets, 4);
    EXPECT_FALSE(LevelDigests::isBaked("levels", ""));
}

TEST(NoticesTest, ASetWhoseTextTheBakerCheckedIsTakenWithoutCheckingItsLevels) {
    // The digest stands in for the baker's, so that the start's taking the file unchecked shows.
    std::string digest;
    const DamagedPackage package([&](const fs::path& folder) {
        const Value levels = Json::parse(contentsOf(folder / LEVELS));
        // A duplicate id, which the check of the levels refuses. It is planted so that a run that
        // checks after all gives itself away.
        levels.editItems()[2].set("id", 1);
        putContents(folder / LEVELS, Json::write(levels));
        // The file is read back, so the digest covers the very bytes that the game will read.
        digest = Digest::sha256(contentsOf(folder / LEVELS));
    });
    const LevelDigests::Entry checked[] = {{"levels", digest}};
    // The entry is registered before the run, which has to find it when it loads the levels.
    LevelDigests::setDigests(checked);
    const Value outcome =
        Harness::runApart({.boot = Boot::Game, .host = {.packageFolder = package.folder.path()}}, [](Harness& game) {
            game.await("the first screen", [] { return MobileRoot::isReady(); });
            return Value::list({static_cast<double>(game.host().notices().size()),
                                static_cast<double>(LevelSets::refusedLevels().size())});
        });
    LevelDigests::setDigests({});
    // No notice and no refusal, although the third level is broken: the matching digest alone let
    // the set through.
    EXPECT_EQ(Json::write(outcome), "[0,0]");
}

// With each level broken there is nothing to start. The start must stop with a sentence the player
// can read, while the level and member at fault stay in the log.
TEST(NoticesTest, TheReasonThatStopsTheStartIsShownInThePlayersLanguageOrInEnglishWhenItsTextsAreDamaged) {
    const struct {
        std::string language;
        // Damages the German texts only. In that case the language asked for is still German, but
        // the words expected are English.
        bool isGermanDamaged;
        std::string_view words;
    } cases[] = {
        {"de", false, "Es gibt kein Level zum Starten"},
        {"it", false, "Non c’è nessun livello da avviare"},
        {"de", true, "There is no level to start"},
        {"en", false, "There is no level to start"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} {}", each.language, each.isGermanDamaged));
        const DamagedPackage package([&](const fs::path& folder) {
            const Value levels = Json::parse(contentsOf(folder / LEVELS));
            // A single sound level would be enough for the game to start, so none is spared.
            for (Value& level : levels.editItems()) {
                level.set("m", "many");
            }
            putContents(folder / LEVELS, Json::write(levels));
            if (each.isGermanDamaged) {
                halve(folder / "languages/localization_de.xml");
            }
        });
        const Value outcome = Harness::runApart(
            {.boot = Boot::Nothing, .host = {.packageFolder = package.folder.path(), .language = each.language}},
            [&](Harness& game) {
                game.launch();
                game.wait(3);
                // This search is meant to find nothing: the technical refusal begins with these
                // words and must not be on the screen.
                const auto shown = game.search().text("Level 1");
                const auto sentence = game.search().text(each.words);
                // A sentence that was not found gives an empty text, which then fails the
                // comparison instead of dereferencing null.
                const std::string text = sentence ? sentence->text() : "";
                const std::string key = game.host().notices().empty() ? "" : game.host().notices().back().key;
                // Read before the shutdown, while the reason is still on the screen.
                const bool isStillLoading = context().get<Dialogs>().isLocked();
                game.host().shutDown();
                game.faults().take(); // the reason, told again
                const auto& refused = LevelSets::refusedLevels();
                return Value::list(
                    {text, shown != nullptr, key, isStillLoading, refused.empty() ? "" : refused.front()});
            });
        EXPECT_THAT(outcome[0].toString(), HasSubstr(each.words));
        EXPECT_FALSE(outcome[1].toBool()) << "the player reads which level and member broke";
        EXPECT_EQ(outcome[2].toString(), "notice_no_level_refused");
        EXPECT_FALSE(outcome[3].toBool()) << "the loading locker still spins over the reason";
        EXPECT_THAT(outcome[4].toString(), HasSubstr("Level 1: \"m\" holds a text where a number belongs"));
    }
}

// The price file is refused early in the start, yet the sentence on the screen has to be German
// already and must name the file.
TEST(NoticesTest, AChangedPriceFileIsToldInThePlayersLanguageBeforeTheStartHasReadItsTexts) {
    const DamagedPackage package([](const fs::path& folder) {
        std::string text = contentsOf(folder / BILLING);
        text.replace(text.find("\"tier\":1}"), 9, "\"tier\":9}");
        putContents(folder / BILLING, text);
    });
    const Value outcome = Harness::runApart(
        {.boot = Boot::Nothing, .host = {.packageFolder = package.folder.path(), .language = "de"}}, [](Harness& game) {
            game.launch();
            game.wait(3);
            // The opening words exist only in the German sentence, so finding them proves the
            // language, and the text found is then checked for the rest.
            const auto sentence = game.search().text("Mit der Datei");
            const std::string key = game.host().notices().empty() ? "" : game.host().notices().back().key;
            game.host().shutDown();
            game.faults().take(); // the reason, told again
            return Value::list({sentence ? sentence->text() : "", key});
        });
    EXPECT_THAT(outcome[0].toString(), HasSubstr(BILLING));
    EXPECT_THAT(outcome[0].toString(), HasSubstr("Eine neue Installation des Spiels behebt das"));
    EXPECT_EQ(outcome[1].toString(), "notice_file_changed");
}

/// What the notices say in a language, from the texts of the package.
Value inLanguage(const std::string& language, const std::vector<PlayerNotice>& notices) {
    // The run uses the undamaged package. The answers keep the order of the notices, so callers
    // can pair both lists by index.
    return Harness::runApart({.boot = Boot::Nothing, .host = {.language = language}}, [&](Harness& game) {
        game.launch();
        // The texts are asked for only once the first screen is up, when the start has loaded the
        // language.
        game.await("the first screen", [] { return MobileRoot::isReady(); });
        const Value texts = Value::list();
        for (const PlayerNotice& notice : notices) {
            texts.push(PlayerNotices::textOf(notice));
        }
        return texts;
    });
}

// The reason for the refusal is itself a key among the notice's arguments, so it has to be
// translated before it goes into the sentence.
TEST(NoticesTest, TheDisksRefusalIsToldWholeInEachLanguage) {
    const Value told = Harness::runApart({.boot = Boot::Game, .host = {.language = "de"}}, [](Harness& game) {
        game.await("the first screen", [] { return MobileRoot::isReady(); });
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &limit);
        context().get<Ledger>().grant(Ledger::COINS, 1, "test");
        game.step();
        // The soft limit goes back up to the hard one, which an unprivileged process may do, once
        // the step has brought the failure about. Files can be written again from here on.
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_FSIZE, &limit);
        // at throws when there is no notice, so a disk that did not refuse ends the run here.
        const PlayerNotice& notice = game.host().notices().at(0);
        return Value::list({notice.key, notice.arguments.at(1), PlayerNotices::textOf(notice)});
    });
    EXPECT_EQ(told[0].toString(), "notice_save_failing");
    // The second argument carries the prefix that marks a reason's key; the first is the folder.
    EXPECT_THAT(told[1].toString(), testing::StartsWith(PlayerNotice::REASON_PREFIX));
    EXPECT_THAT(told[2].toString(), HasSubstr("Dein Fortschritt kann nicht in"));
    // An English reason left inside the German sentence would show by this word, and a key left
    // untranslated by the next line's prefix.
    EXPECT_THAT(told[2].toString(), Not(HasSubstr("disk")));
    EXPECT_THAT(told[2].toString(), Not(HasSubstr("notice_")));
}

TEST(NoticesTest, EachReasonAndEachNewNoticeReadsInItsLanguageWithNoWordOfAnother) {
    // Each notice is given by its key, its arguments and an English text. Three carry a reason's
    // key as second argument, so translating the outer sentence alone is not enough.
    const std::vector<PlayerNotice> notices = {
        {"notice_save_failing", {"/saves", "notice_reason_disk_full"}, "full"},
        {"notice_save_folder_refused", {"/saves", "notice_reason_read_only"}, "read-only"},
        {"notice_save_still_failing", {"/saves", "notice_reason_disk_failing"}, "failing"},
        {"notice_save_empty", {"/saves"}, "empty"},
        {"notice_file_changed", {BILLING}, "changed"},
        {"notice_already_running", {"/saves"}, "running"},
    };
    // Matched to the notices by index, so an entry added or moved in one list has to be added or
    // moved in the other.
    const std::string_view german[] = {"der Datenträger ist voll",
                                       "der Ordner lässt sich nur lesen",
                                       "der Datenträger meldet einen Fehler",
                                       "ist leer",
                                       "Eine neue Installation des Spiels behebt das",
                                       "anderen Kopie"};
    const Value english = inLanguage("en", notices);
    for (const std::string language : {"de", "es", "fr", "it"}) {
        SCOPED_TRACE(language);
        const Value texts = inLanguage(language, notices);
        // The loop indexes both lists by the same counter, so a short answer has to stop the test
        // here.
        ASSERT_EQ(texts.size(), notices.size());
        for (std::size_t index = 0; index < notices.size(); ++index) {
            const std::string text = texts[index].toString();
            // Text equal to the English one means that the language lacks the entry and fell back.
            EXPECT_NE(text, english[index].toString()) << notices[index].key;
            EXPECT_THAT(text, Not(HasSubstr("disk"))) << notices[index].key;
            EXPECT_THAT(text, Not(HasSubstr("notice_"))) << notices[index].key;
            // The other languages are only checked for foreign words and leftover keys; German is
            // also held to its exact wording.
            if (language == "de") {
                EXPECT_THAT(text, HasSubstr(german[index]));
            }
        }
    }
}

} // namespace
} // namespace skyrowan
