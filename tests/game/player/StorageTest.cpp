/*
 * Checks what the game keeps on disk and reads back: the key-value stores, the save with its
 * backup, and the records stored beside it. Tests on the fixture work inside one running game and
 * look at the stores directly. The Relaunch tests pass one temporary folder through several runs,
 * so that a later run meets what an earlier one left; a run hands its findings back as a Value,
 * which the test outside compares. Some tests change the database themselves between two runs. The
 * keys and JSON shapes written out here are part of what is tested, so a renamed member or key
 * should fail here.
 */
#include "engine/core/Error.h"
#include "engine/host/Database.h"
#include "engine/host/SaveFile.h"
#include "engine/time/SystemTime.h"
#include "foundation/records/SerializableObject.h"
#include "foundation/time/TimeUtil.h"
#include "foundation/utils/StringUtils.h"
#include "game/player/AppUserModel.h"
#include "game/player/EpisodeRecords.h"
#include "game/player/HelpingFriends.h"
#include "game/player/Histories.h"
#include "game/player/Ledger.h"
#include "game/player/LoginsAndStartBalance.h"
#include "game/player/MergeManager.h"
#include "game/player/OfflineGains.h"
#include "game/player/PendingScores.h"
#include "game/player/PlayerGoods.h"
#include "game/player/PlayerIdentity.h"
#include "game/player/PlayerStatData.h"
#include "game/player/PlayerStats.h"
#include "game/player/SaveFixture.h"
#include "game/player/USStatsData.h"
#include "game/player/UnlimitedLivesBackend.h"
#include "game/player/UserLivesController.h"
#include "game/player/contracts/RealmHelperData.h"
#include "game/player/contracts/ReplyContracts.h"
#include "game/player/contracts/SessionInfoRecord.h"
#include "game/player/contracts/SocialUserStorageData.h"
#include "game/player/helpers/GameHelperData.h"
#include "game/player/helpers/UnlockHelper.h"
#include "game/player/save/GameSave.h"
#include "game/player/save/LiveSave.h"
#include "game/player/save/SaveSteps.h"
#include "game/records/save/HistoryItemContract.h"
#include "game/session/Context.h"
#include "game/session/ServerClock.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/Realms.h"
#include "game/shell/storage/ApplicationDataManager.h"
#include "game/tracking/SessionInfoManager.h"
#include "support/FileContents.h"

