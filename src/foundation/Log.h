#pragma once

#include "engine/core/Value.h"

#include <functional>
#include <initializer_list>
#include <string_view>

namespace skyrowan {

/// The one logging front: joins its arguments (anything that makes a `Value`) with blanks, writes them to the host's
/// trace and hands them to each observer.
class Log {
public:
    /// The channel is empty when there is none.
    using Listener = std::function<void(std::string_view message, std::string_view level, std::string_view channel)>;

    /// Hears every message for as long as it lasts, after the observers made before it: the console while it runs, a
    /// test that reads what was logged.
    class Observer {
    public:
        explicit Observer(Listener listener);
        ~Observer();
        Observer(const Observer&) = delete;
        Observer& operator=(const Observer&) = delete;

    private:
        friend class Log;
        Listener _listener;
    };

    static constexpr std::string_view LOG = "log";
    static constexpr std::string_view INFO = "info";
    static constexpr std::string_view WARNING = "warn";
    static constexpr std::string_view ERROR = "error";
    static constexpr std::string_view FATAL = "fatal";

    static constexpr std::string_view CH_NETWORK = "Network";
    static constexpr std::string_view CH_GLINTRA = "Glintra";
    static constexpr std::string_view CH_FIELD = "Field";
    static constexpr std::string_view CH_JIGSAW = "Jigsaw";
    static constexpr std::string_view CH_SKELVA = "Skelva";
    static constexpr std::string_view CH_TWEEN_ANIMS = "TweenAnims";
    static constexpr std::string_view CH_LEVELS = "levels";
    static constexpr std::string_view CH_DIALOGS = "Dialogs";
    static constexpr std::string_view CH_AUDIO = "Audio";
    static constexpr std::string_view CH_OBB = "Obb";

    static void log(const auto&... args) { write(LOG, {}, {Value(args)...}); }
    static void info(const auto&... args) { write(INFO, {}, {Value(args)...}); }
    static void warning(const auto&... args) { write(WARNING, {}, {Value(args)...}); }
    static void error(const auto&... args) { write(ERROR, {}, {Value(args)...}); }
    static void fatal(const auto&... args) { write(FATAL, {}, {Value(args)...}); }
    static void dialogs(const auto&... args) { write(INFO, CH_DIALOGS, {Value(args)...}); }
    static void audio(const auto&... args) { write(INFO, CH_AUDIO, {Value(args)...}); }
    static void logTemp(const auto&... args) { write(INFO, {}, {Value(args)...}, "[TEMP] "); }

    static void chlog(std::string_view channel, const auto&... args) { write(LOG, channel, {Value(args)...}); }
    static void chinfo(std::string_view channel, const auto&... args) { write(INFO, channel, {Value(args)...}); }
    static void chwarning(std::string_view channel, const auto&... args) { write(WARNING, channel, {Value(args)...}); }
    static void cherror(std::string_view channel, const auto&... args) { write(ERROR, channel, {Value(args)...}); }
    static void chfatal(std::string_view channel, const auto&... args) { write(FATAL, channel, {Value(args)...}); }

    /// The arguments' texts with a blank between them; null is the empty text.
    static std::string join(std::initializer_list<Value> arguments);
    /// Writes a message that is already a text.
    static void put(std::string_view message, std::string_view level = LOG, std::string_view channel = {});

private:
    static void write(std::string_view level, std::string_view channel, std::initializer_list<Value> arguments,
                      std::string_view prefix = {});
};

} // namespace skyrowan
