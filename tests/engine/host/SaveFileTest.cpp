/*
 * Puts SaveFile through commits, kills, damage, full disks and refused folders, and checks what a
 * later opening finds. Most tests follow one path: open a save in a temporary folder, change its
 * stores, commit or sync, let the object go, then open the folder again and compare values and
 * notices. The fixture's folder and list of notices are shared by all openings in a test, and only
 * one SaveFile may hold the folder at a time. Named steps that the save reports while it works let
 * tests kill or hold it at a chosen point.
 */
#include "engine/host/SaveFile.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/host/Database.h"
#include "playtest/driver/ChildProcess.h"
#include "playtest/driver/TemporaryFolder.h"
#include "support/FileContents.h"

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <future>
#include <set>
#include <thread>

#include <sys/resource.h>
#include <unistd.h>

namespace skyrowan {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

/// Makes every write beyond this size of a file fail, as on a full disk.
void limitFileSize(rlim_t bytes) {
    // By default the signal for passing the limit ends the process; ignored, it turns into a write
    // that fails with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit changes, so a later call with RLIM_INFINITY can raise it again as far as
    // the hard limit. It binds the whole process, the test's own files included, so it has to be
    // lifted soon.
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
}

/// A wallet set later: counts how often it is made as a value and written as its JSON text.
struct LaterWallet {
    int made = 0;
    int written = 0;
    int coins = 1;

    // The returned functions keep a pointer to this wallet, so it has to outlive every store that
    // may still call them.
    std::function<std::optional<Value>()> make() {
        return [this]() -> std::optional<Value> {
            ++made;
            return Value::map({{"coins", coins}});
        };
    }
    std::function<std::optional<std::string>()> json() {
        return [this]() -> std::optional<std::string> {
            ++written;
            // The extra "as" entry marks the text: a value read back with it came from here, one
            // without it came from make.
            return fmt::format(R"({{"coins":{},"as":"text"}})", coins);
        };
    }
};

class SaveFileTest : public testing::Test {
protected:
    std::unique_ptr<SaveFile> open(SaveFile::Step atStep = {}) {
        return std::make_unique<SaveFile>(
            folder.path(), [this](const PlayerNotice& notice) { notices.push_back(notice.english); },
            std::move(atStep));
    }

    /// A save read and its log begun on another thread, as the host does at a launch.
    std::unique_ptr<SaveFile> readAside(SaveFile::Step atStep = {}) {
        auto save = std::make_unique<SaveFile>(
            folder.path(), [this](const PlayerNotice& notice) { notices.push_back(notice.english); },
            SaveFile::ReadLater{}, std::move(atStep));
        // The join means that reading is over on return. A log beginning that is held at its step
        // does not hold up the join, or the tests with HeldLogBeginning would never get their save
        // back.
        std::thread([&] {
            save->read();
            save->beginLogAside();
        }).join();
        return save;
    }

    // Several tests rely on this leaving both save.db and save.backup.db behind, with the folder
    // free to be opened again.
    void saveCoins(int coins) {
        const auto save = open();
        save->store("local").set("coins", coins);
        save->sync();
    }

    // This is a full opening, with any recovery and notice that brings, and it throws while
    // another SaveFile holds the folder.
    Value savedCoins() { return open()->store("local").get("coins"); }

    TemporaryFolder folder;
    std::vector<std::string> notices;
};

TEST_F(SaveFileTest, KeepsWhatWasCommittedAndNothingElse) {
    // The name holds a quote and a statement, so it works as a store's name only if it is quoted
    // properly wherever it enters SQL.
    const std::string oddName = R"(storage.track"; DROP TABLE local; --)";
    const Value history = Value::map({{"stars", Value::list({3, 1.5, nullptr})}, {"name", "Zoë\n'\""}});
    {
        // The first commit writes all four values, the second takes two out again, and the last
        // set is never committed. Its absence below shows that letting a save go does not commit.
        const auto save = open();
        save->store("local").set("history", history);
        save->store("local").set("gone", true);
        save->store("web").set("gone", true);
        save->store(oddName).set("", 7);
        save->commit();
        save->store("local").erase("gone");
        save->store("web").clear();
        save->commit();
        save->store("local").set("uncommitted", true);
    }
    const auto save = open();
    EXPECT_THAT(save->store("local").entries().keys(), ElementsAre("history"));
    EXPECT_TRUE(save->store("local").get("history").deepEquals(history));
    EXPECT_TRUE(save->store("web").entries().empty());
    EXPECT_EQ(save->store(oddName).get("").toInt(), 7);
    EXPECT_THAT(notices, IsEmpty());
}

