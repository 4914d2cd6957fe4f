/*
 * Checks how package files are read and how work is handed to threads and called back. Work may
 * run on several threads, but its callbacks wait until deliver() is called, so the tests deliver
 * until the work is done and then look at what the callbacks wrote. Ordered work is called back in
 * the order it was asked for, and work run aside joins in whenever it ends. The last two tests
 * list a package in memory; as that listing stays for the life of the process, they do it in a
 * child process and get the results back as a Value.
 */
#include "engine/host/Files.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "playtest/driver/ChildProcess.h"
#include "playtest/driver/TemporaryFolder.h"
#include "support/FileContents.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>

#include <sys/stat.h>

namespace skyrowan {
namespace {

TEST(FilesTest, CallsBackLaterAndInOrderWithOrWithoutAThread) {
    const TemporaryFolder package;
    // The length is given because a plain literal would be cut at its zero byte; all three bytes
    // must come back.
    const std::string bytes("a\0b", 3);
    putContents(package / "levels/one.json", bytes);
    putContents(package / "empty", "");

    for (const auto threading : {Files::Threading::FileThread, Files::Threading::NextTurn}) {
        Files files(package.path(), threading);
        std::vector<std::string> results;
        // One callback serves both kinds of work: a load passes no text when the path can't be
        // read, while failed work passes its error's message. An empty file gives "" and so stays
        // apart from an unreadable one.
        const auto note =
            callback([&](const std::optional<std::string>& text) { results.push_back(text.value_or("unreadable")); });
        for (const char* path : {"levels/one.json", "absent", "levels", "empty"}) {
            files.load(path, note);
        }
        files.runInBackground([] { throw Error("damaged"); }, note);
        // Even loads that could have ended by now call nothing back before deliver().
        EXPECT_TRUE(results.empty());

        while (files.isBusy()) {
            files.deliver();
        }
        EXPECT_THAT(results, testing::ElementsAre(bytes, "unreadable", "unreadable", "", "damaged"));
    }
}

TEST(FilesTest, TheExpansionMarkNamesTheMountedFolderOnceThereIsOne) {
    Files files(".", Files::Threading::NextTurn);
    EXPECT_EQ(files.withExpansionFolder("data/a.json"), "data/a.json");
    // With no folder set the mark gives way to nothing, which leaves "/a.json".
    EXPECT_EQ(files.withExpansionFolder("OBB-FILE/a.json"), "/a.json");
    files.setExpansionFolder("/mnt/main");
    // Just the first mark is replaced, and the slash before it stays: "data/" followed by
    // "/mnt/main" gives "data//mnt/main".
    const std::pair<const char*, const char*> cases[] = {
        {"OBB-FILE/a.json", "/mnt/main/a.json"},
        {"data/OBB-FILE/x/OBB-FILE/b", "data//mnt/main/x/OBB-FILE/b"},
        {"data/a.json", "data/a.json"},
        {"", ""},
    };
    for (const auto& [path, mapped] : cases) {
        EXPECT_EQ(files.withExpansionFolder(path), mapped) << path;
    }
}

TEST(FilesTest, WorkRunsSideBySideAndIsStillCalledBackInOrder) {
    using namespace std::chrono_literals;
    const TemporaryFolder package;
    constexpr int JOBS = 6;
    Files files(package.path(), Files::Threading::FileThread, 3);
    // Jobs change these two on several threads, so they are atomic; order is written by callbacks,
    // which run inside deliver() on this thread.
    std::atomic<int> running = 0;
    std::atomic<int> mostAtOnce = 0;
    std::vector<int> order;
    for (int i = 0; i < JOBS; ++i) {
        // The first jobs take longest, so that the later ones end first.
        const auto work = [&running, &mostAtOnce, i] {
            mostAtOnce = std::max(mostAtOnce.load(), ++running);
            const auto until = std::chrono::steady_clock::now() + 2s;
            // A job holds on until two have run at once, for two seconds at most, so that work
            // done one by one fails the last check and does not hang the test.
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

TEST(FilesTest, WorkAskedForAsideHoldsBackNoOtherCallbackAndIsCalledBackOnceItEnds) {
    using namespace std::chrono_literals;
    const TemporaryFolder package;
    Files files(package.path(), Files::Threading::FileThread, 2);
    std::mutex lock;
    std::condition_variable released;
    bool isReleased = false;
    std::vector<std::string> delivered;
    // The name is copied into the callback, which outlives this call. Work that ends well passes
    // an empty error, so "before" stays "before", while the failed one becomes "aside:damaged".
    const auto note = [&delivered](std::string name) {
        return callback([&delivered, name](const std::string& error) { delivered.push_back(name + error); });
    };
    files.runInBackground([] {}, note("before"));
    files.runAside(
        [&] {
            std::unique_lock waiting(lock);
            // The condition is checked under the lock, so a release that comes before the wait is
            // not missed.
            released.wait(waiting, [&] { return isReleased; });
            throw Error(":damaged");
        },
        note("aside"));
    files.runInBackground([] {}, note("after"));
    // Gives up after five seconds, so that a missing callback shows in the check after it.
    const auto deliverUntil = [&](std::size_t count) {
        const auto until = std::chrono::steady_clock::now() + 5s;
        while (delivered.size() < count && std::chrono::steady_clock::now() < until) {
            files.deliver();
            std::this_thread::sleep_for(1ms);
        }
    };
    deliverUntil(2);
    EXPECT_THAT(delivered, testing::ElementsAre("before", "after")) << "the callbacks after it do not wait for it";
    // Work aside still counts as busy, so a loop over isBusy() waits for it too.
    EXPECT_TRUE(files.isBusy());
    {
        const std::lock_guard guard(lock);
        isReleased = true;
    }
    released.notify_all();
    deliverUntil(3);
    EXPECT_THAT(delivered, testing::ElementsAre("before", "after", "aside:damaged"));
    EXPECT_FALSE(files.isBusy());

    // Without threads it is done at the next delivery, as the rest.
    Files turns(package.path(), Files::Threading::NextTurn);
    delivered.clear();
    turns.runAside([] {}, note("aside"));
    turns.runInBackground([] {}, note("ordered"));
    EXPECT_TRUE(delivered.empty());
    turns.deliver();
    // Either order will do here, since work aside has no place among the ordered callbacks.
    EXPECT_THAT(delivered, testing::UnorderedElementsAre("aside", "ordered"));
    EXPECT_FALSE(turns.isBusy());
}

TEST(FilesTest, TellsAWaitingLoopOfEachEndedWorkOnceItCanBeDelivered) {
    using namespace std::chrono_literals;
    const TemporaryFolder package;
    Files files(package.path(), Files::Threading::FileThread, 2);
    std::mutex lock;
    std::condition_variable told;
    int ended = 0;
    files.setOnWorkEnded([&] {
        // Ended work may be told of from a file thread, hence the lock around the count and the
        // signal.
        const std::lock_guard guard(lock);
        ++ended;
        told.notify_all();
    });
    std::vector<std::string> delivered;
    for (const char* name : {"first", "second"}) {
        files.runInBackground([] {}, callback([&delivered, name](const std::string&) { delivered.push_back(name); }));
        std::unique_lock waiting(lock);
        // With nothing delivered the count must be exactly 1, and with one delivered 2. The
        // delivered list itself is touched on this thread alone.
        ASSERT_TRUE(told.wait_for(waiting, 5s, [&] { return ended == static_cast<int>(delivered.size()) + 1; }));
        // Let go before delivering, as the hook takes the same lock.
        waiting.unlock();
        // Once told, the loop finds the work delivered at its first look.
        files.deliver();
        EXPECT_EQ(delivered.back(), name);
    }
    EXPECT_FALSE(files.isBusy());
}

TEST(FilesTest, AProcessThatKeptThePackageAheadLooksForAndReadsItsFilesInMemory) {
    const TemporaryFolder package;
    const TemporaryFolder outside;
    putContents(package / "configs/one.json", "{\"kept\": true}");
    putContents(package / "pictures/wide.tex", "HEADERpixels");
    putContents(package / "video.mp4", "frames");
    putContents(outside / "save.json", "saved");
    // What is kept is the process's for good, so a copy of this one keeps it and looks.
    const ChildProcess::Outcome outcome =
        ChildProcess([&] {
            // The rule returns how many bytes of a file to keep: 6 of the .tex, which is "HEADER",
            // none of the .mp4, and the whole size for the rest.
            Files::keepAhead(package.path(), [](const std::filesystem::path& file, std::uintmax_t size) {
                const auto extension = file.extension();
                return extension == ".tex" ? std::size_t{6} : extension == ".mp4" ? std::size_t{0} : size;
            });
            // The disk changes behind the listing's back.
            putContents(package / "configs/one.json", "{\"kept\": false}");
            putContents(package / "pictures/wide.tex", "HEADERchanged");
            putContents(package / "video.mp4", "recut");
            putContents(package / "late.json", "{}");
            putContents(outside / "save.json", "saved again");
            const Files files(package.path(), Files::Threading::NextTurn);
            // Kept bytes are seen where they lie; others are the reader's own. Either way they can be taken.
            const auto read = [&](const std::filesystem::path& path, std::size_t most = std::string::npos) {
                std::optional<FileBytes> bytes =
                    most == std::string::npos ? files.read(path) : std::optional(files.require(path, most));
                if (!bytes) {
                    return Value("none");
                }
                // Copied before take() moves the bytes out, since the view points into them;
                // isKept() is likewise asked first.
                const std::string viewed(bytes->view());
                const bool isKept = bytes->isKept();
                const std::string taken = std::move(*bytes).take();
                return Value(fmt::format("{}{}", taken == viewed ? taken : "taken apart", isKept ? " (kept)" : ""));
            };
            // Compares addresses and lengths, as equal text alone would not show that memory is
            // shared.
            const auto isSameMemory = [](std::string_view one, std::string_view other) {
                return one.data() == other.data() && one.size() == other.size();
            };
            return Value::list({
                Value(isSameMemory(files.read("configs/one.json")->view(), files.require("configs/one.json").view())),
                Value(isSameMemory(files.read("pictures/wide.tex")->view(), files.read("pictures/wide.tex")->view())),
                read("configs/one.json"),
                read("pictures/wide.tex", 4),
                read("pictures/wide.tex"),
                read("video.mp4"),
                read("late.json"),
                read("configs/../late.json"),
                read("configs"),
                read(outside / "save.json"),
                Value(files.exists("configs")),
                Value(files.exists("late.json")),
                Value(files.exists("configs/../late.json")),
                Value(files.exists("absent.json")),
                Value(static_cast<double>(files.sizeOf("pictures/wide.tex").value_or(0))),
                Value(files.sizeOf("configs").has_value()),
            });
        }).wait();
    ASSERT_TRUE(outcome.isComplete) << testing::PrintToString(outcome.faults);
    // The size of 12 is that of "HEADERpixels" as listed; the file on the disk has 13 bytes by
    // then.
    EXPECT_THAT(outcome.result.items(),
                testing::ElementsAre(
                    // Every read of a kept file sees the same bytes, and no two reads from the disk share theirs.
                    Value(true), Value(false),
                    // Kept whole, and kept as it was.
                    Value("{\"kept\": true} (kept)"),
                    // Of a front that was kept, what it holds; more is read from the disk, and so is a file of which
                    // nothing was kept.
                    Value("HEAD (kept)"), Value("HEADERchanged"), Value("recut"),
                    // The listing holds what was there; a path that is not in its plain form, or lies outside the
                    // package, is looked for on the disk.
                    Value("none"), Value("{}"), Value("none"), Value("saved again"), Value(true), Value(false),
                    Value(true), Value(false), Value(12.0), Value(false)));
}

TEST(FilesTest, WhatTheListingCouldNotReadAheadIsLookedForOnTheDisk) {
    const TemporaryFolder package;
    putContents(package / "configs/one.json", "{}");
    // A named pipe is neither a regular file nor a folder, and opening one to read would block
    // until a writer came.
    ASSERT_EQ(mkfifo((package / "pipe").c_str(), 0600), 0);
    const auto look = [&] {
        const Files files(package.path(), Files::Threading::NextTurn);
        return Value::list(
            {Value(files.exists("pipe")), Value(files.exists("configs/")), Value(files.exists("configs/one.json/"))});
    };
    // Looked up before the child lists the package, as the answers that the listing must not
    // change. A file's name with a slash after it asks for a folder, so the third is false.
    const Value onDisk = look();
    const ChildProcess::Outcome outcome =
        ChildProcess([&] {
            Files::keepAhead(package.path(), [](const std::filesystem::path&, std::uintmax_t size) { return size; });
            return look();
        }).wait();
    ASSERT_TRUE(outcome.isComplete) << testing::PrintToString(outcome.faults);
    EXPECT_TRUE(onDisk.deepEquals(Value::list({true, true, false})));
    EXPECT_TRUE(outcome.result.deepEquals(onDisk)) << Json::write(outcome.result);
}

} // namespace
} // namespace skyrowan
