#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Value.h"

#include <map>
#include <optional>

namespace skyrowan {

class MessageChannel;
class Worker;

/// The game's side of the loader worker: asks it for files of the package and calls back, while the application is
/// active, with what it answers.
class WorkerManager {
public:
    /// None for an empty file.
    using Bytes = std::optional<std::string>;

    WorkerManager() = delete;

    /// Starts the worker once.
    static void initWorker();
    static bool workerReady();
    /// Null before `initWorker`.
    static Worker* worker();
    /// The error is the file's input/output error, with "type" and "text". Throws before `initWorker`.
    static void loadRawAssetsWithWorker(const std::string& url, Callback<const Bytes&> onComplete,
                                        Callback<double> onProgress = {}, Callback<const Value&> onError = {});
    static void gameStarted(bool started);
    /// Until the game has started, true at every other call.
    static bool notBusyLoad();

private:
    struct Request {
        Callback<const Bytes&> onComplete;
        Callback<double> onProgress;
        Callback<const Value&> onError;
    };

    static void onWorkerMessage();
    static void answer(const Value& message);
    static void onWorkerState(const Value& state);

    /// The worker of the game in play and its requests, kept in its context.
    struct Loader {
        Ref<Worker> worker;
        Ref<MessageChannel> mainToWorker;
        Ref<MessageChannel> workerToMain;
        std::map<std::string, Request> requests;
        bool busyLoad = false;
        bool gameStart = false;
    };
    static Loader& loader();
};

} // namespace skyrowan
