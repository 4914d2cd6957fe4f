#pragma once

#include "engine/core/Callback.h"

#include <optional>

namespace skyrowan {

/// Reads files of the package on the host's file thread, and calls back while the application is active.
class WorkerManager {
public:
    /// None for an empty file.
    using Bytes = std::optional<std::string>;

    WorkerManager() = delete;

    static void initWorker();
    static bool workerReady() { return _isRunning; }
    /// Throws before `initWorker`.
    static void loadRawAssetsWithWorker(const std::string& url, Callback<const Bytes&> onComplete,
                                        Callback<double> onProgress = {}, Callback<const std::string&> onError = {});
    static void gameStarted(bool started) { _gameStart = started; }
    /// Until the game has started, true at every other call.
    static bool notBusyLoad();

private:
    static inline bool _isRunning = false;
    static inline bool _busyLoad = false;
    static inline bool _gameStart = false;
};

} // namespace skyrowan