// A tool hands the save to a game in another folder while this one goes on; a copy made again replaces the last.
TEST_F(SaveFileTest, ACopyIntoAnotherFolderHoldsWhatTheStoresHeldThenAndTheSaveGoesOnWriting) {
    const TemporaryFolder other;
    auto save = open();
    for (const int coins : {3, 4}) {
        // No commit comes before the copy, so the copy must take what the stores hold, not what
        // the file holds. The second round, with 4, has to replace the first copy.
        save->store("local").set("coins", coins);
        save->copyInto(other.path());
    }
    save->store("local").set("coins", 5);
    save->sync();
    // The save must let go of the folder before savedCoins can open it.
    save.reset();
    EXPECT_EQ(savedCoins().toInt(), 5);
    SaveFile copy(other.path(), [](const PlayerNotice&) {});
    EXPECT_EQ(copy.store("local").get("coins").toInt(), 4);
    EXPECT_THAT(notices, IsEmpty());
}

TEST_F(SaveFileTest, AValueSetLaterIsMadeOnceWhenReadOrCommittedAndAsItStandsThen) {
    int made = 0;
    int coins = 1;
    // Each call gives a new maker that reads coins when it runs, not when it is set; this is how
    // the test sees the moment of making.
    const auto later = [&] {
        return [&]() -> std::optional<Value> {
            ++made;
            return coins;
        };
    };
    {
        const auto save = open();
        Store& local = save->store("local");
        local.set("coins", 0);
        save->commit();
        // Each setLater replaces the one before, so the commit runs one maker instead of three,
        // and has() runs none.
        for (int each = 0; each < 3; ++each) {
            local.setLater("coins", later());
        }
        EXPECT_EQ(made, 0);
        EXPECT_TRUE(local.has("coins"));
        coins = 5;
        save->commit();
        EXPECT_EQ(made, 1);
        EXPECT_EQ(local.get("coins").toInt(), 5);

        // Read before the commit, it is made then; a set, an erase or a failed making replaces or keeps it.
        local.setLater("coins", later());
        coins = 6;
        EXPECT_EQ(local.get("coins").toInt(), 6);
        EXPECT_EQ(made, 2);
        // Both makers are dropped before anyone needs their value, one by a set and one by an
        // erase, so made stays at 2.
        local.setLater("coins", later());
        local.set("coins", 7);
        local.setLater("gone", later());
        local.erase("gone");
        // A maker that gives nothing for a key without an earlier value leaves that key out of the
        // entries.
        local.setLater("kept", [] { return std::optional<Value>(); });
        EXPECT_THAT(local.entries().keys(), ElementsAre("coins"));
        EXPECT_EQ(made, 2);
        save->commit();
    }
    EXPECT_EQ(savedCoins().toInt(), 7);
    EXPECT_FALSE(open()->store("local").has("gone"));
}

TEST_F(SaveFileTest, AValueSetLaterWithItsJsonIsWrittenAsThatTextAndReadFromIt) {
    LaterWallet wallet;
    const auto make = wallet.make();
    const auto json = wallet.json();
    int& made = wallet.made;
    int& written = wallet.written;
    int& coins = wallet.coins;
    {
        const auto save = open();
        Store& local = save->store("local");
        local.set("rows", 2);
        // With a text on offer the commit asks for that alone: two settings give one writing and
        // no making.
        local.setLater("wallet", make, json);
        local.setLater("wallet", make, json);
        coins = 5;
        save->commit();
        EXPECT_EQ(written, 1);
        EXPECT_EQ(made, 0);
        // A later commit that did not change it writes nothing of it, and counts the rows without reading it.
        coins = 6;
        local.set("rows", 3);
        save->commit();
        EXPECT_EQ(written, 1);
        // The value is parsed from the committed text, so it shows 5 although coins is 6 by now.
        EXPECT_TRUE(local.get("wallet").deepEquals(Json::parse(R"({"coins":5,"as":"text"})")));
        EXPECT_EQ(made, 0);

        // Without a text it is made, and written as any value; read first, it is made and its text never asked.
        local.setLater("wallet", make, [] { return std::optional<std::string>(); });
        local.setLater("purse", make, json);
        // This read makes the purse, and the commit then makes the wallet, whose text is missing;
        // together they bring made to 2.
        EXPECT_EQ(local.get("purse")["coins"].toInt(), 6);
        save->commit();
        EXPECT_EQ(made, 2);
        EXPECT_EQ(written, 1);
    }
    const auto save = open();
    EXPECT_TRUE(save->store("local").get("wallet").deepEquals(Value::map({{"coins", 6}})));
    EXPECT_TRUE(save->store("local").get("purse").deepEquals(Value::map({{"coins", 6}})));
    EXPECT_EQ(save->store("local").get("rows").toInt(), 3);
    EXPECT_THAT(notices, IsEmpty()); // the rows were counted right, so the save is not taken for a damaged one
}