namespace skyrowan {
namespace {

using StorageTest = SaveFixture;

// The product is computed as int before it widens. One day is 86,400,000, which fits; 25 days
// written the same way would pass the largest 32-bit int.
constexpr Milliseconds DAY = 24 * 3600 * 1000;

// Runs given the same folder share a save. The offset counts from the present and not from the run
// before, so a row of runs that moves forward in time needs growing offsets.
DriverOptions launchOn(const TemporaryFolder& folder, Milliseconds later = 0) {
    return {.dateOffset = later, .host = {.saveFolder = folder.path()}};
}

// Loading happens inside startGameContract, so the notices are counted after it: a save that was
// set aside while loading shows up as "notices": 1. The small configuration has to be in place
// before the save is asked for.
Value readSave(Harness& game) {
    configureSmallGame();
    const auto save = context().get<GameSave>().startGameContract();
    return Value::map({{"level", save->game->level},
                       {"lives", save->game->lives},
                       {"coins", save->game->currency},
                       {"notices", game.host().notices().size()}});
}

// Leaves the state that later runs look for: level 1 won with 500 points and 2 stars, which opens
// level 2, and a balance of 40. Here settle sets the balance to 40 instead of adding to it. The
// unused parameter and the empty result let it be passed to runApart as it stands.
Value winAndEarn(Harness&) {
    configureSmallGame();
    context().get<Histories>().updateHistory(1, 500, 2);
    context().get<Ledger>().settle(Ledger::COINS, 40, "test");
    return {};
}

// Covers two rules at once: the same key in two stores holds two independent values, and a list is
// copied both on its way in and on its way out.
TEST_F(StorageTest, StoresAreApartAndCopyTheirValues) {
    const Value list = Value::list({1});
    LocalStorage::saveArray("k", list);
    // A store name that is not known falls back to the "app" store, which is why the 7 is read
    // from there below.
    LocalStorage::saveNumber("k", 7, "no such store");
    // A const Value can still be pushed to, so this changes the caller's list after it was saved.
    // The next line does the same to a list that was read. If either shared its items with the
    // store, the first check would see more than [1].
    list.push(2);
    LocalStorage::getArray("k").push(3);

    EXPECT_THAT(LocalStorage::getArray("k"), IsJson("[1]"));
    // A key that holds another kind of value, here the number 7, reads as null, while a key that
    // is absent, as in "web", reads as an empty list.
    EXPECT_TRUE(LocalStorage::getArray("k", "app").isNull());
    EXPECT_THAT(LocalStorage::getArray("k", "web"), IsJson("[]"));
    // Clears the default store alone: its number falls back to 0 while the 7 in "app" stays.
    LocalStorage::resetSO();
    EXPECT_FALSE(LocalStorage::hasData("k"));
    EXPECT_EQ(LocalStorage::getNumber("k"), 0);
    EXPECT_EQ(LocalStorage::getNumber("k", "app"), 7);
}

// A partial read names the members it wants and leaves the others at their defaults, so such a
// record must not be saved as if it were the whole one.
TEST_F(StorageTest, AReaderOfSomeOfThePlayersStatsGetsThemAsTheWholeRecordHoldsThem) {
    const auto stats = context().get<PlayerStats>().getPlayerStatsData();
    stats->loseLevelCounts["Lobby7"] = 3;
    // The score of 0 for level 8 is deliberate data: the last check compares the whole map, so
    // dropping entries of zero would fail it.
    stats->scoresData = {{7, 1200}, {8, 0}};
    stats->testFlag = true;
    context().get<PlayerStats>().savePlayerStatsData(stats);

    const auto some = context().get<PlayerStats>().getPlayerStatsData({"loseLevelCounts", "testFlag"});
    EXPECT_EQ(some->loseLevelCounts, stats->loseLevelCounts);
    EXPECT_TRUE(some->testFlag);
    EXPECT_TRUE(some->scoresData.empty()) << "a member not asked for stands at its default";
    // Its change reaches neither the save nor the next reader.
    some->loseLevelCounts["Lobby7"] = 9;
    // Read afresh, since the record in hand was changed to 9 just before; a 9 here would mean that
    // readers share one object.
    EXPECT_EQ(context().get<PlayerStats>().getPlayerStatsData({"loseLevelCounts"})->loseLevelCounts.at("Lobby7"), 3);
    EXPECT_EQ(context().get<PlayerStats>().getPlayerStatsData()->scoresData, stats->scoresData);
}

// The question is asked twice in each run, because asking must not use the answer up: the first
// run is the first launch for as long as it lasts. The run a day later also proves that the time
// of installation was kept, as 86,400 seconds is over the limit of 3,600.
TEST(Relaunch, OnlyTheFirstProcessIsTheFirstLaunch) {
    const TemporaryFolder folder;
    const auto askTwice = [](Harness&) {
        return Value::list({ApplicationDataManager::isFirstLaunch(), ApplicationDataManager::isFirstLaunch(),
                            ApplicationDataManager::secondsFromInstall() >= 3600});
    };
    EXPECT_THAT(Harness::runApart(launchOn(folder), askTwice), IsJson("[true, true, false]"));
    EXPECT_THAT(Harness::runApart(launchOn(folder, DAY), askTwice), IsJson("[false, false, true]"));
}

// The first run only reads, which shows what a new player starts with; the win and the coins of
// the second run must then be found by a third.
TEST(Relaunch, ANewPlayersProgressIsKept) {
    const TemporaryFolder folder;
    EXPECT_THAT(Harness::runApart(launchOn(folder), readSave),
                IsJson(R"({"level": 1, "lives": 5, "coins": 0, "notices": 0})"));
    Harness::runApart(launchOn(folder), winAndEarn);
    EXPECT_THAT(Harness::runApart(launchOn(folder), readSave),
                IsJson(R"({"level": 2, "lives": 5, "coins": 40, "notices": 0})"));
}

// A life takes 1,800 seconds. After 3,700 seconds, two lives are back (2 + 2 = 4) and 100 seconds
// count towards the next. One second later nothing more is due, so a 5 there would mean that the
// same absence was paid twice. At 5,405 seconds the third life, due at 5,400, has come, which also
// shows that the 100 seconds were not lost.
TEST(Relaunch, TheTimeAwayGivesLivesBackOnce) {
    const TemporaryFolder folder;
    Harness::runApart(launchOn(folder), [](Harness&) {
        context().get<Ledger>().setLives(2, "test");
        return Value();
    });
    EXPECT_EQ(Harness::runApart(launchOn(folder, 3'700'000), readSave)["lives"].toInt(), 4);
    EXPECT_EQ(Harness::runApart(launchOn(folder, 3'701'000), readSave)["lives"].toInt(), 4);
    EXPECT_EQ(Harness::runApart(launchOn(folder, 5'405'000), readSave)["lives"].toInt(), 5);
}

TEST(Relaunch, TheMapShowsTheLivesThatCameBackAndTheTimeToTheNext) {
    const TemporaryFolder folder;
    Harness::runApart(launchOn(folder), [](Harness& game) {
        winAndEarn(game);
        // Set after the win and the coins, so that the run ends with 2 lives whatever those steps
        // do.
        context().get<Ledger>().setLives(2, "test");
        return Value();
    });
    DriverOptions later = launchOn(folder, 3'700'000);
    // The whole game has to start here, since the test reads the texts of the map; the runs that
    // only read the save do without it.
    later.boot = Boot::Game;
    const Value shown = Harness::runApart(later, [](Harness& game) {
        game.await("the map", [] { return MobileRoot::isReady() && MobileRoot::currentStateID() == "Lobby"; });
        game.wait(1);
        // Taken right before the texts are collected, with no step between, so that the countdown
        // on the screen and the number compared with it belong to the same moment.
        const int left = UserLivesController::timeToRestoreLeft();
        const std::vector<std::string> texts = game.search().texts();
        const bool isShown = std::ranges::count(texts, "4") > 0 &&
                             std::ranges::count(texts, StringUtils::getTimeString(left, "MM:SS")) > 0;
        // Of the 3,700 seconds away, 3,600 gave two lives and 100 went towards the third, so 1,700
        // are left. The range down to 1,698 leaves room for the time that starting and waiting
        // take.
        return Value::list({Main::userModel()->lives(), left >= 1698 && left <= 1700, isShown});
    });
    EXPECT_THAT(shown, IsJson("[4, true, true]"));
}

// The timer is set 60 seconds ahead and the next run starts 120 seconds later, so the moment
// passes while no game is running. An unlockedAt of 0 afterwards means that no timer is pending.
TEST(Relaunch, AGateWhoseTimeRanOutWhileTheGameWasClosedOpensWithoutAServer) {
    const TemporaryFolder folder;
    Harness::runApart(launchOn(folder), [](Harness& game) {
        winAndEarn(game);
        context().get<Histories>().updateUnlockTimer(TimeUtil::getCurrentTimestampSec() + 60);
        return Value();
    });
    DriverOptions later = launchOn(folder, 120'000);
    later.boot = Boot::Game;
    const Value unlockedAt = Harness::runApart(later, [](Harness& game) {
        game.await("the map", [] { return MobileRoot::isReady() && MobileRoot::currentStateID() == "Lobby"; });
        // Read once the map is up, so that whatever the start does about a timer that ran out has
        // been done.
        return Value(context().get<GameSave>().startGameContract()->game->unlockedAt);
    });
    EXPECT_EQ(unlockedAt, 0);
}

TEST(Relaunch, ASaveThatMakesNoSenseIsSetAsideForItsBackup) {
    const TemporaryFolder folder;
    Harness::runApart(launchOn(folder), winAndEarn);
    const Value result = Harness::runApart(launchOn(folder), [](Harness& game) {
        // Replaces the value in the store of a running game. The step that follows lets the store
        // be written before the save is loaded, so the damage is met on disk as well.
        LocalStorage::saveString("StartGame", "rubbish");
        game.step();
        return readSave(game);
    });
    // The backup still holds the first run's win and coins, so nothing is lost, and the one notice
    // tells that the save was replaced. The damaged database is kept under its own name instead of
    // being deleted.
    EXPECT_THAT(result, IsJson(R"({"level": 2, "lives": 5, "coins": 40, "notices": 1})"));
    EXPECT_TRUE(std::filesystem::exists(folder / "save.damaged-1.db"));
}

TEST(Relaunch, ASaveOfTheWrongShapeIsSetAsideAsItWasFound) {
    // Each of these is well-formed JSON, so parsing succeeds and only a check of the shape can
    // reject it: a number, a map without its members, a list, and a game that is not a map.
    for (const std::string_view wrong : {"42", "{}", "[]", R"({"game": 3, "history": []})"}) {
        SCOPED_TRACE(wrong);
        const TemporaryFolder folder;
        Harness::runApart(launchOn(folder), winAndEarn);
        {
            // As another program would leave it, with its own way of logging.
            Database edited(folder / "save.db");
            // With a write-ahead log, a recent change may stand in a file beside the database.
            // This mode brings it into save.db itself, so the bytes read below are the complete
            // state.
            edited.run("PRAGMA journal_mode = DELETE");
            edited.run("UPDATE local SET value = ? WHERE key = 'StartGame'", {wrong});
        }
        // Read after the inner block has closed the connection, and before the game starts and can
        // touch the file.
        const std::string found = contentsOf(folder / "save.db");
        DriverOptions game = launchOn(folder);
        game.boot = Boot::Game;
        const Value result = Harness::runApart(game, [](Harness& game) {
            game.await("the first screen", [] { return MobileRoot::isReady(); });
            return readSave(game);
        });
        EXPECT_THAT(result, IsJson(R"({"level": 2, "lives": 5, "coins": 40, "notices": 1})"));
        // The file set aside must match byte for byte. Comparing inside EXPECT_TRUE keeps a
        // failure from printing two binary databases.
        EXPECT_TRUE(contentsOf(folder / "save.damaged-1.db") == found);
    }
}

// Compares the history on disk after each change with a complete serialization of the one in
// memory, then loads it in a further run. The first comparison would catch a write that leaves out
// a changed entry, the second a text that is written well but read wrongly.
TEST(Relaunch, AHistoryWrittenAgainAndAgainIsWhatAWholeWriteWouldHoldAndLoadsAsItWasLeft) {
    const TemporaryFolder folder;
    Harness::runApart(launchOn(folder), winAndEarn);
    {
        // As the server and older builds write a history: the short names only.
        Database edited(folder / "save.db");
        edited.run("PRAGMA journal_mode = DELETE");
        const Value save = Json::parse(edited.run("SELECT value FROM local WHERE key = 'StartGame'")[0][0]);
        // The entry for level 2 has no stars at all, so loading also has to cope with a missing
        // member.
        save.set("history", Json::parse(R"([{"l": 1, "sc": 500, "st": 2}, {"l": 2, "sc": 1}])"));
        edited.run("UPDATE local SET value = ? WHERE key = 'StartGame'", {Json::write(save)});
    }
    const Value turns = Harness::runApart(launchOn(folder), [](Harness& game) {
        configureSmallGame();
        // The order inside matters: change, copy the history as it should be, step so that the
        // save is written, then read the file. A copy taken after the step could hide a change
        // that the step itself made.
        const auto turn = [&game](const std::function<void()>& change) {
            change();
            const Value whole =
                SerializableObject::copyObject(context().get<GameSave>().startGameContract()->getMember("history"));
            game.step();
            const Value written =
                game.host().saveFile().savedValue(std::string(LocalStorage::USER_LOCAL_STORAGE), "StartGame");
            return written["history"].deepEquals(whole);
        };
        // The items of a braced list are evaluated from left to right, so the three turns run in
        // this order, each on top of the one before.
        return Value::list({
            turn([] { context().get<Histories>().updateHistory(2, 300, 1); }),
            turn([] { context().get<Histories>().updateHistory(1, 900, 3); }),
            turn([] {
                // An entry before the newest, changed in place.
                const auto entry = context().get<Histories>().getHistoryForRealm({})->at(1);
                // Index 1 is level 2, whose 300 points become 40 while its star stays. Nothing but
                // the following update of level 3 announces a change, so a writer that looked at
                // the newest entries alone would leave 300 in the file.
                entry->setResult(40, entry->stars());
                context().get<Histories>().updateHistory(3, 700, 2);
            }),
        });
    });
    EXPECT_THAT(turns, IsJson("[true, true, true]")) << "each turn's history as a whole write holds it";
    const Value history = Harness::runApart(launchOn(folder), [](Harness&) {
        configureSmallGame();
        Value entries = Value::list();
        for (const auto& entry : *context().get<Histories>().getHistoryForRealm({})) {
            entries.push(fmt::format("{}:{}/{}", entry->level(), entry->scores(), entry->stars()));
        }
        return entries;
    });
    // Level 1 has the result of the second turn, level 2 the one set in place, level 3 that of the
    // last update, and level 4 is the empty entry that winning level 3 opened.
    EXPECT_THAT(history, IsJson(R"(["1:900/3", "2:40/1", "3:700/2", "4:0/0"])"));
}

TEST(Relaunch, AValueBesideTheSaveThatCannotBeReadCostsOnlyItselfAndTheSaveItselfIsSetAside) {
    // Each case puts one unreadable value under a key and names the save expected after it. Damage
    // beside the save leaves the notices at 0; damage to the save itself brings the backup and one
    // notice. The brackets are well-formed JSON nested 100,000 deep, where a parser that recurses
    // without a limit could run out of stack.
    const struct {
        std::string_view store;
        std::string_view key;
        std::string value;
        std::string_view kept;
    } cases[] = {
        {"testStore", "owned", "\x8f\x01 not json", R"({"level": 2, "lives": 5, "coins": 40, "notices": 0})"},
        {"local", "acceptingGifts", std::string(100'000, '[') + std::string(100'000, ']'),
         R"({"level": 2, "lives": 5, "coins": 40, "notices": 0})"},
        // The save itself goes to its backup, which holds what the first play synced at its exit.
        {"local", "StartGame", "{\"game\": {", R"({"level": 2, "lives": 5, "coins": 40, "notices": 1})"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.key);
        const TemporaryFolder folder;
        Harness::runApart(launchOn(folder), winAndEarn);
        {
            Database edited(folder / "save.db");
            // A table's name cannot be bound as a parameter, so it is put into the statement's
            // text. The table is created if needed, because the first play may never have written
            // to that store.
            edited.run(fmt::format("CREATE TABLE IF NOT EXISTS \"{}\" (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
                                   each.store));
            // REPLACE covers both situations: it overwrites a key that is there and inserts one
            // that is not.
            edited.run(fmt::format("REPLACE INTO \"{}\" VALUES (?, ?)", each.store), {each.key, each.value});
        }
        EXPECT_THAT(Harness::runApart(launchOn(folder), readSave), IsJson(std::string(each.kept)));
    }
}

// An exception after the save was read says nothing against the save. It must therefore not be
// treated as damage: no notice, no file set aside, and the level and coins stay as they were.
TEST(Relaunch, AFailureWhileTheLoadedSaveCatchesUpKeepsTheSave) {
    const TemporaryFolder folder;
    Harness::runApart(launchOn(folder), winAndEarn);
    const Value atLoad = Harness::runApart(launchOn(folder), [](Harness& game) {
        class FailingCatchUp final : public SaveSteps {
            void caughtUp(StartGameContract& /*save*/) override { throw Error("A service failed"); }
        };
        // Put in place before readSave, since the catching up belongs to the first load. The
        // regular steps are provided again before the stored value is examined.
        context().provide<SaveSteps, FailingCatchUp>();
        const Value loaded = readSave(game);
        context().provide<SaveSteps>();
        const Value stored = LocalStorage::getObject("StartGame");
        return Value::list({loaded, stored["game"]["level"], stored["game"]["currency"]});
    });
    EXPECT_THAT(atLoad, IsJson(R"([{"level": 2, "lives": 5, "coins": 40, "notices": 0}, 2, 40])"));
    // A further run with the regular steps shows that the failure left nothing behind on disk
    // either.
    EXPECT_THAT(Harness::runApart(launchOn(folder), readSave),
                IsJson(R"({"level": 2, "lives": 5, "coins": 40, "notices": 0})"));
    EXPECT_FALSE(std::filesystem::exists(folder / "save.damaged-1.db"));
}

TEST(ShippedSettings, NoPlayerIsOfferedUnlimitedLivesYet) {
    const Value offer = Harness::runApart({.boot = Boot::Nothing}, [](Harness& game) {
        game.launch();
        // The settings arrive some time after the launch, and asking earlier would test an empty
        // configuration instead of the shipped one.
        game.await("the game settings", [] { return Config::getGameSettingsConfig("unlimitedLives").isMap(); });
        return Value::list({UnlimitedLivesBackend::config()["durationSec"],
                            UnlimitedLivesBackend::getShopItemId(nullptr, 0, 1140, Realms::REGULAR)});
    });
    // The duration is there, which shows that the settings were really read, while -1 stands for
    // no item to offer.
    EXPECT_THAT(offer, IsJson("[1800, -1]"));
}

// Changes a few members and single levels of a stored record, then reads the whole in another run.
// What was not named has to survive: the score for level 7 stays at 1200, and no entry for level 9
// appears.
TEST_F(StorageTest, AWriterOfSomeOfThePlayersStatsChangesOnlyThemAndTheNextLaunchReadsWhatItWrote) {
    const TemporaryFolder folder;
    Harness::runApart(launchOn(folder), [](Harness& game) {
        const auto stats = context().get<PlayerStats>().getPlayerStatsData();
        stats->loseLevelCounts["Lobby7"] = 3;
        stats->scoresData = {{7, 1200}};
        stats->skillData["Lobby7"] = make<USStatsData>();
        stats->skillData["Lobby7"]->playLevelAttemptsCount = 2;
        context().get<PlayerStats>().savePlayerStatsData(stats);

        context().get<PlayerStats>().changePlayerStats(
            {"loseLevelCounts", "looseInARowCount"}, [](PlayerStatData& some) {
                EXPECT_EQ(some.loseLevelCounts.at("Lobby7"), 3);
                EXPECT_TRUE(some.skillData.empty()) << "a member not asked for stands at its default";
                // Removing an entry is a change as well. The later check that one kind is left
                // would fail if the new entries were merged into the stored ones instead of taking
                // their place.
                some.loseLevelCounts.erase("Lobby7");
                some.loseLevelCounts["Lobby8"] = 1;
                some.looseInARowCount = 4;
                some.scoresData[9] = 5; // not named, so not written
            });
        // The returned bool decides whether the change is kept. Level 7 goes from 2 attempts to 3,
        // and level 8, which had no record, starts from 0 and gets 1.
        const auto counted = [](USStatsData& level) {
            ++level.playLevelAttemptsCount;
            return true;
        };
        context().get<PlayerStats>().changeLevelSkill("Lobby7", counted);
        context().get<PlayerStats>().changeLevelSkill("Lobby8", counted);
        // Returning false drops the change, so Lobby9 must be missing from the skills read later
        // even though its record was altered here.
        context().get<PlayerStats>().changeLevelSkill("Lobby9", [](USStatsData& level) {
            level.isCompleted = true;
            return false;
        });
        game.step();
        return Value();
    });
    const Value read = Harness::runApart(launchOn(folder), [](Harness&) {
        const auto whole = context().get<PlayerStats>().getPlayerStatsData();
        Value skills = Value::map();
        for (const auto& [key, level] : whole->skillData) {
            skills.set(key, level->playLevelAttemptsCount);
        }
        // The entries are evaluated in order, which matters for the scores: their number is taken
        // before the lookup of 7, because operator[] on a map would add a missing key and so raise
        // the count.
        return Value::map({{"losses", Value::map({{"Lobby8", whole->loseLevelCounts["Lobby8"]}})},
                           {"kinds", static_cast<int>(whole->loseLevelCounts.size())},
                           {"inARow", whole->looseInARowCount},
                           {"scores", static_cast<int>(whole->scoresData.size())},
                           {"score7", whole->scoresData[7]},
                           {"skills", skills}});
    });
    EXPECT_THAT(read, IsJson(R"({"losses": {"Lobby8": 1}, "kinds": 1, "inARow": 4, "scores": 1, "score7": 1200,
                                 "skills": {"Lobby7": 3, "Lobby8": 1}})"));
}

// Runs different kinds of writers one after another on the same record. After each, the text in
// the save file must equal the text of the store's value written whole, so a piece of text reused
// after it went stale shows at once, with the writer's name.
TEST_F(StorageTest, EveryWriterOfThePlayersStatsHasItsChangeWrittenWhereTheRestIsWrittenAsBefore) {
    const auto stats = context().get<PlayerStats>().getPlayerStatsData();
    for (const char* key : {"Lobby1", "Lobby2", "Lobby3"}) {
        stats->skillData[key] = make<USStatsData>();
        stats->loseLevelCounts[key] = 1;
    }
    stats->scoresData = {{7, 1200}};
    // The inner function copies the number, as it is called long after the argument of the outer
    // one is gone.
    const auto attempted = [](int attempts) {
        return [attempts](USStatsData& level) {
            level.playLevelAttemptsCount = attempts;
            return true;
        };
    };
    // The order is part of the test, since each writer starts from what the previous ones left. A
    // single skill is changed after the skills were written as one member, after the store was
    // changed directly, and so on.
    const std::vector<std::pair<std::string, std::function<void()>>> writers = {
        {"the whole record", [&] { context().get<PlayerStats>().savePlayerStatsData(stats); }},
        {"a level's skill", [&] { context().get<PlayerStats>().changeLevelSkill("Lobby2", attempted(4)); }},
        {"the same level's again", [&] { context().get<PlayerStats>().changeLevelSkill("Lobby2", attempted(5)); }},
        {"a new level's skill", [&] { context().get<PlayerStats>().changeLevelSkill("Lobby9", attempted(1)); }},
        {"a member's entry",
         [] {
             context().get<PlayerStats>().changePlayerStats(
                 {"loseLevelCounts"}, [](PlayerStatData& some) { some.loseLevelCounts["Lobby3"] = 6; });
         }},
        {"two members, one of them a number",
         [] {
             context().get<PlayerStats>().changePlayerStats({"scoresData", "looseInARowCount"},
                                                            [](PlayerStatData& some) {
                                                                some.scoresData[8] = 300;
                                                                some.looseInARowCount = 2;
                                                            });
         }},
        {"a member emptied",
         [] {
             context().get<PlayerStats>().changePlayerStats({"scoresData"},
                                                            [](PlayerStatData& some) { some.scoresData.clear(); });
         }},
        {"the skills as a member",
         [] {
             context().get<PlayerStats>().changePlayerStats(
                 {"skillData"}, [](PlayerStatData& some) { some.skillData.erase("Lobby1"); });
         }},
        {"a skill after that", [&] { context().get<PlayerStats>().changeLevelSkill("Lobby3", attempted(7)); }},
        {"the whole record again",
         [&] { context().get<PlayerStats>().savePlayerStatsData(context().get<PlayerStats>().getPlayerStatsData()); }},
        {"the store's own value",
         [] {
             // Goes round PlayerStats: the object read is a copy, so it has to be saved back. The
             // next writer then changes the same level, and must build on this value and not on
             // something remembered from before.
             const Value other = LocalStorage::getObject("playerStat");
             other["skillData"].set("Lobby2", Value::map({{"playLevelAttemptsCount", 9}}));
             LocalStorage::saveObject("playerStat", other);
         }},
        {"a skill after the store's", [&] { context().get<PlayerStats>().changeLevelSkill("Lobby2", attempted(10)); }},
        {"a member after a new record",
         [] {
             // Empties the store first, so this change has no stored record to start from and must
             // produce a complete new one.
             LocalStorage::resetSO();
             context().get<PlayerStats>().changePlayerStats({"owedWins"},
                                                            [](PlayerStatData& some) { some.owedWins["Lobby1"] = 2; });
         }},
    };
    for (const auto& [name, write] : writers) {
        write();
        step();
        // Read from the save file and not from the store, after the step that writes it; the two
        // are then compared as text, so the order of members counts too.
        const Value written = host().saveFile().savedValue(std::string(LocalStorage::USER_LOCAL_STORAGE), "playerStat");
        // Each turn's text as the record written whole would be: the kept texts of what did not change are the same.
        EXPECT_EQ(Json::write(written), Json::write(LocalStorage::getObject("playerStat"))) << "after " << name;
    }
    EXPECT_EQ(context().get<PlayerStats>().getPlayerStatsData()->owedWins.at("Lobby1"), 2);
}

// The run is in front from 0 to 30 and from 630 to 640 seconds, which makes 30 + 10 = 40 seconds,
// although 640 passed between its start and its end.
TEST_F(StorageTest, ARunsTimeInTheForegroundIsCountedAcrossItsPausesAndTheRestOfTheStatsStay) {
    context().get<PlayerStats>().changeLevelSkill("Lobby7", [](USStatsData& level) {
        level.playLevelAttemptsCount = 2;
        return true;
    });
    constexpr Milliseconds START = 1'800'000'000'000;
    // Sets the calendar to an exact second counted from START, so no result depends on how long
    // the test takes.
    const auto at = [](int seconds) { SystemTime::setCalendar(START + seconds * Milliseconds{1000}); };
    SessionInfoManager& sessions = context().one<SessionInfoManager>();
    at(0);
    sessions.onAppStarted();
    at(30);
    sessions.onAppDeactivated();
    at(630); // ten minutes in the background
    sessions.onAppActivated();
    at(640);
    sessions.onAppDeactivated();

    const auto stats = context().get<PlayerStats>().getPlayerStatsData();
    // The clock still stands at second 640, so subtracting 640 gives the run's start. The record
    // is looked up by it, which leaves room for other sessions in the list.
    const auto run = std::ranges::find_if(stats->sessionRecords, [&](const auto& record) {
        return record->startTime == context().get<ServerClock>().seconds() - 640;
    });
    // Has to stop the test when nothing is found, because the lines below dereference the
    // iterator.
    ASSERT_NE(run, stats->sessionRecords.end());
    EXPECT_EQ((*run)->totalTime, 40);
    EXPECT_EQ(stats->lastSessionEndTimeSec(), (*run)->startTime + 640);
    // Recording a session rewrites part of the same stored record, and the attempts saved at the
    // top must come through that.
    EXPECT_EQ(stats->skillData.at("Lobby7")->playLevelAttemptsCount, 2);
}

// The stored save has a single field of the game and an empty history, with no user part, and
// still has to load with its 30 coins.
TEST_F(StorageTest, ASaveIsLoadedEvenWithoutItsRegistration) {
    LocalStorage::saveObject("StartGame", Json::parse(R"({"game": {"currency": 30}, "history": []})"));
    EXPECT_EQ(save()->game->currency, 30);
}

TEST_F(StorageTest, NumbersBeyondWhatAFieldHoldsAreBoundToItsEnds) {
    // The lives are 2 to the power of 40, whose lower 32 bits are all zero: cutting the number
    // down to an int would give 0 instead of the upper limit. The other values lie far beyond both
    // ends, and item 4 lies within its range to show that such a value is left alone.
    LocalStorage::saveObject("StartGame",
                             Json::parse(R"({"game": {"currency": 1e308, "soft": -5, "lives": 1099511627776,
        "level": 1e9, "lastUnlockedLevel": -1e12, "unlockedAt": 1e300},
        "items": [{"id": 3, "value": 1e30}, {"id": 4, "value": 7}], "history": []})"));
    const GameContract& game = *save()->game;
    EXPECT_EQ(game.currency, GameContract::MOST_COINS);
    EXPECT_EQ(game.soft, 0);
    EXPECT_EQ(game.lives, GameContract::MOST_LIVES);
    EXPECT_EQ(game.level, GameContract::MOST_LEVELS);
    EXPECT_EQ(game.lastUnlockedLevel, 0);
    EXPECT_EQ(game.unlockedAt, GameContract::LATEST_SECOND);
    EXPECT_EQ(save()->items->at(0)->value, ItemContract::MOST_OF_AN_ITEM);
    EXPECT_EQ(save()->items->at(1)->value, 7);
    // A server's answer is bound by the same record.
    const auto answer = make<StartGameContract>(Json::parse(R"({"game": {"currency": 1e308, "level": 1e9}})"));
    EXPECT_EQ(answer->game->currency, GameContract::MOST_COINS);
    EXPECT_EQ(answer->game->level, GameContract::MOST_LEVELS);
}

// Follows three identities on one device. The argument of updateLastUserID decides the outcome:
// with false the new player takes over the save, and without it the save starts over apart from
// its history.
TEST_F(StorageTest, AnotherPlayerKeepsOnlyTheHistory) {
    MergeManager::setUserSocialId("ann");
    context().get<PlayerIdentity>().updateLastUserID();
    winAndEarn(*this);
    ApplicationDataManager::setIsAppLiked(true);

    MergeManager::setUserSocialId("bea");
    // A sync is required as long as the current id differs from the last one recorded, here "bea"
    // against "ann".
    EXPECT_TRUE(context().get<PlayerIdentity>().isSyncRequired());
    context().get<PlayerIdentity>().updateLastUserID(false);
    EXPECT_EQ(save()->game->currency, 40);

    MergeManager::setUserSocialId("cyd");
    context().get<PlayerIdentity>().updateLastUserID();
    EXPECT_EQ(context().get<PlayerIdentity>().lastUserID(), "cyd");
    EXPECT_EQ(save()->game->currency, 0);
    // Two entries: level 1, which was won, and level 2, which that win opened. The scores waiting
    // to be sent are dropped nevertheless, while the mark that the app is liked stays.
    EXPECT_EQ(stored()["history"].size(), 2u);
    EXPECT_THAT(context().get<PendingScores>().getScoresToSync(), IsJson("{}"));
    EXPECT_TRUE(ApplicationDataManager::isAppLiked());
    // A record with nothing filled in is refused with an exception.
    EXPECT_THROW(context().get<PlayerIdentity>().updateSocialUserData(make<SocialUserStorageData>()),
                 std::runtime_error);
}

TEST_F(StorageTest, DailyMarksStartOverOnTheNextDay) {
    // One login as the game books it: the date first, then a session counted in the stored
    // statistics. It returns whether this was the day's first login together with the day's number
    // of sessions.
    const auto logIn = [] {
        context().get<LoginsAndStartBalance>().updateLastLoginDate();
        const auto stats = context().get<PlayerStats>().getPlayerStatsData();
        stats->startSession();
        context().get<PlayerStats>().savePlayerStatsData(stats);
        return std::pair{context().get<LoginsAndStartBalance>().isFirstLoginPerDay(), stats->sessionsTodayCount};
    };
    // The very first login does not count as the first of a day; that answer turns true when a
    // login follows one of an earlier day, as after the skip below.
    EXPECT_EQ(logIn(), std::pair(false, 1));
    EXPECT_EQ(logIn(), std::pair(false, 2));
    context().get<LoginsAndStartBalance>().updateShowRateUsDate();
    EXPECT_TRUE(context().get<LoginsAndStartBalance>().wasRateUsShownToday());

    host().skipTime(DAY);
    EXPECT_EQ(logIn(), std::pair(true, 1));
    EXPECT_FALSE(context().get<LoginsAndStartBalance>().wasRateUsShownToday());
}

// The short keys are what a stored save contains, so they are spelled out here and checked
// directly in the store as well as through the class.
TEST_F(StorageTest, TheGainsMadeOfflineThatAnEarlierGameKeptAreReadAndKeptUnderTheSameKeys) {
    LocalStorage::saveNumber("d", 20);
    LocalStorage::saveNumber("scd", 7);
    OfflineGains& gains = context().get<OfflineGains>();
    EXPECT_EQ(gains.getHardCurrencyDelta(), 20);
    EXPECT_EQ(gains.getSoftCurrencyDelta(), 7);

    // A delta may be negative: 20 - 5 leaves 15, and 7 + 3 makes 10.
    gains.addHardCurrencyDelta(-5);
    gains.addSoftCurrencyDelta(3);
    EXPECT_EQ(LocalStorage::getNumber("d"), 15);
    EXPECT_EQ(LocalStorage::getNumber("scd"), 10);
    gains.resetHardCurrencyDelta();
    gains.resetSoftCurrencyDelta();
    // A reset writes 0 under the key and does not remove it.
    EXPECT_TRUE(LocalStorage::hasData("d"));
    EXPECT_EQ(LocalStorage::getNumber("d"), 0);
    EXPECT_EQ(LocalStorage::getNumber("scd"), 0);
    // Given one amount, the request carries it as the hard currency, and the soft currency gets
    // -1, which is distinct from a real balance of 0.
    const auto record = gains.generateUserBalanceSyncData(12);
    EXPECT_EQ(record->hardCurrency, 12);
    EXPECT_EQ(record->softCurrency, -1) << "a balance left out of the request";
}

TEST_F(StorageTest, TheFriendsHelpThatAnEarlierGameKeptIsReadAndKeptInTheSameForm) {
    LocalStorage::saveObject("helpersFriends", Json::parse(R"({"helpers": [
        {"sid": "ann", "episodes": [5, 6], "levels": [40, 52, 40]}, {"sid": "bob", "episodes": [6], "levels": []}]})"));
    HelpingFriends& help = context().get<HelpingFriends>();
    ASSERT_EQ(help.getHelpersList().size(), 2u);
    EXPECT_EQ(help.getHelpersList().at(0)->levels, (std::vector<int>{40, 52, 40}));

    // Takes episode 6 from both friends, but level 40 once per friend: of 40, 52, 40 the first
    // goes and 52, 40 remain. Bob stays in the list although he has nothing left.
    help.removeHelpers(6, 40);
    EXPECT_THAT(LocalStorage::getObject("helpersFriends"), IsJson(R"({"helpers": [
        {"sid": "ann", "episodes": [5], "levels": [52, 40]}, {"sid": "bob", "episodes": [], "levels": []}]})"));
    // No friend has episode 9, so this must leave the levels alone.
    help.removeHelpers(9);
    EXPECT_EQ(help.getHelpersList().at(0)->levels, (std::vector<int>{52, 40})) << "nothing of an episode not helped";
}

// Compares the stored save as text before and after a switch, so that a member which gets lost,
// reordered or written in another form on the way is noticed.
TEST_F(StorageTest, ASwitchOfASaveThatAnEarlierGameWroteChangesOnlyItsOwnField) {
    LocalStorage::saveObject("StartGame", Json::parse(R"({"game": {"currency": 30, "soft": 12, "lives": 4, "level": 3,
        "sound": 1, "music": 1, "meta": [{"id": 1, "extendedId": "p1", "itemLevel": 2, "helperSkillLevel": 1}]},
        "user": {"countdown": 0}, "history": [{"l": 1, "sc": 500, "st": 2}, {"l": 2, "sc": 0, "st": 0}]})"));
    // Has the save written once by the game before the baseline is taken. Differences between the
    // hand-written JSON and the game's own form are then out of the way, and what changes later
    // comes from the switch.
    context().get<GameSave>().updateStartGameContract(nullptr);
    Value written = stored();

