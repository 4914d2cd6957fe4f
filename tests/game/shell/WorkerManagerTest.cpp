/*
 * Tests file loading through a worker from both ends of its message channels. The first test plays
 * the game's part by hand, sending requests to a LoaderWorker and comparing its replies as JSON.
 * The second uses WorkerManager, which turns such replies into callbacks for the requests it made.
 * The last covers the busy flag for loads, which needs no worker.
 */
#include "game/shell/worker/WorkerManager.h"

#include "engine/core/Json.h"
#include "engine/time/Activity.h"
#include "game/session/Context.h"
#include "game/shell/worker/LoaderWorker.h"
#include "game/shell/worker/MessageChannel.h"
#include "game/shell/worker/Worker.h"
#include "support/AssetFiles.h"

namespace skyrowan {
namespace {

using testing::ElementsAre;

class LoaderWorkerTest : public OwnPackageTest {
protected:
    LoaderWorkerTest() : OwnPackageTest({.boot = Boot::Nothing}) {
        put("three.bin", "abc");
        put("empty.bin", "");
    }

    /// Each message that the channel holds, as JSON.
    static std::vector<std::string> drain(MessageChannel& channel) {
        std::vector<std::string> messages;
        while (channel.messageAvailable()) {
            messages.push_back(Json::write(channel.receive()));
        }
        return messages;
    }
};

TEST_F(LoaderWorkerTest, TheWorkerAnswersEachLoadWithItsKey) {
    const auto toWorker = make<MessageChannel>();
    const auto fromWorker = make<MessageChannel>();
    const auto worker = make<Worker>(make<LoaderWorker>());
    // Both channels must be shared before start(), because the worker reports INIT_STARTED on its
    // way out as soon as it starts.
    worker->setSharedProperty(LoaderWorker::MAIN_TO_BACK, toWorker);
    worker->setSharedProperty(LoaderWorker::BACK_TO_MAIN, fromWorker);
    worker->start();
    EXPECT_EQ(worker->state(), Worker::RUNNING);
    EXPECT_THAT(drain(*fromWorker), ElementsAre(R"("INIT_STARTED")"));

    // Neither this bare text nor the SAVE request below gets a reply, as the list of answers
    // shows; a load is a map whose status is LOAD.
    toWorker->send("LOAD");
    toWorker->send(Value::map({{"status", "SAVE"}, {"url", "three.bin"}, {"key", "k0"}}));
    for (const auto& [url, key] : {std::pair{"three.bin", "k1"}, {"empty.bin", "k2"}, {"nowhere.bin", "k3"}}) {
        toWorker->send(Value::map({{"status", "LOAD"}, {"url", url}, {"key", key}}));
    }
    // Loads are not answered inside send(); the replies need the steps that follow.
    EXPECT_FALSE(fromWorker->messageAvailable());
    step(2);
    EXPECT_THAT(
        drain(*fromWorker),
        ElementsAre(R"({"status":"PROGRESS","key":"k1","rate":1})", R"({"status":"COMPLETE","key":"k1","bytes":"abc"})",
                    R"({"status":"COMPLETE","key":"k2","bytes":""})",
                    R"({"status":"ERROR","key":"k3","error":{"type":"ioError","text":"Cannot read nowhere.bin"}})"));
}

TEST_F(LoaderWorkerTest, TheGameCallsEachRequestBackByItsOwnKeyWhenActive) {
    WorkerManager::initWorker();
    ASSERT_TRUE(WorkerManager::workerReady());
    std::vector<std::string> heard;
    // The name is copied into the callback, which runs long after note() has returned. "none"
    // marks a reply that carries no bytes.
    const auto note = [&heard](std::string name) {
        return callback([&heard, name](const WorkerManager::Bytes& bytes) {
            heard.push_back(name + "=" + bytes.value_or("none"));
        });
    };
    WorkerManager::loadRawAssetsWithWorker(
        "three.bin", note("first"), callback([&](double rate) { heard.push_back("rate " + numberToString(rate)); }));
    // The same file is asked for twice, and both callbacks must hear of it, so a URL cannot serve
    // as the key. This request has no progress callback, hence the single "rate 1" below.
    WorkerManager::loadRawAssetsWithWorker("three.bin", note("second"));
    WorkerManager::loadRawAssetsWithWorker("empty.bin", note("empty"));
    WorkerManager::loadRawAssetsWithWorker("nowhere.bin", note("never"), {}, callback([&](const Value& error) {
                                               heard.push_back(error["type"].toString());
                                           }));
    // What the game does not understand, or did not ask for, is ignored.
    MessageChannel& replies = *WorkerManager::worker()->getSharedProperty(LoaderWorker::BACK_TO_MAIN);
    for (const char* message :
         {R"("INIT_STARTED")", R"({"key":"three.bin0.5"})", R"({"status":"COMPLETE","key":"x","bytes":"abc"})"}) {
        replies.send(Json::parse(message));
    }
    // The replies arrive during these steps but are held back while the game is inactive.
    Activity::setActive(false);
    step(3);
    EXPECT_THAT(heard, testing::IsEmpty());
    // Delivers what was held within the call itself, with no step after it, and in the order of
    // the requests. The failed load calls its error callback and not "never".
    Activity::setActive(true);
    EXPECT_THAT(heard, ElementsAre("rate 1", "first=abc", "second=abc", "empty=none", "ioError"));
}

TEST(WorkerManagerTest, EveryOtherLoadIsNotBusyUntilTheGameHasStarted) {
    // A game of its own, which starts as every game does.
    const Context::Use game(std::make_shared<Context>());
    // The order of the calls matters, and a braced list evaluates its elements from left to right.
    EXPECT_THAT((std::vector{WorkerManager::notBusyLoad(), WorkerManager::notBusyLoad(), WorkerManager::notBusyLoad()}),
                ElementsAre(true, false, true));
    // By the alternation the next answer would be false; from here on both are true.
    WorkerManager::gameStarted(true);
    EXPECT_THAT((std::vector{WorkerManager::notBusyLoad(), WorkerManager::notBusyLoad()}), ElementsAre(true, true));
}

} // namespace
} // namespace skyrowan
