#pragma once

#include "foundation/Log.h"

#include <optional>
#include <string>
#include <string_view>

namespace skyrowan {

class ConsoleHelper;
class DebugConsole;
class DisplayObject;
class DisplayObjectContainer;

/// The game's front to the debug console, which writes what is logged while it runs. The console, and every slash
/// command of it, exists only once the "debug" section of the project configuration has started it.
class ConsoleWrapper {
public:
    static constexpr std::string_view LOG = Log::LOG;
    static constexpr std::string_view INFO = Log::INFO;
    static constexpr std::string_view WARNING = Log::WARNING;
    static constexpr std::string_view ERROR = Log::ERROR;
    static constexpr std::string_view FATAL = Log::FATAL;

    /// The text typed after a command's name, or none when the name stands alone.
    using Parameter = std::optional<std::string>;
    using Handler = void (*)(const Parameter& parameter);

    ConsoleWrapper() = delete;

    /// Starts the console, hidden, on the stage of that object, and registers the commands; once.
    static void initConsole(DisplayObjectContainer* stageObject);
    /// Of the shorter stage side in width; the height is always 0.3 of the longer side.
    static void setConsoleSize(double widthShare = 0.8, double heightShare = 0.8);
    /// A touch that ends on the trigger shows or hides the console.
    static void setConsoleTrigger(DisplayObject* trigger);

    static void log(std::string_view value, std::string_view logType = Log::LOG, std::string_view channel = {});
    static void logError(std::string_view message) { log(message, Log::ERROR); }
    /// Writes to the console alone, not to the trace; nothing before the console runs.
    static void print(std::string_view value, std::string_view logType = Log::LOG);

    /// Registers a slash command; a command of that name is replaced. Nothing while the console does not run.
    static void addCommand(const std::string& name, Handler handler, std::string help = {});
    /// Runs a line as if typed into the console ("/setLevel 40"); false when the console does not run or knows no
    /// such command. Tests and the playtest tool drive the console with it.
    static bool runCommand(const std::string& line);
    /// None while the console does not run.
    static DebugConsole* console();
    static ConsoleHelper* helper();

    /// The handler of "popup".
    static void showPopup(const Parameter& parameter);
};

} // namespace skyrowan
