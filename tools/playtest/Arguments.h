#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace skyrowan {

struct DriverOptions;

/// How much later than usual the calendar starts for it to stand that many days into the realms' cycle; the headless
/// calendar starts half a day into the cycle's first run.
std::int64_t realmDayOffset(double day);

/// What a verb takes on the command line. A name with dashes is an option, one without is positional.
class Arguments {
public:
    Arguments(CLI::App& command, DriverOptions& options) : _command(command), _options(options) {}

    void add(const std::string& name, std::string& target, const std::string& help);
    void add(const std::string& name, std::vector<std::string>& target, const std::string& help);
    /// Takes positive numbers only.
    void add(const std::string& name, int& target, const std::string& help);
    void add(const std::string& name, std::vector<int>& target, const std::string& help);
    /// Takes whole numbers from `least` to `most`.
    void addRange(const std::string& name, int& target, int least, int most, const std::string& help);
    void addChoice(const std::string& name, std::string& target, std::vector<std::string> choices,
                   const std::string& help);
    void addFlag(const std::string& name, bool& target, const std::string& help);
    /// For an argument that was added and has no default.
    void require(const std::string& name);

    // These fill in the `DriverOptions` that the verb is run with.
    /// --seed, --server and --save-dir, which every verb takes.
    void addCommon();
    /// --size and --language.
    void addScreen();

private:
    CLI::App& _command;
    DriverOptions& _options;
};

} // namespace skyrowan
