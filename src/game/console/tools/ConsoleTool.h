#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace skyrowan {

/// Groups developer sub-commands under one tool name: a table of them with help and parameter bounds, the parsing of
/// the words typed after the tool, the checks of their number and the help list.
class ConsoleTool {
public:
    using Method = std::function<std::string(const std::vector<std::string>& parameters)>;
    /// One sub-command; a negative `maxParamsCount` sets no upper bound.
    struct Command {
        std::string help;
        int minParamsCount = 0;
        int maxParamsCount = -1;
        Method method;
    };
    /// The sub-commands in the order in which the help lists them.
    using Table = std::vector<std::pair<std::string, Command>>;
    /// Adds a command of the console's command line: its name, what it runs, a description and a flag.
    using AddCommand =
        std::function<void(const std::string& name, Method method, const std::string& description, bool flag)>;
    using ReportError = std::function<void(const std::string& text)>;

    /// The base alone is no tool: making it throws.
    ConsoleTool();
    virtual ~ConsoleTool() = default;
    ConsoleTool(const ConsoleTool&) = delete;
    ConsoleTool& operator=(const ConsoleTool&) = delete;

    /// Splits the text into words and runs the tool's sub-command; throws without a tool.
    static std::string callTool(ConsoleTool* tool, const std::optional<std::string>& parameter);

    /// One command of the console's command line for each sub-command, named by the tool and the sub-command.
    void registerConsole(const AddCommand& addCommand, ReportError reportError);
    /// A line for each sub-command: its name, a blank and its help, each ending in a line break.
    std::string getHelp() const;
    std::string runCommand(const std::optional<std::string>& name, const std::vector<std::string>& parameters) const;
    /// None when the tool has no sub-commands.
    virtual const Table* config() const { return _config.empty() ? nullptr : &_config; }
    const std::string& toolName() const { return _toolName; }

protected:
    /// What the tools themselves are made with.
    struct Derived {};
    explicit ConsoleTool(Derived) {}

    std::string _toolName = "ConsoleTool";
    Table _config;
    ReportError _reportError;
};

} // namespace skyrowan