// A process whose save folder is put back after it writes nothing from some point on: its stores hold what commits
// that write would leave them holding, and the file holds what it held at that point.
TEST_F(SaveFileTest, ACommitThatWritesNothingLeavesTheStoresAsOneThatWritesAndTheFileAsItWas) {
    // Both rounds go through the same steps and checks on the live stores; only what a new opening
    // finds afterwards differs.
    for (const bool writes : {true, false}) {
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        LaterWallet wallet;
        const auto make = wallet.make();
        const auto json = wallet.json();
        const int& made = wallet.made;
        const int& written = wallet.written;
        int& coins = wallet.coins;
        {
            const auto save = open();
            Store& local = save->store("local");
            local.set("rows", 2);
            save->commit();
            if (!writes) {
                // From here on the file must keep rows at 2 and know no wallet, whatever is
                // committed or synced.
                save->writeNothing();
            }
            local.setLater("wallet", make, json);
            coins = 5;
            save->commit();
            coins = 6;
            local.set("rows", 3);
            save->commit();
            // Read from the text of the commit, and not asked for again by the second.
            EXPECT_TRUE(local.get("wallet").deepEquals(Json::parse(R"({"coins":5,"as":"text"})"))) << writes;
            EXPECT_EQ(made, 0) << writes;
            EXPECT_EQ(written, 1) << writes;
            local.erase("rows");
            save->sync();
            EXPECT_FALSE(local.has("rows")) << writes;
        }
        const auto save = open();
        if (writes) {
            EXPECT_TRUE(save->store("local").get("wallet").deepEquals(Json::parse(R"({"coins":5,"as":"text"})")));
            EXPECT_FALSE(save->store("local").has("rows"));
        } else {
            // The wallet, the 3 and the erasing of rows came after writeNothing, so none of them
            // reached the file.
            EXPECT_FALSE(save->store("local").has("wallet"));
            EXPECT_EQ(save->store("local").get("rows").toInt(), 2);
        }
        EXPECT_THAT(notices, IsEmpty()) << writes;
    }
}

// A long save set again at every change mostly comes out as it was: a row whose text is what the last commit wrote is
// not written again, and one that a failed commit did not write is written at the next, whatever it holds by then.
TEST_F(SaveFileTest, ARowThatComesOutAsItWasCommittedIsNotWrittenAgain) {
    const std::string history(200000, 'h');
    const auto save = open();
    // Commits and tells how many bytes the write-ahead log grew since the last call. The exchange
    // stores the new size and gives back the old: sizes of 0, 210000 and 214000 would give 210000
    // and then 4000.
    auto logGrowth = [&, size = std::uintmax_t{0}]() mutable {
        save->commit();
        const std::uintmax_t now = fs::file_size(folder / "save.db-wal");
        return now - std::exchange(size, now);
    };
    save->store("local").set("history", history);
    save->store("local").set("coins", 1);
    EXPECT_GT(logGrowth(), history.size());
    save->store("local").set("history", history);
    save->store("local").set("coins", 2);
    // Only the coins have changed, so the log must grow by less than 50000 bytes, far less than
    // the history's 200000.
    EXPECT_LT(logGrowth(), history.size() / 4);
    save->store("local").erase("history");
    // This commits the erasing and moves the starting size on, so the next growth belongs to the
    // history alone. The row is gone from the file, so the same text must be written again.
    logGrowth();
    save->store("local").set("history", history);
    EXPECT_GT(logGrowth(), history.size());

    limitFileSize(0);
    save->store("local").set("coins", 5);
    save->commit();
    limitFileSize(RLIM_INFINITY);
    ASSERT_TRUE(save->isFailing());
    // The same 5 is set again after a commit that failed. Compared with that attempt it would look
    // unchanged and be skipped; it has to be compared with what was really written.
    save->store("local").set("coins", 5);
    save->commit();
    EXPECT_FALSE(save->isFailing());
    EXPECT_EQ(save->savedValue("local", "coins").toInt(), 5);
    // Frees the folder while the object is still alive, so that the next opening is not refused.
    save->release();
    const auto reopened = open();
    EXPECT_EQ(reopened->store("local").get("coins").toInt(), 5);
    EXPECT_EQ(reopened->store("local").get("history").toString(), history);
    EXPECT_THAT(notices, ElementsAre(HasSubstr("cannot be saved")));
}

TEST_F(SaveFileTest, RefusesASecondGameUntilTheFirstHasGone) {
    auto first = open();
    // The temporary save is refused in its constructor, and the first keeps its hold until it is
    // reset.
    EXPECT_THAT([&] { open(); }, ThrowsMessage<Error>(HasSubstr("already running")));
    first.reset();
    EXPECT_NO_THROW(open());
}