    context().get<PlayerGoods>().updateSettings(PlayerGoods::MUSIC, false);
    // The expected change is made by hand in the baseline. It is the number 0 and not false, and
    // the comparison as text tells the two apart.
    written["game"].set("music", 0);
    EXPECT_EQ(Json::write(stored()), Json::write(written));
    context().get<PlayerGoods>().updateSettings("volume", false);
    EXPECT_EQ(Json::write(stored()), Json::write(written)) << "another key changes nothing";
    EXPECT_EQ(save()->game->meta->at(0)->itemLevel, 2);
}

TEST_F(StorageTest, TheRealmsRecordsBesideTheSaveThatAnEarlierGameKeptAreReadAndKeptInTheSameForm) {
    save();
    LocalStorage::saveObject("realmHelperData",
                             Json::parse(R"({"rewardedEpisodeKey": "", "completedTutorials": ["Saga"]})"));
    LocalStorage::saveString("extraEpisodeTrigger", "EE2");
    LocalStorage::saveNumber("extraEpisodeTriggerLevel", 14);
    EpisodeRecords& episodes = context().get<EpisodeRecords>();
    EXPECT_EQ(episodes.getExtraEpisodesHelperData()->completedTutorials, (std::vector<std::string>{"Saga"}));
    EXPECT_EQ(episodes.extraEpisodeTriggeredKey(), "EE2");
    EXPECT_EQ(episodes.extraEpisodeTriggeredLevel(), 14);

    // The new name is added after the one already there, and the rest of the record, including the
    // empty key, is written back unchanged.
    episodes.updateTutorial("11", "Tale");
    EXPECT_THAT(LocalStorage::getObject("realmHelperData"),
                IsJson(R"({"rewardedEpisodeKey": "", "completedTutorials": ["Saga", "Tale"]})"));
    episodes.updateExtraEpisodeTriggeredKey("EE3");
    episodes.updateExtraEpisodeTriggeredLevel(20);
    EXPECT_EQ(LocalStorage::getString("extraEpisodeTrigger"), "EE3");
    EXPECT_EQ(LocalStorage::getNumber("extraEpisodeTriggerLevel"), 20);
}

