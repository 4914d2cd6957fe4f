#pragma once

#include "game/shell/worker/Worker.h"

#include <optional>

namespace skyrowan {

class MessageChannel;

/// The worker's side of the loader: reads the package's files that the game asks for, on the host's file thread,
/// and posts back their progress, their bytes or their error.
class LoaderWorker : public Worker::Body {
public:
    // The messages between the two sides, under "status".
    static constexpr auto INIT_STARTED = "INIT_STARTED";
    static constexpr auto LOAD = "LOAD";
    static constexpr auto PROGRESS = "PROGRESS";
    static constexpr auto COMPLETE = "COMPLETE";
    static constexpr auto ERROR = "ERROR";
    // The shared properties that hold the channels.
    static constexpr auto MAIN_TO_BACK = "mainToBack";
    static constexpr auto BACK_TO_MAIN = "backToMain";

    void start(Worker& worker) override;

private:
    void onMessage();
    void read(const std::string& url, const std::string& key);
    void onRead(const std::string& url, const std::string& key, const std::optional<std::string>& bytes);
    void post(const Value& message);

    Weak<MessageChannel> _fromMain;
    Weak<MessageChannel> _toMain;
};

} // namespace skyrowan