TEST_F(SaveFileTest, ASaveReadLaterLocksAtOnceAndReadsOnAnotherThreadAsAtOnce) {
    saveCoins(120);
    // The garbage makes any early reading visible: it would set the file aside and add a notice
    // before read() is called.
    putContents(folder / "save.db", std::string(9000, 'x'));
    SaveFile later(
        folder.path(), [this](const PlayerNotice& notice) { notices.push_back(notice.english); },
        SaveFile::ReadLater{});
    EXPECT_THAT([&] { open(); }, ThrowsMessage<Error>(HasSubstr("already running")));
    EXPECT_THAT(notices, IsEmpty());
    EXPECT_EQ(contentsOf(folder / "save.db"), std::string(9000, 'x'));

    // Recovery happens here, off the main thread, and has to end with the same value and the same
    // notice as a direct opening.
    std::thread([&] { later.read(); }).join();
    EXPECT_EQ(later.store("local").get("coins").toInt(), 120);
    EXPECT_THAT(notices, ElementsAre(HasSubstr("last backup")));
}

TEST_F(SaveFileTest, AnEmptySaveBeginsItsLogAsideAndOneThatHoldsAnythingIsLeftAsFound) {
    // The file's header tells its journal: 2 in bytes 18 and 19 for the write-ahead log.
    const auto isLogged = [this] {
        const std::string header = contentsOf(folder / "save.db").substr(18, 2);
        return header == std::string("\2\2", 2);
    };

    readAside().reset();
    EXPECT_TRUE(isLogged());
    {
        Database file(folder / "save.db");
        // The log is begun without any table being made, so the file still counts as empty.
        // Database gives its results as text, hence "0".
        EXPECT_EQ(file.run("SELECT count(*) FROM sqlite_schema"), std::vector<Database::Row>{{"0"}});
    }
    {
        // The first commit may come while the log is being begun, and leave its changes to the next.
        const auto save = readAside();
        save->store("local").set("coins", 120);
        save->commit();
        // Whichever way the race with the log went, this second writing must bring the 120 into
        // the file.
        save->sync();
    }
    EXPECT_EQ(savedCoins().toInt(), 120);

    fs::remove_all(folder / "save.db");
    {
        Database file(folder / "save.db");
        // This file holds a row but is not in write-ahead mode, so a change of its journal would
        // show in the header bytes.
        file.run("CREATE TABLE local (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
        file.run("INSERT INTO local VALUES ('coins', '30')");
    }
    const std::string found = contentsOf(folder / "save.db");
    {
        const auto save = readAside();
        EXPECT_EQ(save->store("local").get("coins").toInt(), 30);
    }
    // Compared as a bool, so a failure does not print the whole binary file.
    EXPECT_TRUE(contentsOf(folder / "save.db") == found);
    EXPECT_FALSE(isLogged());
    EXPECT_THAT(notices, IsEmpty());
}

/// Holds the thread that begins a save's log at its start, until the test lets it go on.
struct HeldLogBeginning {
    /// The save's steps, which hold it there; the save goes before this.
    SaveFile::Step steps() {
        return [this](std::string_view step) {
            if (step == "log beginning") {
                // A promise can be set only once, so one of these serves a single log beginning.
                hasBegun.set_value();
                goOn.wait();
            }
        };
    }

    /// How long a commit took while the log was held, which a watch lets go on after two seconds whatever happens.
    double secondsToCommit(SaveFile& save) {
        // The commit is timed only once the other thread stands at its step; otherwise it might
        // run before the log is begun and prove nothing.
        EXPECT_EQ(begun.wait_for(std::chrono::seconds(5)), std::future_status::ready);
        std::promise<void> committed;
        std::thread watch([&] {
            // A commit that waited for the log would hang for good without this. With it, such a
            // commit takes about two seconds and fails the callers' bound of one second.
            committed.get_future().wait_for(std::chrono::seconds(2));
            release.set_value();
        });
        const auto start = std::chrono::steady_clock::now();
        save.commit();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        committed.set_value();
        watch.join();
        return took.count();
    }

    std::promise<void> hasBegun;
    // It is shared because a test may wait on it more than once: first to see that nothing has
    // begun, later to see that it has. The promise has to be declared before it.
    std::shared_future<void> begun = hasBegun.get_future().share();
    std::promise<void> release;
    std::shared_future<void> goOn = release.get_future().share();
};

TEST_F(SaveFileTest, ACommitWhileTheLogIsBegunAsideLeavesItsChangesToTheNextOne) {
    const auto isLogged = [this] { return contentsOf(folder / "save.db").substr(18, 2) == std::string("\2\2", 2); };
    {
        // A new player's save begins its log as soon as it is read.
        HeldLogBeginning held;
        const auto save = readAside(held.steps());
        save->store("local").set("coins", 120);
        EXPECT_LT(held.secondsToCommit(*save), 1.0);
        // The commit came back without writing, so the file does not know the coins yet; the next
        // commit, with the log free, writes them.
        EXPECT_TRUE(save->savedValue("local", "coins").isAbsent());
        save->commit();
        EXPECT_EQ(save->savedValue("local", "coins").toInt(), 120);
    }
    EXPECT_EQ(savedCoins().toInt(), 120);

    fs::remove_all(folder / "save.db");
    {
        Database file(folder / "save.db");
        file.run("PRAGMA journal_mode = WAL");
        file.run("CREATE TABLE local (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
        file.run("INSERT INTO local VALUES ('coins', '30')");
    }
    {
        // One that holds anything, once the game has accepted what it found.
        HeldLogBeginning held;
        const auto save = readAside(held.steps());
        save->holdUntilAccepted();
        save->store("local").set("coins", 31);
        save->commit();
        // Neither the reading nor the commit may begin the log before accept(); 100 ms without a
        // sign of it is taken as proof.
        EXPECT_NE(held.begun.wait_for(std::chrono::milliseconds(100)), std::future_status::ready);
        save->accept();
        EXPECT_LT(held.secondsToCommit(*save), 1.0);
        // Still the 30 found in the file: the commit before accept() wrote nothing, and the one
        // during the held log left the 31 for later.
        EXPECT_EQ(save->savedValue("local", "coins").toInt(), 30);
        save->store("local").set("coins", 32);
        save->commit();
        EXPECT_EQ(save->savedValue("local", "coins").toInt(), 32);
    }
    EXPECT_TRUE(isLogged());
    EXPECT_EQ(savedCoins().toInt(), 32);
    EXPECT_THAT(notices, IsEmpty());
}

TEST_F(SaveFileTest, NeverHoldsAPriceWithoutItsGoodsWhenKilled) {
    constexpr int KILLS = 40;
    int lastGoods = 0;
    // Each buyer lives longer than the last; on a busy machine it takes more of them until one has bought anything.
    for (int kill = 0; kill < (lastGoods > 0 ? KILLS : 10 * KILLS); ++kill) {
        ChildProcess buyer([this]() -> Value {
            const auto save = open();
            // The buyer goes on from the goods on file and never stops by itself; it ends only by
            // the kill.
            for (int goods = save->store("app").get("goods").toInt() + 1;; ++goods) {
                save->store("local").set("coins", -goods);
                save->store("app").set("goods", goods);
                // Price and goods lie in different stores but go out in one commit. Every fiftieth
                // round syncs instead, so that kills can also fall into that work.
                goods % 50 == 0 ? save->sync() : save->commit();
            }
        });
        // The delay grows by 1.25 ms each round, from 0 to 48.75 ms at round 39, and so moves the
        // kill through opening and buying.
        std::this_thread::sleep_for(std::chrono::microseconds(kill * 1250));
        buyer.kill();
        ASSERT_THAT(buyer.wait().faults, ElementsAre(HasSubstr("signal 9")));

        const auto save = open();
        const int goods = save->store("app").get("goods").toInt();
        ASSERT_EQ(save->store("local").get("coins").toInt(), -goods);
        // The exchange remembers this count and compares it with the last, so no buyer may leave
        // fewer goods than an earlier one did.
        ASSERT_GE(goods, std::exchange(lastGoods, goods));
    }
    EXPECT_GT(lastGoods, 0);
    EXPECT_THAT(notices, IsEmpty());
}

TEST_F(SaveFileTest, SetsADamagedFileAsideAndGoesOnFromTheBackup) {
    saveCoins(120);
    const std::string whole = contentsOf(folder / "save.db");
    // The cases are a file that is no database, one cut in half, one with a good beginning and
    // ruined pages after it, and one of no length.
    const std::string damages[] = {
        std::string(9000, 'x'),
        whole.substr(0, whole.size() / 2),
        whole.substr(0, 200) + std::string(whole.size() - 200, '\xff'),
        "",
    };
    int number = 0;
    for (const std::string& damaged : damages) {
        SCOPED_TRACE(++number);
        putContents(folder / "save.db", damaged);
        EXPECT_EQ(savedCoins().toInt(), 120);
        // Emptying the list each round makes the check cover this opening alone. That opening has
        // also put a good save back, which the next round damages.
        EXPECT_THAT(std::exchange(notices, {}), ElementsAre(HasSubstr("last backup")));
        EXPECT_TRUE(contentsOf(folder / fmt::format("save.damaged-{}.db", number)) == damaged);
    }
}

TEST_F(SaveFileTest, GoesOnFromTheBackupWhenTheSaveIsMissingOrLostRowsOrTables) {
    {
        const auto save = open();
        save->store("local").set("coins", 120);
        save->store("app").set("goods", 3);
        save->sync();
    }
    // SQLite opens all of these without complaint, so the loss has to be noticed from what the
    // file holds. The last two take the "@contents" table's rows, or the table itself, as well.
    const std::string statements[] = {
        "DELETE FROM local",
        "DROP TABLE local",
        "DELETE FROM app",
        "DELETE FROM local; DELETE FROM app; DELETE FROM \"@contents\"",
        "DROP TABLE local; DROP TABLE app; DROP TABLE \"@contents\"",
    };
    int number = 0;
    for (const std::string& statement : statements) {
        SCOPED_TRACE(statement);
        {
            Database database(folder / "save.db");
            std::string rest = statement;
            // Runs the statements one at a time. For "DELETE FROM local; DELETE FROM app" the
            // first end is 17, and the rest starts at 18; without a further semicolon, the
            // remainder runs and the rest becomes empty.
            for (std::size_t end; !rest.empty(); rest = end == std::string::npos ? "" : rest.substr(end + 1)) {
                end = rest.find(';');
                database.run(rest.substr(0, end));
            }
        }
        const std::string damaged = contentsOf(folder / "save.db");
        EXPECT_EQ(savedCoins().toInt(), 120);
        EXPECT_THAT(std::exchange(notices, {}), ElementsAre(HasSubstr("last backup")));
        EXPECT_TRUE(contentsOf(folder / fmt::format("save.damaged-{}.db", ++number)) == damaged);
    }
    // Here nothing is left to set aside, yet a backup without its save still counts as a loss and
    // is told.
    fs::remove(folder / "save.db");
    EXPECT_EQ(savedCoins().toInt(), 120);
    EXPECT_THAT(std::exchange(notices, {}), ElementsAre(HasSubstr("last backup")));
    // A new player's first save has no backup to go on from, and is no loss.
    fs::remove_all(folder.path());
    EXPECT_TRUE(savedCoins().isAbsent());
    EXPECT_THAT(notices, IsEmpty());
}

TEST_F(SaveFileTest, AValueThatCannotBeReadIsLeftOutAloneAndTheRestStays) {
    // The texts go up to 50 MiB, so the short name is what a failure shows. The 100,000 nested
    // brackets would exhaust the stack of a parser that recursed without a bound.
    const struct {
        std::string_view name;
        std::string text;
    } damages[] = {
        {"garbage", "\x8f\x01zz not json"},
        {"cut", R"([{"productId":"coins_1","transactionId":)"},
        {"deep", std::string(100'000, '[') + std::string(100'000, ']')},
        {"large garbage", std::string(50 << 20, 'x')},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.name);
        fs::remove_all(folder.path());
        {
            const auto save = open();
            save->store("local").set("coins", 120);
            save->store("testStore").set("owned", Value::list());
            save->store("testStore").set("serial", 4);
            save->commit();
        }
        {
            Database database(folder / "save.db");
            // Only the text changes and the number of rows stays, so the file is sound as a
            // database and a single value is bad. The bound parameter takes the text with any
            // quotes in it.
            database.run("UPDATE testStore SET value = ? WHERE key = 'owned'", {damage.text});
        }
        {
            const auto save = open();
            EXPECT_EQ(save->store("local").get("coins").toInt(), 120);
            EXPECT_EQ(save->store("testStore").get("serial").toInt(), 4);
            EXPECT_FALSE(save->store("testStore").has("owned"));
            // The bad key is absent from its store and is named here instead, while its neighbour
            // and the other store load as usual.
            ASSERT_EQ(save->unreadable().size(), 1U);
            EXPECT_EQ(save->unreadable()[0].store, "testStore");
            EXPECT_EQ(save->unreadable()[0].key, "owned");
            save->store("local").set("coins", 130);
            save->commit();
        }
        // The commit took the value out of the file, and counted the rows without it.
        EXPECT_EQ(Database(folder / "save.db").run("SELECT count(*) FROM testStore")[0][0], "1");
        const auto save = open();
        EXPECT_EQ(save->store("local").get("coins").toInt(), 130);
        EXPECT_THAT(save->unreadable(), IsEmpty());
        EXPECT_THAT(notices, IsEmpty());
        EXPECT_FALSE(fs::exists(folder / "save.damaged-1.db"));
    }
}

TEST_F(SaveFileTest, ASaveThatHoldsNothingAndHasNoBackupSaysSoAndANewPlayersSaysNothing) {
    // A new player's file, never committed, and then committed.
    open().reset();
    // An opening without a commit and one with an empty commit both leave a save without values,
    // which the next opening has to accept in silence.
    open()->commit();
    EXPECT_THAT(std::exchange(notices, {}), IsEmpty());
    // A file of no length is different from a new player's: it was there and holds nothing, so the
    // player is told.
    putContents(folder / "save.db", "");
    open().reset();
    EXPECT_THAT(std::exchange(notices, {}), ElementsAre(HasSubstr("holds nothing and has no backup")));
    fs::remove_all(folder.path());
    saveCoins(120);
    {
        Database database(folder / "save.db");
        database.run("DELETE FROM local");
        database.run("DELETE FROM \"@contents\"");
    }
    // With the backup gone as well, nothing can be restored, and the notice has to name the
    // folder.
    fs::remove(folder / "save.backup.db");
    open().reset();
    EXPECT_THAT(notices, ElementsAre(HasSubstr(folder.path().string())));
}

/// Ends this process at the given step of the save's work, the first being 0.
SaveFile::Step killAtStep(int step) {
    // The counter lives in the returned function. With 2, the calls see 2, 1 and 0, and the third
    // ends the process; if the work has fewer steps, it runs to its end.
    return [stepsLeft = step](std::string_view) mutable {
        if (stepsLeft-- == 0) {
            kill(getpid(), SIGKILL);
        }
    };
}

/// What the files kept as damaged hold.
std::multiset<std::string> keptAsDamaged(const fs::path& folder) {
    // Directory order is not fixed, so the contents are sorted, and duplicates are kept so that a
    // file set aside twice would show.
    std::multiset<std::string> kept;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("save.damaged")) {
            kept.insert(contentsOf(entry.path()));
        }
    }
    return kept;
}

