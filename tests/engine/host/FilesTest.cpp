#include "engine/host/Files.h"

#include "engine/core/Error.h"
#include "playtest/driver/TemporaryFolder.h"
#include "support/FileContents.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace skyrowan {
namespace {

TEST(FilesTest, CallsBackLaterAndInOrderWithOrWithoutAThread) {
    const TemporaryFolder package;
    const std::string bytes("a\0b", 3);
    putContents(package / "levels/one.json", bytes);
    putContents(package / "empty", "");

    for (const auto threading : {Files::Threading::FileThread, Files::Threading::NextTurn}) {
        Files files(package.path(), threading);
        std::vector<std::string> results;
        const auto note =
            callback([&](const std::optional<std::string>& text) { results.push_back(text.value_or("unreadable")); });
        for (const char* path : {"levels/one.json", "absent", "levels", "empty"}) {
            files.load(path, note);
        }
        files.runInBackground([] { throw Error("damaged"); }, note);
        EXPECT_TRUE(results.empty());

        while (files.isBusy()) {
            files.deliver();
        }
        EXPECT_THAT(results, testing::ElementsAre(bytes, "unreadable", "unreadable", "", "damaged"));
    }
}

TEST(FilesTest, WorkRunsSideBySideAndIsStillCalledBackInOrder) {
    using namespace std::chrono_literals;
    const TemporaryFolder package;
    constexpr int JOBS = 6;
    Files files(package.path(), Files::Threading::FileThread, 3);
    std::atomic<int> running = 0;
    std::atomic<int> mostAtOnce = 0;
    std::vector<int> order;
    for (int i = 0; i < JOBS; ++i) {
        // The first jobs take longest, so that the later ones end first.
        const auto work = [&running, &mostAtOnce, i] {
            mostAtOnce = std::max(mostAtOnce.load(), ++running);
            const auto until = std::chrono::steady_clock::now() + 2s;
            while (mostAtOnce < 2 && std::chrono::steady_clock::now() < until) {
                std::this_thread::yield();
            }
            std::this_thread::sleep_for(10ms * (JOBS - i));
            --running;
        };
        files.runInBackground(work, callback([&order, i](const std::string&) { order.push_back(i); }));
    }
    while (files.isBusy()) {
        files.deliver();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_THAT(order, testing::ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_GE(mostAtOnce, 2);
}

TEST(FilesTest, TellsAWaitingLoopOfEachEndedWorkOnceItCanBeDelivered) {
    using namespace std::chrono_literals;
    const TemporaryFolder package;
    Files files(package.path(), Files::Threading::FileThread, 2);
    std::mutex lock;
    std::condition_variable told;
    int ended = 0;
    files.setOnWorkEnded([&] {
        const std::lock_guard guard(lock);
        ++ended;
        told.notify_all();
    });
    std::vector<std::string> delivered;
    for (const char* name : {"first", "second"}) {
        files.runInBackground([] {}, callback([&delivered, name](const std::string&) { delivered.push_back(name); }));
        std::unique_lock waiting(lock);
        ASSERT_TRUE(told.wait_for(waiting, 5s, [&] { return ended == static_cast<int>(delivered.size()) + 1; }));
        waiting.unlock();
        // Once told, the loop finds the work delivered at its first look.
        files.deliver();
        EXPECT_EQ(delivered.back(), name);
    }
    EXPECT_FALSE(files.isBusy());
}

} // namespace
} // namespace skyrowan
