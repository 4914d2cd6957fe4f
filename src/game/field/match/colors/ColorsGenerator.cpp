/*
 * Draws chip colours from a table of weights and keeps that table in step with the goals.
 * `setProbabilities` either takes fixed weights or makes a weighting; with a weighting, each draw
 * first turns the goals into percentages left, hands them over and takes back the new weights. The
 * weights are then laid end to end as ranges, and a random place in them gives the key. All of
 * this state is shared by the static methods through `rules`, which `destroy` empties at the end
 * of a level.
 */
#include "game/field/match/colors/ColorsGenerator.h"
#include "game/field/match/FieldRules.h"
#include "game/records/levels/TaskFlags.h"

#include "engine/time/Chance.h"
#include "game/field/blockers/BlockerPie5.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/match/colors/DynamicColorForBlockersHelper.h"
#include "game/field/match/colors/FieldGenerator.h"
#include "game/field/model/BallMobile.h"
#include "game/records/levelfiles/GameConfig.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

#include <algorithm>
#include <set>

namespace skyrowan {

namespace {

using Weights = DynamicColorHelper::Weights;
using Counts = DynamicColorHelper::Progress;

// The single key under which all ingredient goals are summed.
constexpr auto DROP_ITEMS_KEY = "ig";

// Which goals a weighting follows: those named by a colour key, or the others.
enum class Mode { Colors, Blockers };

template <class Weighting>
Ref<DynamicColorHelper> makeWeighting(const Value& block, const Weights& weights) {
    return make<Weighting>(block, weights);
}

/// The first whose block a level has is the one in use.
constexpr struct {
    // Rows are tried from the top, so an extended block wins over the plain one of its kind when a
    // level has both.
    std::string_view key;
    Mode mode;
    Ref<DynamicColorHelper> (*make)(const Value&, const Weights&);
} WEIGHTINGS[] = {
    {LevelInfo::DYNAMIC_EXTENDED_NAME_LOC, Mode::Colors, makeWeighting<DynamicColorHelperExtended>},
    {LevelInfo::DYNAMIC_EXTENDED_FOR_BLOCKERS_NAME_LOC, Mode::Blockers,
     makeWeighting<DynamicColorForBlockersHelperExt>},
    {LevelInfo::DYNAMIC_NAME_LOC, Mode::Colors, makeWeighting<DynamicColorHelper>},
    {LevelInfo::BLOCKER_NAME_LOC, Mode::Blockers, makeWeighting<DynamicColorForBlockersHelper>},
};

// Outlives a level, so without the reset in `destroy` the next one would begin with these pies,
// start counts and statistic.
struct Rules {
    Weights weights;
    Ref<DynamicColorHelper> weighting;
    Mode mode = Mode::Colors;
    std::optional<Counts> startCounts;
    std::vector<Ref<BlockerPie5>> pies;
    std::map<int, int> statistic;
} rules;

/// The keys of a table laid end to end, each as wide as its weight's whole part.
struct Ranges {
    // The total takes in keys off the list too. With b1 at 20, b2 at 30 and an unlisted key at 50,
    // the starts are 0 and 20, and places 20 to 99 all fall to b2. A weight of 0.9 gets a start
    // but no width.
    Ranges(const Weights& weights, const ColorsGenerator::Keys* keys) {
        int start = 0;
        for (const auto& [key, weight] : weights) {
            total += toInt32(weight);
            if (weight > 0 && (!keys || std::ranges::count(*keys, key) > 0)) {
                starts.emplace(key, std::exchange(start, start + toInt32(weight)));
            }
        }
    }

    std::string keyAt(int place) const {
        // Searching from the end gives the last key that starts at or before the place, so a key
        // without width loses to the one that shares its start.
        const auto found =
            std::find_if(starts.rbegin(), starts.rend(), [&](const auto& range) { return range.second <= place; });
        return found == starts.rend() ? "" : found->first;
    }

    // A total of 0 always gives place 0, and `keyAt` answers with an empty key when nothing has a
    // range.
    std::string pick() const { return keyAt(toInt32(Chance::random() * std::max(total, 0))); }