TEST_F(SaveFileTest, AKillAtAnyStepOfTheBackupsRenewalLosesNothing) {
    saveCoins(120);
    // There is no upper bound: each round kills one step later, until a child gets through all
    // steps and completes.
    for (int step = 0;; ++step) {
        SCOPED_TRACE(step);
        const auto outcome = ChildProcess([&] {
                                 const auto save = open(killAtStep(step));
                                 save->store("local").set("coins", save->store("local").get("coins").toInt() + 1);
                                 save->sync();
                                 return true;
                             }).wait();
        const int coins = savedCoins().toInt();
        // Each child adds one coin, and even one killed at step 0 must have it saved: 121 after
        // the first round, 122 after the second. The commit therefore has to come before the first
        // step of the renewal.
        ASSERT_EQ(coins, 121 + step);
        ASSERT_THAT(std::exchange(notices, {}), IsEmpty());
        // The backup alone is good, and at most one renewal behind.
        const TemporaryFolder elsewhere;
        fs::copy_file(folder / "save.backup.db", elsewhere / "save.backup.db");
        std::vector<std::string> restoring;
        // A folder with nothing but the backup forces a restoration, which shows that the copy can
        // be used by itself at this moment.
        const int restored =
            SaveFile(elsewhere.path(), [&](const PlayerNotice& notice) { restoring.push_back(notice.english); })
                .store("local")
                .get("coins")
                .toInt();
        EXPECT_TRUE(restored == coins || restored == coins - 1) << restored;
        EXPECT_THAT(restoring, ElementsAre(HasSubstr("last backup")));
        if (outcome.isComplete) {
            // Guards the test itself: if no steps were reported, the first child would complete
            // and no kill would have been tried.
            EXPECT_GE(step, 2);
            break;
        }
    }
}

