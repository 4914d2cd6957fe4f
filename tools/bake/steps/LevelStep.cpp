/*
 * Turns episode files into level sets, checks each level and writes one sorted JSON array per set.
 * A level passes through `recordOf`, which applies defaults and converts the grid, then `checked`,
 * and lands in `_bundle.levels` under its set. Sets are written only after all files are read,
 * since several files may feed one set. The game bundle also gets a file of SHA-256 digests, which
 * covers only sets without duplicate ids.
 */
#include "bake/steps/LevelStep.h"

#include <algorithm>
#include <utility>

#include "bake/support/Text.h"
#include "game/records/levelfiles/FieldConverter.h"
#include "game/records/levelfiles/LevelCheck.h"

namespace skyrowan::bake {

namespace {

constexpr std::size_t FIELD_SIDE = LevelCheck::FIELD_SIZE;
constexpr const char* SETS_LOADED_AT_START[] = {"levels", "levelsEasy", "levelsBonus", "levelsOptional"};

// Replaces each comma-separated symbol by its legend entry. With {"r": "a1"}, the cell "r,."
// becomes "a1,b0"; a symbol without an entry stays, and a legend may give "." another meaning.
std::string expandCell(const std::string& cell, const Json& legend) {
    auto symbols = wordsOf(cell, ",");
    for (auto& symbol : symbols) {
        symbol = legend.value(symbol, symbol == "." ? "b0" : symbol);
    }
    return fmt::to_string(fmt::join(symbols, ","));
}

/// The grid is written in rows from the top; the map runs in columns, each from the bottom.
std::string mapOf(const std::vector<std::string>& rows, const Json& legend) {
    if (rows.size() != FIELD_SIDE) {
        refuse("the grid has {} rows, not {}", rows.size(), FIELD_SIDE);
    }
    std::vector<std::string> columns(FIELD_SIDE);
    // Starts at the last row, the bottom, and leaves out the semicolon after the top one. On a
    // field of side 2, the rows "a b" and "c d" would give "c;a|d;b". The test before the
    // decrement lets the unsigned counter stop at 0.
    for (auto y = FIELD_SIDE; y-- > 0;) {
        const auto cells = wordsOf(rows[y]);
        if (cells.size() != FIELD_SIDE) {
            refuse("row {} of the grid has {} cells, not {}", y + 1, cells.size(), FIELD_SIDE);
        }
        for (std::size_t x = 0; x < FIELD_SIDE; ++x) {
            columns[x] += expandCell(cells[x], legend) + (y > 0 ? ";" : "");
        }
    }
    return fmt::to_string(fmt::join(columns, "|"));
}

Json recordOf(const Json& level, const Json& defaults) try {
    // Legends are joined symbol by symbol, with the level's entries winning. The `update` of the
    // record below replaces whole members, so the default legend would be lost there.
    auto legend = defaults.value("legend", Json::object());
    legend.update(level.value("legend", Json::object()));
    auto record = defaults;
    record.update(level);
    if (!record["id"].is_number_integer()) {
        refuse("needs a whole number as its id");
    }
    if (record.contains("grid")) {
        record["M"] = mapOf(record["grid"].get<std::vector<std::string>>(), legend);
        // Fills "c" only if neither the level nor the defaults set it, whereas "M" is always
        // overwritten by the grid.
        record.emplace("c", std::string(FIELD_SIDE, '1'));
    }
    // Both are notation for the source files and must not reach the baked record.
    record.erase("grid");
    record.erase("legend");
    return record;
} catch (const std::exception& error) {
    // Adds the level's id to whatever failed above, as the inner messages do not name the level.
    refuse("level {}: {}", level.value("id", Json()).dump(), error.what());
}

std::set<std::string> keysInUse(const Json& object) {
    std::set<std::string> keys;
    for (const auto& member : object.items()) {
        // A member set to null counts as absent.
        if (!member.value().is_null()) {
            keys.insert(member.key());
        }
    }
    return keys;
}

bool holds(const Json& value, LevelCheck::Kind kind) {
    switch (kind) {
    case LevelCheck::Kind::Number:
        return value.is_number();
    case LevelCheck::Kind::Text:
        return value.is_string();
    case LevelCheck::Kind::List:
        return value.is_array();
    case LevelCheck::Kind::Object:
        return value.is_object();
    }
    return false;
}

/// What the game asks of a record's members before it builds the level, so that it can take a baked file unchecked.
void checkMembers(const Json& record) {
    const int id = record.at("id").get<int>();
    if (id < 1) {
        refuse("level {}: the id must be 1 or more", id);
    }
    for (const auto& [kind, name] : LevelCheck::MEMBERS) {
        const auto member = record.find(name);
        // A listed member may be missing, but null is refused, because `holds` accepts it for no
        // kind.
        if (member != record.end() && !holds(*member, kind)) {
            refuse("level {}: \"{}\" holds {}", id, name, member->dump());
        }
    }
    for (const auto& score : record.value("s", Json::array())) {
        if (!score.is_number()) {
            refuse("level {}: \"s\" holds {} where a number belongs", id, score.dump());
        }
    }
}

Json checked(const Json& record) {
    checkMembers(record);
    const auto keys = keysInUse(record);
    LevelCheck check{.id = record.at("id").get<int>(),
                     .isJigsaw = keys.contains("jP"),
                     .hasSpawnCodes = keys.contains("c"),
                     .colorCount = record.value("bC", 0)};
    if (const auto size = record.find("sg"); size != record.end() && size->is_number()) {
        check.hiddenObjectSize = size->get<int>();
    }
    const Json goals = record.value("lC", Json::object());
    for (const auto& [key, count] : goals.items()) {
        if (count.is_number()) {
            check.goalCounts[key] = count.get<int>();
        }
    }
    if (keys.contains("M")) {
        check.columns = FieldConverter::getRowsFromString(record.at("M").get<std::string>());
    }
    const auto weights = record.value("cP", Json::object());
    for (const auto& block : keysInUse(weights)) {
        check.weightBlocks[block] = keysInUse(weights.at(block));
        if (weights.at(block).is_number()) {
            // Clamps before the cast, since converting a double outside the range of `int` is
            // undefined: 5e12 becomes 1000000000 and -7 becomes -1.
            check.colorWeights[block] = static_cast<int>(std::clamp(weights.at(block).get<double>(), -1.0, 1e9));
        }
    }
    if (const auto problem = check.findProblem(LevelCheck::Symbols::KnownOnly)) {
        refuse("{}", *problem);
    }
    // The check reads from the record but does not alter it.
    return record;
}

int idOf(const Document& level) {
    return level.json.at("id").get<int>();
}

} // namespace

void LevelStep::run() {
    if (_bundle.role == Bundle::Role::Game) {
        for (const char* set : SETS_LOADED_AT_START) {
            // Creates the sets that have no files, so that they are still written, as empty
            // arrays, and defined as assets.
            _bundle.levels.try_emplace(set);
        }
    }
    forEachSource("levels", ".json", [this](const fs::path& file) {
        // A folder or a single file can name the set: levels/levelsEasy/first.json and
        // levels/levelsEasy.json both feed "levelsEasy".
        readEpisode(file.lexically_relative(_bundle.source / "levels").begin()->stem(), file);
    });
    Json digests = Json::object();
    for (auto& [set, levels] : _bundle.levels) {
        // A set with duplicate ids returns nothing and so gets no digest, though its file is in
        // the package.
        if (const auto text = writeSet(set, levels)) {
            digests[set] = sha256Of(*text);
        }
    }
    if (_bundle.role == Bundle::Role::Game) {
        _bakery.package.put(std::string(DIGESTS_FILE), digests.dump(1) + "\n");
    }
}

void LevelStep::readEpisode(const std::string& set, const fs::path& file) {
    const auto episode = readJson(file);
    allowOnly(episode, {"defaults", "levels"});
    const auto defaults = episode.value("defaults", Json::object());
    auto& levels = _bundle.levels[set];
    for (const auto& level : episode.at("levels")) {
        // Each level has its own guard, so a refused one is left out and those after it are still
        // read.
        _bakery.problems.guard(file, [&] { levels.push_back({file, checked(recordOf(level, defaults))}); });
    }
}

std::optional<std::string> LevelStep::writeSet(const std::string& set, std::vector<Document>& levels) {
    bool isWhole = true;
    // Sorting makes equal ids neighbours, which the loop below depends on. Being stable, it keeps
    // them in the order they were read, so the later one is reported against the earlier.
    std::stable_sort(levels.begin(), levels.end(), [](const auto& a, const auto& b) { return idOf(a) < idOf(b); });
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (i > 0 && idOf(levels[i]) == idOf(levels[i - 1])) {
            isWhole = false;
            _bakery.problems.add(levels[i].file, fmt::format("level {} is also defined in {}", idOf(levels[i]),
                                                             levels[i - 1].file.string()));
        }
        lines.push_back(levels[i].json.dump());
    }
    _bundle.define(AssetKind::LevelSet, set, _bundle.source / "levels" / set);
    std::string text = fmt::format("[{}]\n", fmt::join(lines, ",\n"));
    _bakery.package.put(fmt::format("{}levels/android/{}.json", _bundle.target, set), text);
    // The digest is made from this same text, so it matches the packaged file byte for byte.
    return isWhole ? std::optional(std::move(text)) : std::nullopt;
}

} // namespace skyrowan::bake