    std::map<std::string, int> starts;
    int total = 0;
};

Weights weightsOf(const Value& table) {
    Weights weights;
    for (const auto& [key, weight] : table.members()) {
        weights[key] = weight.toNumber();
    }
    return weights;
}

std::set<int> drawableColors(const Ranges& ranges) {
    std::set<int> colors;
    for (const auto& [key, start] : ranges.starts) {
        // A start at or past the total cannot be drawn. The lower bound of 1 keeps place 0 for a
        // table whose weights are all below one, where `pick` still returns a key.
        if (start < std::max(ranges.total, 1)) {
            colors.insert(BallMobile::getColorByType(ranges.keyAt(start)));
        }
    }
    // Without any range the draw falls back on a random colour, so all of them count as drawable.
    for (int color = 1; ranges.starts.empty() && color <= GameConfig::BALLS_COUNT; ++color) {
        colors.insert(color);
    }
    return colors;
}

/// What is left of the goals that the mode follows; none on a level without goal conditions.
std::optional<Counts> remainingCounts() {
    const auto conditions = context().get<FieldRules>().getTasksConditions();
    if (conditions.empty()) {
        return std::nullopt;
    }
    Counts counts;
    int dropItems = 0;
    for (const auto& condition : conditions) {
        const bool isColor = std::ranges::count(ColorsGenerator::colorKeys(), condition->conditionKey()) > 0;
        if (condition->taskFlag() == TaskFlags::TASK_FLAG_COLLECT_INGRADIENTS) {
            // Ingredient goals are added up, so 2 of one and 3 of another become a single 5, which
            // only the blocker mode uses.
            dropItems += condition->count();
        } else if (isColor == (rules.mode == Mode::Colors)) {
            counts[condition->conditionKey()] = condition->count();
        }
    }
    if (rules.mode == Mode::Blockers && dropItems > 0) {
        counts[DROP_ITEMS_KEY] = dropItems;
    }
    return counts;
}

// Gives nothing until the start counts are known; the weighting then leaves its weights as they
// are.
std::optional<Counts> percentagesLeft() {
    auto counts = rules.startCounts ? remainingCounts() : std::nullopt;
    if (counts) {
        for (auto& [key, count] : *counts) {
            const double start = rules.startCounts->contains(key) ? rules.startCounts->at(key) : 0;
            // 10 left of 40 gives 25. The order of the divisions matters because the fraction is
            // cut off: 29 left of 100 gives 29 for the ingredients but 28 for another key, as 0.29
            // * 100 falls just short of 29.
            count = toInt32(key == DROP_ITEMS_KEY ? count / (start / 100) : count / start * 100);
        }
    }
    return counts;
}

void updateWeights() {
    // The weighting marks itself done during one draw and is dropped at the next; the start
    // weights that it returned last stay in use.
    if (rules.weighting && rules.weighting->allTasksCollected()) {
        rules.weighting.reset();
    } else if (rules.weighting) {
        rules.weighting->setCollectElementCounts(percentagesLeft());
        rules.weights = rules.weighting->currentProbability();
    }
}

// Gathers each colour once over all the pies. A weighting must exist when this is called.
void tellMissingPieColors() {
    std::vector<int> missing;
    for (const auto& pie : rules.pies) {
        for (const int color : pie->notCollectedColorIds()) {
            if (std::ranges::count(missing, color) == 0) {
                missing.push_back(color);
            }
        }
    }
    rules.weighting->setBlockerPieNotCollectedColor(std::move(missing));
}

void onPieSliceCollected(BlockerPie5* pie) {
    if (!pie) {
        return;
    }
    const auto listed = std::ranges::find(rules.pies, pie, &Ref<BlockerPie5>::get);
    const bool isDone = pie->notCollectedColorIds().empty();
    // A finished pie leaves the list, and an unfinished one that was not listed yet joins it.
    if (listed != rules.pies.end() && isDone) {
        rules.pies.erase(listed);
    } else if (listed == rules.pies.end() && !isDone) {
        rules.pies.emplace_back(pie);
    }
    if (rules.weighting) {
        tellMissingPieColors();
        // The missing colours may have changed, so the weighting must not keep treating its forced
        // weights as up to date.
        rules.weighting->resetAfterPlusFiveColorCount();
    }
}

void followPies() {
    const auto& blockers = context().level().field->blockers;
    for (const GridPoint cell : blockers.points()) {
        auto* pie = as<BlockerPie5>(blockers[cell]);
        // A pie met again, in another cell or on a later call, is listed only once.
        if (pie && std::ranges::count(rules.pies, pie, &Ref<BlockerPie5>::get) == 0) {
            rules.pies.emplace_back(pie);
        }
    }
    tellMissingPieColors();
    // The listener is added only when the field has a pie at this moment.
    if (!rules.pies.empty()) {
        context().bus().addEventListener(GameEvents::BLOCKER_BLOWING, callback(onPieSliceCollected));
    }
}

void logStatistic() {
    int total = 0;
    for (const auto& [color, count] : rules.statistic) {
        // An entry exists only after a colour was counted, so the total is above 0 whenever the
        // loop below divides by it.
        total += count;
    }
    for (const auto& [color, count] : rules.statistic) {
        FieldMobile::log(fmt::format("colorId: {} = {}%", color, numberToString((100 * count / total) / 100.0)));
    }
}

} // namespace

void ColorsGenerator::setProbabilities(const Value& block) {
    const auto* kind = std::ranges::find_if(WEIGHTINGS, [&](const auto& row) { return !block[row.key].isNull(); });
    if (kind == std::end(WEIGHTINGS)) {
        rules.weighting.reset();
        rules.weights = weightsOf(block);
        return;
    }
    // Must come before the start counts, since `remainingCounts` selects the goals by mode.
    rules.mode = kind->mode;
    // Taken once, so a later call in the same level still measures progress against the first
    // counts.
    if (!rules.startCounts) {
        rules.startCounts = remainingCounts();
    }
    // Only the weighting gets these weights; `rules.weights` follows at the next draw.
    rules.weighting = kind->make(block[kind->key], weightsOf(block));
    if (block[kind->key][LevelInfo::BLOCKER_PIE_FORCE_COLLECT_KEY]) {
        // Comes after the weighting is made, because the pies' colours are handed to it at once.
        followPies();
    }
}

void ColorsGenerator::destroy() {
    // The statistic has to be logged before the reset wipes it.
    logStatistic();
    rules = {};
    context().bus().removeEventListener(GameEvents::BLOCKER_BLOWING, callback(onPieSliceCollected));
}

ColorsGenerator::Drawn& ColorsGenerator::drawn() {
    return context().one<Drawn>();
}

// The weights are brought up to date before the ranges are built. Colours rejected for equalling
// the previous one are drawn again and do not enter the statistic.
int ColorsGenerator::getColorsByProbability(int prevColorId) {
    updateWeights();
    const Ranges ranges(rules.weights, &colorKeys());
    drawn().colorCount = static_cast<int>(ranges.starts.size());
    // With one drawable colour the loop below would never find another, so a repeat is then
    // allowed.
    const bool hasChoice = prevColorId != 0 && drawableColors(ranges).size() > 1;
    int color = 0;
    do {
        const std::string key = ranges.pick();
        color = key.empty() ? FieldGenerator::getRandomColor() : BallMobile::getColorByType(key);
    } while (hasChoice && color == prevColorId);
    setStatistic(color);
    return color;
}

int ColorsGenerator::drawableColorCount() {
    return static_cast<int>(drawableColorSet().size());
}

// Reads the weights as the last draw left them and does not ask the weighting for new ones.
std::set<int> ColorsGenerator::drawableColorSet() {
    return drawableColors(Ranges(rules.weights, &colorKeys()));
}

void ColorsGenerator::setStatistic(int colorId) {
    if (colorId >= 1 && colorId <= GameConfig::BALLS_COUNT) {
        ++rules.statistic[colorId];
    }
}

// The weights in use do not change here but at the next draw, when `updateWeights` asks the
// weighting again.
void ColorsGenerator::forceCollect() {
    if (rules.weighting) {
        rules.weighting->setPlusFiveMoveUsed(true);
    }
}

// The plain blocker weighting never switches the control off. The extended one is not derived from
// it, so for that one the automatch setting decides, as for the colour weightings.
bool ColorsGenerator::isControlAutomatchDisabled() {
    return rules.weighting && !rules.weighting->autoMatchEnabled() &&
           !is<DynamicColorForBlockersHelper>(rules.weighting);
}

const ColorsGenerator::Keys& ColorsGenerator::colorKeys() {
    static const Keys keys{"b1", "b2", "b3", "b4", "b5", "b6"};
    return keys;
}

// Works on the given table alone and touches neither the level's weights nor its statistic.
std::string ColorsGenerator::getProbabilityByIndex(const Value& table, const Keys* keys) {
    return Ranges(weightsOf(table), keys).pick();
}

std::map<std::string, int> ColorsGenerator::formatPropabilities(const Value& table, const Keys* keys) {
    return Ranges(weightsOf(table), keys).starts;
}

} // namespace skyrowan