TEST_F(StorageTest, TheShopsCatalogueIsBuiltOnceAndWrittenUnderTheKeyOfAnEarlierGame) {
    // Has to come before the catalogue is first asked for: it is built once, and settings that
    // arrive later would not be in it.
    configure(Config::GAME_SETTINS_CONFIG, R"({"exchangeHCItems": [{"id": "e1", "price": 30, "sc": 200}]})");
    GameSave& save = context().get<GameSave>();
    const auto catalogue = save.getItemsContract();
    EXPECT_EQ(save.getItemsContract(), catalogue) << "built once";
    EXPECT_FALSE(LocalStorage::hasData("GetItems")) << "nothing written before it is asked";

    // Without an argument, the catalogue already built is the one that gets written.
    save.updateGetItemsContract();
    EXPECT_THAT(LocalStorage::getObject("GetItems")["exchangeHCItems"],
                IsJson(R"([{"id": "e1", "price": 30, "sc": 200}])"));
    const auto given = make<GetItemsContract>();
    // A given catalogue takes the place of the built one in memory and in the store. As it has no
    // exchange items, the stored ones must be gone, which shows that the two are not merged.
    save.updateGetItemsContract(given);
    EXPECT_EQ(save.getItemsContract(), given);
    EXPECT_TRUE(LocalStorage::getObject("GetItems")["exchangeHCItems"].isNull());
}

