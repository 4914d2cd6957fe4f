/*
 * Runs typed commands against a live game and reports, for each one, whether it was known and
 * which console entries followed it. The game is launched first, because the console is looked up
 * only once it runs. Each command then goes through the same round of run, wait, collect and
 * optional picture, all in one game, so earlier commands affect later ones.
 */
#include "playtest/verbs/ConsoleVerb.h"

#include "engine/display/console/DebugConsole.h"
#include "engine/display/input/KeyboardEvent.h"
#include "engine/host/Host.h"
#include "game/console/ConsoleWrapper.h"
#include "playtest/Arguments.h"
#include "playtest/Report.h"
#include "playtest/driver/Driver.h"

#include <filesystem>

namespace skyrowan {
namespace {

// The level's number is the index into the names, so their order must follow the enum: a value of
// 2 gives "warn".
std::string levelName(DebugConsole::Level level) {
    static constexpr const char* NAMES[] = {"log", "info", "warn", "error", "fatal"};
    return NAMES[static_cast<int>(level)];
}

} // namespace

void ConsoleVerb::describe(Arguments& arguments) {
    arguments.add("--command", _commands, "A line to type into the console, such as \"/setLevel 40\"; repeatable");
    arguments.require("--command");
    arguments.add("--level", _level, "Start in this level of the main map instead of on the first screen");
    arguments.add("--wait", _seconds, "Game seconds to let pass after each command (default: 1)");
    arguments.add("--shots", _shots,
                  "A folder for a picture of the screen, with the console shown, after each command");
    arguments.addScreen();
}

void ConsoleVerb::run(const DriverOptions& options, Report& report) {
    DriverOptions own = options;
    own.boot = Boot::Nothing;
    // Pictures need rendering, so asking for them turns it on even when the caller's options leave
    // it off.
    own.render = own.render || !_shots.empty();
    own.debugSection = Value::map({{"console", true}});
    Driver game(own);
    if (_level > 0) {
        game.launchIntoLevel(_level);
    } else {
        game.launchAtLevel(1);
    }
    DebugConsole* console = DebugConsole::running();
    if (!console) {
        throw std::runtime_error("The console did not start.");
    }
    if (!_shots.empty()) {
        std::filesystem::create_directories(_shots);
        game.pressKey(Keyboard::BACKQUOTE);
    }
    int number = 0;
    for (const std::string& command : _commands) {
        // The count taken before the command marks where its entries begin.
        const std::size_t before = console->entries().size();
        const bool known = ConsoleWrapper::runCommand(command);
        game.wait(_seconds);
        ValueList lines;
        const auto& entries = console->entries();
        // The first entry added after the mark is skipped. With 10 entries before and 13 after,
        // indexes 11 and 12 are reported; with one or none added, the list stays empty.
        for (std::size_t i = std::min(before + 1, entries.size()); i < entries.size(); ++i) {
            lines.push_back(Value::map(
                {{"level", levelName(entries[i].level)}, {"channel", entries[i].channel}, {"text", entries[i].text}}));
        }
        // An unknown command is reported as such and the loop goes on.
        Value fields = Value::map({{"command", command}, {"known", known}});
        Value written = Value::list();
        written.editItems() = std::move(lines);
        fields.set("written", written);
        if (!_shots.empty()) {
            const auto file = std::filesystem::path(_shots) / fmt::format("console-{:02d}.png", ++number);
            game.savePicture(file);
            fields.set("file", file.string());
        }
        report.result(fields);
    }
}

} // namespace skyrowan
