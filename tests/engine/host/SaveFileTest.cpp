#include "engine/host/SaveFile.h"

#include "engine/core/Error.h"
#include "playtest/driver/ChildProcess.h"
#include "playtest/driver/TemporaryFolder.h"
#include "support/FileContents.h"

#include <gmock/gmock.h>

#include <csignal>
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
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
}

class SaveFileTest : public testing::Test {
protected:
    std::unique_ptr<SaveFile> open() {
        return std::make_unique<SaveFile>(folder.path(), [this](const std::string& text) { notices.push_back(text); });
    }

    void saveCoins(int coins) {
        const auto save = open();
        save->store("local").set("coins", coins);
        save->sync();
    }

    Value savedCoins() { return open()->store("local").get("coins"); }

    TemporaryFolder folder;
    std::vector<std::string> notices;
};

TEST_F(SaveFileTest, KeepsWhatWasCommittedAndNothingElse) {
    const std::string oddName = R"(storage.track"; DROP TABLE local; --)";
    const Value history = Value::map({{"stars", Value::list({3, 1.5, nullptr})}, {"name", "Zoë\n'\""}});
    {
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

TEST_F(SaveFileTest, RefusesASecondGameUntilTheFirstHasGone) {
    auto first = open();
    EXPECT_THAT([&] { open(); }, ThrowsMessage<Error>(HasSubstr("already running")));
    first.reset();
    EXPECT_NO_THROW(open());
}

TEST_F(SaveFileTest, NeverHoldsAPriceWithoutItsGoodsWhenKilled) {
    constexpr int KILLS = 40;
    int lastGoods = 0;
    // Each buyer lives longer than the last; on a busy machine it takes more of them until one has bought anything.
    for (int kill = 0; kill < (lastGoods > 0 ? KILLS : 10 * KILLS); ++kill) {
        ChildProcess buyer([this]() -> Value {
            const auto save = open();
            for (int goods = save->store("app").get("goods").toInt() + 1;; ++goods) {
                save->store("local").set("coins", -goods);
                save->store("app").set("goods", goods);
                goods % 50 == 0 ? save->sync() : save->commit();
            }
        });
        std::this_thread::sleep_for(std::chrono::microseconds(kill * 1250));
        buyer.kill();
        ASSERT_THAT(buyer.wait().faults, ElementsAre(HasSubstr("signal 9")));

        const auto save = open();
        const int goods = save->store("app").get("goods").toInt();
        ASSERT_EQ(save->store("local").get("coins").toInt(), -goods);
        ASSERT_GE(goods, std::exchange(lastGoods, goods));
    }
    EXPECT_GT(lastGoods, 0);
    EXPECT_THAT(notices, IsEmpty());
}

TEST_F(SaveFileTest, SetsADamagedFileAsideAndGoesOnFromTheBackup) {
    saveCoins(120);
    const std::string whole = contentsOf(folder / "save.db");
    const std::string damages[] = {
        std::string(9000, 'x'),
        whole.substr(0, whole.size() / 2),
        whole.substr(0, 200) + std::string(whole.size() - 200, '\xff'),
        std::string(whole).replace(whole.rfind("coins120"), 8, "coins{[,"),
        "",
    };
    int number = 0;
    for (const std::string& damaged : damages) {
        SCOPED_TRACE(++number);
        putContents(folder / "save.db", damaged);
        EXPECT_EQ(savedCoins().toInt(), 120);
        EXPECT_THAT(std::exchange(notices, {}), ElementsAre(HasSubstr("last backup")));
        EXPECT_TRUE(contentsOf(folder / fmt::format("save.damaged-{}.db", number)) == damaged);
    }
}

TEST_F(SaveFileTest, StartsAfreshButKeepsBothFilesWhenTheBackupIsDamagedToo) {
    putContents(folder / "save.db", "a garbage save");
    putContents(folder / "save.backup.db", "a garbage backup");
    saveCoins(5);
    EXPECT_EQ(savedCoins().toInt(), 5);
    EXPECT_THAT(notices, ElementsAre(HasSubstr("starts afresh")));
    EXPECT_EQ(contentsOf(folder / "save.damaged-1.db"), "a garbage save");
    EXPECT_EQ(contentsOf(folder / "save.damaged-2.db"), "a garbage backup");
}

TEST_F(SaveFileTest, TellsOnceOfAFullDiskAndCatchesUpWhenThereIsRoom) {
    saveCoins(120);
    const auto buyOnFullDisk = [this] {
        auto save = open();
        limitFileSize(0);
        save->store("local").set("coins", 20);
        save->commit();
        save->store("app").set("goods", 1);
        save->sync();
        limitFileSize(RLIM_INFINITY);
        return save;
    };
    buyOnFullDisk();
    EXPECT_THAT(notices, ElementsAre(HasSubstr("cannot be saved")));
    EXPECT_EQ(savedCoins().toInt(), 120);

    buyOnFullDisk()->commit();
    EXPECT_EQ(savedCoins().toInt(), 20);
    EXPECT_TRUE(open()->store("app").has("goods"));
}

TEST_F(SaveFileTest, LosesNoBackupToAFullDiskWhileRecovering) {
    saveCoins(120);
    putContents(folder / "save.db", "a garbage save");
    limitFileSize(0);
    const auto attempt = testing::Value([&] { open(); }, ThrowsMessage<Error>(HasSubstr(folder.path().string())));
    limitFileSize(RLIM_INFINITY);
    EXPECT_TRUE(attempt);
    EXPECT_EQ(savedCoins().toInt(), 120);
}

TEST_F(SaveFileTest, RefusesAReadOnlyFolderAndLeavesItAlone) {
    constexpr uid_t NOBODY = 65534;
    saveCoins(120);
    const std::string before = contentsOf(folder / "save.db");
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        fs::permissions(entry, fs::perms(0666));
    }
    fs::permissions(folder.path(), fs::perms(0555));
    const auto outcome = ChildProcess([this] {
                             // Permissions do not bind root.
                             return (geteuid() != 0 || setuid(NOBODY) == 0) && open() != nullptr;
                         }).wait();
    fs::permissions(folder.path(), fs::perms::owner_all);
    EXPECT_THAT(outcome.faults, ElementsAre(HasSubstr("Cannot write to the save folder " + folder.path().string())));
    EXPECT_TRUE(contentsOf(folder / "save.db") == before);
}

} // namespace
} // namespace skyrowan