TEST_F(StorageTest, TheScoresThatAnEarlierGameLeftWaitingForTheServerAreSentAndAcknowledgedInTheSameRecord) {
    save();
    // Three separate sets of waiting scores, each with a different level and score, so that a
    // mix-up between them would show in the checks below.
    LocalStorage::saveObject("playerStat", Json::parse(R"({"scoresData": {"7": 1200}, "scoresOptionalData": {"2": 20},
        "realmsData": {"Tale": {"1": 70}}, "looseInARowCount": 3})"));
    PendingScores& pending = context().get<PendingScores>();
    EXPECT_THAT(pending.getScoresToSync(), IsJson(R"({"7": 1200})"));
    EXPECT_THAT(pending.getOptionalScoresToSync(), IsJson(R"({"2": 20})"));
    EXPECT_THAT(pending.getRealmsDataToSync(), IsJson(R"({"Tale": {"1": 70}})"));

    // Acknowledges the very score that was waiting, 20 for level 2. It is removed from the
    // optional scores alone, and the 1200 for level 7 goes on waiting.
    pending.onOptionalScoresSynced(Json::parse(R"({"2": 20})"));
    const Value stored = LocalStorage::getObject("playerStat");
    EXPECT_THAT(stored["scoresOptionalData"], IsJson("{}"));
    EXPECT_THAT(stored["scoresData"], IsJson(R"({"7": 1200})"));
    EXPECT_EQ(stored["looseInARowCount"].toInt(), 3) << "the rest of the record stays as it was";
}

} // namespace
} // namespace skyrowan