TEST_F(SaveFileTest, AKillAtAnyStepOfARecoveryKeepsTheBackupAndTheDamagedFile) {
    saveCoins(120);
    const std::string backup = contentsOf(folder / "save.backup.db");
    for (int step = 0;; ++step) {
        SCOPED_TRACE(step);
        // Each round starts from the same two files, so a kill at one step cannot hide behind what
        // an earlier round repaired.
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        putContents(folder / "save.backup.db", backup);
        putContents(folder / "save.db", "a garbage save");
        const auto outcome = ChildProcess([&] { return open(killAtStep(step))->store("local").get("coins"); }).wait();
        EXPECT_EQ(savedCoins().toInt(), 120);
        // Exactly one copy may exist: none would mean that the damaged file was lost, two that the
        // second attempt set it aside again.
        EXPECT_THAT(keptAsDamaged(folder.path()), ElementsAre("a garbage save"));
        EXPECT_TRUE(contentsOf(folder / "save.backup.db") == backup);
        // The killed child may have finished restoring, and this opening then has nothing to tell;
        // Each also accepts an empty list.
        EXPECT_THAT(std::exchange(notices, {}), testing::Each(HasSubstr("last backup")));
        if (outcome.isComplete) {
            EXPECT_GE(step, 3);
            break;
        }
    }
}

