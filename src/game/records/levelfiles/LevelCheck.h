#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

/// Tells whether a field can be built from a level record. The baker compiles this folder too, so it uses no engine.
struct LevelCheck {
    enum class Symbols { Forgiving, KnownOnly };

    static constexpr int FIELD_SIZE = 9;

    /// What a member of a level record must hold when it is there at all.
    enum class Kind { Number, Text, List, Object };
    struct Member {
        Kind kind;
        std::string_view name;
    };
    static constexpr Member MEMBERS[] = {
        {Kind::Number, "id"}, {Kind::Number, "T"},  {Kind::Number, "m"},  {Kind::Number, "t"},  {Kind::Number, "e"},
        {Kind::Number, "bC"}, {Kind::Number, "g"},  {Kind::Number, "gC"}, {Kind::Number, "eT"}, {Kind::Number, "mmT"},
        {Kind::Number, "bT"}, {Kind::Number, "dT"}, {Kind::Number, "tB"}, {Kind::Number, "B"},  {Kind::Number, "BI"},
        {Kind::Number, "sg"}, {Kind::Text, "M"},    {Kind::Text, "c"},    {Kind::Text, "l"},    {Kind::List, "s"},
        {Kind::List, "i"},    {Kind::Object, "S"},  {Kind::Object, "lC"}, {Kind::Object, "lE"}, {Kind::Object, "cM"},
        {Kind::Object, "bM"}, {Kind::Object, "h"},  {Kind::Object, "cP"},
    };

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
