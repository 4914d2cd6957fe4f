/*
 * Runs one line of typed text against a tool's table of sub-commands. callTool() splits the text,
 * and runCommand() takes the first word as the name and the rest as parameters. A missing or
 * unknown name gives the whole help list, and too few parameters give the help of that one
 * command. registerConsole() is the other way in: it hands the methods themselves to the console,
 * so the bounds in the table are applied only in runCommand().
 */
#include "game/console/tools/ConsoleTool.h"

#include "engine/core/Error.h"
#include "game/console/commands/ConsoleWords.h"

#include <algorithm>

namespace skyrowan {

ConsoleTool::ConsoleTool() {
    throw Error("Can not create instance of abstract class");
}

std::string ConsoleTool::callTool(ConsoleTool* tool, const std::optional<std::string>& parameter) {
    if (!tool) {
        throw Error("Invalid 'tool' param.");
    }
    const std::string text = parameter.value_or("");
    // A text that begins with white space has an empty first word, which asks for the help list.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) {
        return tool->runCommand(std::nullopt, {});
    }
    const std::vector<std::string> words = ConsoleWords::split(text);
    return tool->runCommand(words.front(), {words.begin() + 1, words.end()});
}

void ConsoleTool::registerConsole(const AddCommand& addCommand, ReportError reportError) {
    _reportError = std::move(reportError);
    const Table* table = config();
    if (!addCommand || !table) {
        return;
    }
    for (const auto& [name, command] : *table) {
        // The full name joins both parts with a blank, as in "optionalLevels clearHistory".
        addCommand(_toolName + " " + name, command.method, "", false);
    }
}

std::string ConsoleTool::getHelp() const {
    std::string help;
    if (const Table* table = config()) {
        for (const auto& [name, command] : *table) {
            help += name + " " + command.help + "\n";
        }
    }
    return help;
}

std::string ConsoleTool::runCommand(const std::optional<std::string>& name,
                                    const std::vector<std::string>& parameters) const {
    const Table* table = config();
    if (!name || !table) {
        return getHelp();
    }
    const auto found = std::ranges::find(*table, *name, &Table::value_type::first);
    if (found == table->end()) {
        return getHelp();
    }
    const Command& command = found->second;
    if (static_cast<int>(parameters.size()) < command.minParamsCount) {
        return *name + " " + command.help;
    }
    if (!command.method) {
        return {};
    }
    std::vector<std::string> taken = parameters;
    // Surplus words are dropped without a message: with a maximum of 2, the parameters 5, 100 and
    // 7 reach the method as 5 and 100.
    if (command.maxParamsCount >= 0 && static_cast<int>(taken.size()) > command.maxParamsCount) {
        taken.resize(static_cast<std::size_t>(command.maxParamsCount));
    }
    return command.method(taken);
}

} // namespace skyrowan