TEST_F(SaveFileTest, StartsAfreshButKeepsBothFilesWhenTheBackupIsDamagedToo) {
    putContents(folder / "save.db", "a garbage save");
    putContents(folder / "save.backup.db", "a garbage backup");
    // This opening finds neither file usable and gives the only notice. The opening after it reads
    // the new save quietly, and both old files keep their contents under separate numbers.
    saveCoins(5);
    EXPECT_EQ(savedCoins().toInt(), 5);
    EXPECT_THAT(notices, ElementsAre(HasSubstr("starts afresh")));
    EXPECT_EQ(contentsOf(folder / "save.damaged-1.db"), "a garbage save");
    EXPECT_EQ(contentsOf(folder / "save.damaged-2.db"), "a garbage backup");
}

TEST_F(SaveFileTest, KeepsTellingOfAFullDiskAndCatchesUpWhenThereIsRoom) {
    saveCoins(120);
    // Three writings fail in a row, and the limit is lifted before the save is handed back, so the
    // caller decides whether another attempt follows.
    const auto buyOnFullDisk = [this] {
        auto save = open();
        limitFileSize(0);
        save->store("local").set("coins", 20);
        save->commit();
        save->store("app").set("goods", 1);
        save->sync();
        save->commit();
        limitFileSize(RLIM_INFINITY);
        return save;
    };
    {
        const auto save = buyOnFullDisk();
        EXPECT_TRUE(save->isFailing());
        EXPECT_EQ(save->store("local").get("coins").toInt(), 20);
        // The store shows the player's 20 while savedValue shows the 120 that is really in the
        // file.
        EXPECT_EQ(save->savedValue("local", "coins").toInt(), 120);
        EXPECT_TRUE(save->remindOfUnsavedProgress());
        EXPECT_TRUE(save->remindOfUnsavedProgress(true));
    }
    // The three failures give one notice between them; the other two come from the reminders, the
    // last from the one called with true.
    EXPECT_THAT(notices, ElementsAre(HasSubstr("cannot be saved"), HasSubstr("still not saved"),
                                     HasSubstr("could not be saved")));
    EXPECT_EQ(savedCoins().toInt(), 120);

    {
        const auto save = buyOnFullDisk();
        // Nothing is set anew, so this commit has to write all that the failed ones left over, the
        // coins as well as the goods.
        save->commit();
        EXPECT_FALSE(save->isFailing());
        EXPECT_FALSE(save->remindOfUnsavedProgress());
        EXPECT_EQ(save->savedValue("local", "coins").toInt(), 20);
    }
    EXPECT_EQ(savedCoins().toInt(), 20);
    EXPECT_TRUE(open()->store("app").has("goods"));
}

