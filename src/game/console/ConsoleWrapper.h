#pragma once

#include "foundation/Log.h"

#include <string_view>

namespace skyrowan {

class DisplayObject;

/// The game's front to the debug console, and the sink of the log.
// TODO(console): the overlay and its commands; `log` writes only the trace.
class ConsoleWrapper {
public:
    static void initConsole() {}
    static void setConsoleSize(double = 0.8, double = 0.8) {}
    static void setConsoleTrigger(DisplayObject*) {}

    static void log(std::string_view value, std::string_view logType = Log::LOG, std::string_view channel = {});
    static void logError(std::string_view message) { log(message, Log::ERROR); }
};

} // namespace skyrowan
