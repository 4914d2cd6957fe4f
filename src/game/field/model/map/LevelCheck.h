#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace skyrowan {

/// Tells whether a field can be built from a level record. The baker compiles this folder too, so it uses no engine.
struct LevelCheck {
    enum class Symbols { Forgiving, KnownOnly };

    static constexpr int FIELD_SIZE = 9;

    /// None for a sound level; else a sentence that names the level and the reason.
    std::optional<std::string> findProblem(Symbols symbols = Symbols::Forgiving) const;

    int id = 0;
    bool isJigsaw = false;
    std::vector<std::string> columns;
    bool hasSpawnCodes = false;
    int colorCount = 0;
    /// The destroy goals' counts by goal key ("lC").
    std::map<std::string, int> goalCounts;
    /// The size of hidden objects placed at random ("sg"); 0 stands for 2.
    int hiddenObjectSize = 0;
    /// The keys of the colour weights, each with the keys inside it; null members are left out.
    std::map<std::string, std::set<std::string>> weightBlocks;
    /// The whole parts of the colour weights ("b1" to "b6" of "cP") that are numbers.
    std::map<std::string, int> colorWeights;
};

} // namespace skyrowan