TEST_F(SaveFileTest, LosesNoBackupToAFullDiskWhileRecovering) {
    saveCoins(120);
    putContents(folder / "save.db", "a garbage save");
    limitFileSize(0);
    // The answer is kept as a bool so that the limit is gone before the test reports anything.
    const auto attempt = testing::Value([&] { open(); }, ThrowsMessage<Error>(HasSubstr(folder.path().string())));
    limitFileSize(RLIM_INFINITY);
    EXPECT_TRUE(attempt);
    // The failed recovery must have left the backup whole, for this opening restores from it.
    EXPECT_EQ(savedCoins().toInt(), 120);
}

TEST_F(SaveFileTest, RefusesAReadOnlyFolderAndLeavesItAlone) {
    constexpr uid_t NOBODY = 65534;
    saveCoins(120);
    const std::string before = contentsOf(folder / "save.db");
    // The files themselves are made writable for everyone, so that only the folder's own
    // permissions stand in the way, also for the other user below.
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        fs::permissions(entry, fs::perms(0666));
    }
    fs::permissions(folder.path(), fs::perms(0555));
    // Dropping root cannot be undone, so it happens in a child, which hands its findings back as a
    // value.
    const auto outcome = ChildProcess([this]() -> Value {
                             // Permissions do not bind root.
                             if (geteuid() == 0 && setuid(NOBODY) != 0) {
                                 return "cannot drop root";
                             }
                             try {
                                 open();
                                 return "opened";
                             } catch (const NoticeError& error) {
                                 // The player reads why in the game's own words, and what mends it.
                                 return Value::list({error.what(), error.notice().key, error.notice().arguments[1]});
                             }
                         }).wait();
    // The folder has to be writable again before it can be cleaned up, and this comes before the
    // checks so that it happens whatever they find.
    fs::permissions(folder.path(), fs::perms::owner_all);
    EXPECT_THAT(outcome.result[0].toString(), HasSubstr("Cannot write to the save folder " + folder.path().string()));
    EXPECT_THAT(outcome.result[0].toString(), HasSubstr("allowing writes to it mends that"));
    EXPECT_EQ(outcome.result[1].toString(), "notice_save_folder_refused");
    EXPECT_EQ(outcome.result[2].toString(), "notice_reason_read_only");
    EXPECT_TRUE(contentsOf(folder / "save.db") == before);
}

} // namespace
} // namespace skyrowan
