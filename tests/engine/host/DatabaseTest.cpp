/*
 * Runs SQL against a database file in a folder of its own for each test, and checks that running
 * one text many times answers as a fresh statement would. The cases cover texts bound anew, a run
 * that failed, tables that changed in between, two threads on one connection, and closing. Rows
 * are compared as lists of texts, so a count comes back as "3" and not as a number.
 */
#include "engine/host/Database.h"

#include "playtest/driver/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace skyrowan {
namespace {

namespace fs = std::filesystem;
using Rows = std::vector<Database::Row>;

class DatabaseTest : public testing::Test {
protected:
    fs::path file() const { return folder.path() / "kept.db"; }

    TemporaryFolder folder;
};

TEST_F(DatabaseTest, AStatementRunAgainTakesItsNewTextsAndReadsWhatTheRunsBeforeItWrote) {
    Database database(file());
    database.run("CREATE TABLE pairs (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    const std::string insert = "REPLACE INTO pairs VALUES (?, ?)";
    const std::string select = "SELECT value FROM pairs WHERE key = ?";
    for (int round = 0; round < 3; ++round) {
        for (const std::string key : {"a", "b", "c"}) {
            database.run(insert, {key, key + std::to_string(round)});
            EXPECT_EQ(database.run(select, {key}), (Rows{{key + std::to_string(round)}}));
        }
    }
    // The same text that just found rows finds none for an unknown key. Nine REPLACE runs over
    // three keys leave three rows, as a repeated key overwrites.
    EXPECT_EQ(database.run(select, {"d"}), Rows{});
    EXPECT_EQ(database.run("SELECT count(*) FROM pairs"), (Rows{{"3"}}));
    // A text bound to one run is not left to the next that binds fewer.
    database.run("CREATE TABLE loose (value TEXT)");
    database.run("INSERT INTO loose VALUES (?)", {"bound"});
    database.run("INSERT INTO loose VALUES (?)");
    // Of the two rows one is NULL; a leftover "bound" would make this 0.
    EXPECT_EQ(database.run("SELECT count(*) FROM loose WHERE value IS NULL"), (Rows{{"1"}}));
}

TEST_F(DatabaseTest, AStatementThatFailedRunsAgainAndTheTransactionAroundItEnds) {
    Database database(file());
    database.run("CREATE TABLE once (key TEXT PRIMARY KEY)");
    const std::string insert = "INSERT INTO once VALUES (?)";
    database.run("BEGIN");
    database.run(insert, {"a"});
    EXPECT_THROW(database.run(insert, {"a"}), Error);
    // The repeated key undoes only its own statement, as SQLite does by default, so the
    // transaction still takes "b" and commits both.
    database.run(insert, {"b"});
    database.run("COMMIT");
    EXPECT_FALSE(database.isInTransaction());
    EXPECT_EQ(database.run("SELECT key FROM once ORDER BY key"), (Rows{{"a"}, {"b"}}));
    EXPECT_THROW(database.run("SELECT nothing FROM nowhere"), DamagedDatabase);
}

TEST_F(DatabaseTest, StatementsKeptAcrossAChangeOfTablesAndPastTheirNumberStillRun) {
    Database database(file());
    database.run("CREATE TABLE grows (a TEXT)");
    const std::string select = "SELECT * FROM grows";
    database.run("INSERT INTO grows VALUES ('x')");
    EXPECT_EQ(database.run(select), (Rows{{"x"}}));
    database.run("ALTER TABLE grows ADD COLUMN b TEXT DEFAULT 'y'");
    EXPECT_EQ(database.run(select), (Rows{{"x", "y"}}));
    for (int table = 0; table < 100; ++table) {
        database.run("CREATE TABLE t" + std::to_string(table) + " (a TEXT)");
    }
    // A hundred new tables and grows make 101; a plain TEXT column adds no index of its own to the
    // schema.
    EXPECT_EQ(database.run("SELECT count(*) FROM sqlite_schema"), (Rows{{"101"}}));
    EXPECT_EQ(database.run(select), (Rows{{"x", "y"}}));
}

TEST_F(DatabaseTest, TwoThreadsRunningTheSameStatementEachReadTheirOwnRows) {
    Database database(file());
    database.run("CREATE TABLE pairs (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    const auto work = [&database](const std::string& side, int& wrong) {
        for (int round = 0; round < 300; ++round) {
            const std::string key = side + std::to_string(round);
            database.run("REPLACE INTO pairs VALUES (?, ?)", {key, key});
            // A row read from the other side's run would differ from the key and add 1; the
            // prefixes keep the two sides' 300 keys apart.
            wrong += database.run("SELECT value FROM pairs WHERE key = ?", {key}) != Rows{{key}};
        }
    };
    int wrongLeft = 0;
    int wrongRight = 0;
    // A thread copies its arguments unless std::ref wraps them, and the counter must be read only
    // after the join.
    std::thread left(work, "left", std::ref(wrongLeft));
    work("right", wrongRight);
    left.join();
    EXPECT_EQ(wrongLeft + wrongRight, 0);
    EXPECT_EQ(database.run("SELECT count(*) FROM pairs"), (Rows{{"600"}}));
}

TEST_F(DatabaseTest, ClosesWithItsStatementsKeptAndFoldsItsLogIntoTheFile) {
    {
        Database database(file());
        database.run("PRAGMA journal_mode = WAL");
        database.run("CREATE TABLE pairs (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
        database.run("REPLACE INTO pairs VALUES (?, ?)", {"coins", "12"});
        EXPECT_EQ(database.run("SELECT value FROM pairs WHERE key = ?", {"coins"}), (Rows{{"12"}}));
        // The += joins the suffix without a separator, giving kept.db-wal beside the file.
        EXPECT_TRUE(fs::exists(fs::path(file()) += "-wal"));
    }
    // Only a connection that really closed folds its log away.
    EXPECT_FALSE(fs::exists(fs::path(file()) += "-wal"));
    Database reopened(file());
    EXPECT_EQ(reopened.run("SELECT value FROM pairs WHERE key = ?", {"coins"}), (Rows{{"12"}}));
}

} // namespace
} // namespace skyrowan
