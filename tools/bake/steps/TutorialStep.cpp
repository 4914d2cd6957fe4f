/*
 * Validates the tutorial configuration without changing it. The steps are first gathered into a
 * map by id, and the later checks all work on that map: ids and members, then the two kinds of
 * links, then the swaps shown on level maps. Each check refuses by throwing, and one guard
 * encloses them all, so a bake reports the first problem found here and skips the checks after it.
 * A bundle without tutorial steps passes at once.
 */
#include "bake/steps/TutorialStep.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "bake/support/Problems.h"
#include "game/records/levelfiles/FieldConverter.h"

namespace skyrowan::bake {

namespace {

constexpr std::string_view STEP_PREFIX = "step_";
constexpr const char* TYPES[] = {"field", "dialog", "panel", "event", "map", "custom"};
constexpr const char* PLACES[] = {"any", "map", "game", "bl"};
/// What "random" reads as in a level's map.
constexpr std::string_view RANDOM_CHIP = "b0";

using Steps = std::map<int, Json>;

Steps stepsOf(const Json& config) {
    Steps steps;
    for (const auto& [key, step] : config.at("steps").items()) {
        // Members without the prefix are not steps and are passed over. The key serves only for
        // this test and the message; the id inside the step is what counts from here on.
        if (!std::string_view(key).starts_with(STEP_PREFIX)) {
            continue;
        }
        if (!step.contains("id") || !step["id"].is_number_integer()) {
            refuse("tutorial step {} needs a whole number as its id", key);
        }
        const int id = step["id"].get<int>();
        // emplace leaves the map as it was when the id is taken, and its false result reveals the
        // duplicate.
        if (!steps.emplace(id, step).second) {
            refuse("tutorial step {} is defined twice", id);
        }
    }
    return steps;
}

void checkIds(const Steps& steps) {
    int expected = 0;
    for (const auto& [id, step] : steps) {
        // The map runs in ascending order, so one counter finds a gap. With ids 0, 1, 3 the
        // counter is 2 when 3 comes up, then moves to 3, so the message subtracts one to name 2.
        if (id != expected++) {
            refuse("tutorial step ids must run from 0 without gaps, and {} is missing", expected - 1);
        }
        const auto type = step.value("type", std::string());
        // A step without a type reads as an empty string, which is not in the list, so it is
        // refused too.
        if (std::ranges::count(TYPES, type) == 0) {
            refuse("tutorial step {} has the type \"{}\"", id, type);
        }
        if (step.contains("place") && std::ranges::count(PLACES, step["place"].get<std::string>()) == 0) {
            refuse("tutorial step {} has the place \"{}\"", id, step["place"].get<std::string>());
        }
        if (type == "panel" && !step.value("passByTouchTarget", false) && !step.value("skipByMask", false)) {
            refuse("tutorial step {} is a panel step that is never stored: give it passByTouchTarget or skipByMask",
                   id);
        }
    }
}

using Followers = std::vector<int> (*)(const Json& step);

std::vector<int> nextOf(const Json& step) {
    // A missing or negative nextStepId ends the chain.
    const int next = step.value("nextStepId", -1);
    return next >= 0 ? std::vector<int>{next} : std::vector<int>();
}

std::vector<int> relatedOf(const Json& step) {
    return step.value("relatedSteps", std::vector<int>());
}

/// Depth first, colouring each step as open while its followers are walked. Chains and related steps are walked
/// apart: a skip follows the one, the marking of a step the other.
void checkNoCycle(const Steps& steps, Followers followersOf) {
    enum class Mark { New, Open, Done };
    std::map<int, Mark> marks;
    std::function<void(int, std::vector<int>&)> visit = [&](int id, std::vector<int>& path) {
        // This test also makes the later steps.at(id) certain to succeed. The path is empty only
        // for a starting step, which comes from the map itself.
        if (!steps.contains(id)) {
            refuse("tutorial step {} leads to step {}, which does not exist", path.empty() ? id : path.back(), id);
        }
        // A finished step has had all its followers walked, so meeting it again by another route
        // is no circle. An id not yet in marks reads as New, the enumerator with value 0.
        if (marks[id] == Mark::Done) {
            return;
        }
        // Pushed before the test for an open step, so that the message shows the circle closed, as
        // in 0 → 1 → 0.
        path.push_back(id);
        if (marks[id] == Mark::Open) {
            refuse("tutorial steps lead in a circle: {}", fmt::join(path, " → "));
        }
        marks[id] = Mark::Open;
        for (const int follower : followersOf(steps.at(id))) {
            visit(follower, path);
        }
        marks[id] = Mark::Done;
        path.pop_back();
    };
    // Every step is a starting point, because a circle may lie where no chain from step 0 leads.
    for (const auto& [id, step] : steps) {
        std::vector<int> path;
        visit(id, path);
    }
}

/// The symbols of every cell of every level of the campaign, by level id.
std::map<int, std::string> mapsOf(const Bundle& bundle) {
    std::map<int, std::string> maps;
    const auto set = bundle.levels.find("levels");
    for (const Document& level : set == bundle.levels.end() ? std::vector<Document>() : set->second) {
        // A level without a map is left out, so a swap shown on it is refused later as having no
        // map.
        if (level.json.contains("M")) {
            maps[level.json.at("id").get<int>()] = level.json.at("M").get<std::string>();
        }
    }
    return maps;
}

bool isFixedChip(const std::string& map, int x, int y) {
    // The outer pieces of the map string are indexed by x and the pieces within them by y,
    // whatever the converter calls them.
    const auto columns = FieldConverter::getRowsFromString(map);
    if (x < 0 || static_cast<std::size_t>(x) >= columns.size()) {
        return false;
    }
    const auto cells = FieldConverter::getColumnsFromString(columns[x]);
    if (y < 0 || static_cast<std::size_t>(y) >= cells.size()) {
        return false;
    }
    const auto symbols = FieldConverter::getElementsFromString(cells[y]);
    // Every symbol in the cell must be fixed; one random symbol is enough to fail it, and so is an
    // empty cell.
    return !symbols.empty() && std::ranges::count(symbols, RANDOM_CHIP) == 0;
}

void checkForcedSwaps(const Steps& steps, const std::map<int, std::string>& maps) {
    for (const auto& [id, step] : steps) {
        const Json arrow = step.value("arrow", Json());
        // An arrow counts as a swap only when it has a second cell, x2. Other arrows and other
        // step types are not checked.
        if (step.value("type", "") != "field" || !arrow.is_object() || !arrow.contains("x2")) {
            continue;
        }
        const int levelId = step.value("levelId", -1);
        const auto map = maps.find(levelId);
        if (map == maps.end()) {
            refuse("tutorial step {} shows a swap on level {}, which has no map", id, levelId);
        }
        for (const auto& [x, y] : {std::pair("x", "y"), std::pair("x2", "y2")}) {
            // A missing coordinate becomes -1, which isFixedChip rejects as out of range.
            if (!isFixedChip(map->second, arrow.value(x, -1), arrow.value(y, -1))) {
                refuse("tutorial step {} shows a swap of the cell {}, {} of level {}, whose chip is left to chance", id,
                       arrow.value(x, -1), arrow.value(y, -1), levelId);
            }
        }
    }
}

} // namespace

void TutorialStep::run() {
    const auto config = _bundle.configs.find("tutorialConfig");
    if (config == _bundle.configs.end() || !config->second.contains("steps")) {
        return;
    }
    _bakery.problems.guard(_bundle.source / "configs" / "tutorialConfig", [&] {
        const Steps steps = stepsOf(config->second);
        checkIds(steps);
        checkNoCycle(steps, &nextOf);
        checkNoCycle(steps, &relatedOf);
        checkForcedSwaps(steps, mapsOf(_bundle));
    });
}

} // namespace skyrowan::bake
