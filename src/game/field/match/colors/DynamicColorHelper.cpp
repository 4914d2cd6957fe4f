/*
 * Shifts colour weights as goals are collected, keeping their sum roughly steady. `construct`
 * reads the block and the start weights; after that each `setCollectElementCounts` either restores
 * the start weights, forces the colours still needed, or moves colours on to their next part. A
 * part begins when a goal's percentage left falls to a threshold, and brings a new target weight.
 * `balanceProbability` then shares out the difference by priority. The extended helper changes
 * only where priorities, thresholds and targets come from: the phase that the moves left select.
 */
#include "game/field/match/colors/DynamicColorHelper.h"

#include "foundation/Log.h"
#include "game/field/match/colors/ColorsGenerator.h"
#include "game/field/model/ChipTypes.h"
#include "game/player/AppUserModel.h"
#include "game/records/levels/LevelInfo.h"
#include "game/shell/Main.h"

#include <algorithm>
#include <limits>

namespace skyrowan {

namespace {

constexpr int FORCED_TOTAL = 100;
// With two fillers this makes 62 + 19 + 19 = 100, the same sum that `forceCollect` balances to.
constexpr double LAST_COLOR_WEIGHT = 62;
constexpr double FILLER_WEIGHT = 19;
constexpr std::size_t FORCED_COLORS = 3;
constexpr double NEAREST_GOAL_WEIGHT = 50;
// Percent left at which parts 1 to 4 begin. Part 4 has no target of its own, so a colour is back
// at its start weight there.
constexpr double PHASED_THRESHOLDS[] = {74, 49, 24, 0};
constexpr auto RULE = "---------------------------";

double numberOrZero(const Value& value) {
    return value.valueOr(0).toNumber();
}

} // namespace

void DynamicColorHelper::construct(const Value& block, const Weights& levelWeights) {
    _params = block;
    // Both hooks are virtual and the order counts: the start weights depend on the priorities, and
    // in the extended helper on the phase, that `init` sets up.
    init();
    setStartParams(levelWeights);
    printLog();
}

void DynamicColorHelper::init() {
    for (const auto& [color, priority] : objectToDictionary(_params[LevelInfo::PRIORITY_NAME_LOC])) {
        _priority[color] = toInt32(priority);
    }
}

DynamicColorHelper::Weights DynamicColorHelper::objectToDictionary(const Value& table) const {
    Weights entries;
    for (const auto& [key, value] : table.members()) {
        entries[key] = value.toNumber();
    }
    return entries;
}

void DynamicColorHelper::setStartParams(const Weights& levelWeights) {
    for (const std::string& color : ColorsGenerator::colorKeys()) {
        if (hasPriority(color)) {
            // Before the first part: the next threshold is then row 0, and until it is reached the
            // start weight applies.
            _parts[color] = -1;
            takeStartWeight(color, levelWeights);
        }
    }
    _current = _start;
}

void DynamicColorHelper::setCollectElementCounts(const std::optional<Progress>& progress) {
    if (!progress) {
        return;
    }
    // A map without any goal also counts as all collected. The mark set here makes the generator
    // drop this weighting at its next draw.
    if (getNotCollectedColorCount(*progress) == 0) {
        _current = _start;
        printLog();
        _allTasksCollected = true;
    } else if (isForceCollect()) {
        forceCollect(*progress);
    } else {
        simpleCollect(*progress, false);
    }
}

void DynamicColorHelper::simpleCollect(const Progress& progress, bool recompute) {
    // On the last move, with a single goal open, its colour is forced even though no extra moves
    // were bought.
    if (currentUserMoves() == 0 && getNotCollectedColorCount(progress) == 1) {
        enableAutoMatch();
        forceCollect(progress);
        return;
    }
    // Measured before the colours without priority are cleared, so a later balancing also hands
    // out the weight that they lose.
    const int total = currentSumPercent();
    clearProbablilityIfNonePriority();
    bool needsBalance = false;
    for (const std::string& color : ColorsGenerator::colorKeys()) {
        // `|=` does not stop at the first true, so each colour with a priority gets its turn to
        // advance.
        needsBalance |= hasPriority(color) && advanceColor(color, progress, recompute);
    }
    if (needsBalance) {
        balanceProbability(total);
    }
}

void DynamicColorHelper::clearProbablilityIfNonePriority() {
    for (auto& [color, weight] : _current) {
        if (_priority.contains(color) && _priority[color] == NONE) {
            weight = 0;
        }
    }
}

int DynamicColorHelper::getNotCollectedColorCount(const Progress& progress) const {
    return static_cast<int>(std::ranges::count_if(progress, [](const auto& goal) { return goal.second > 0; }));
}

/// True when the colour took a target weight.
bool DynamicColorHelper::advanceColor(const std::string& color, const Progress& progress, bool recompute) {
    // Advances by one part at most, so a goal that drops past two thresholds at once catches up on
    // the next call.
    const bool advances = reachesNextPart(progress, color);
    if (advances && _parts.contains(color)) {
        ++_parts[color];
    }
    if (advances || recompute) {
        _current[color] = getProbabilityByName(color);
    }
    // A collected goal with no threshold left to reach goes back to its start weight and becomes
    // one of the first to give weight up. This alone asks for no balancing.
    if (!advances && progress.contains(color) && progress.at(color) == 0) {
        _current[color] = startWeight(color);
        _priority[color] = THIRD;
    }
    return advances || recompute;
}

void DynamicColorHelper::forceCollect(const Progress& progress) {
    // The forced weights stand until the number of open goals differs from the count stored with
    // them.
    if (getNotCollectedColorCount(progress) == _afterPlusFiveColorCount) {
        return;
    }
    Progress needed = progress;
    // Pie colours enter with the highest possible amount left, so a real goal is preferred as the
    // nearest; `emplace` leaves a colour that is already a goal unchanged.
    setForceColorForBlockerPie(needed);
    std::erase_if(needed, [](const auto& goal) { return goal.second <= 0; });
    _afterPlusFiveColorCount = static_cast<int>(needed.size());
    // Needs at least one open goal, which both callers make certain by counting them first.
    const std::string nearest = std::ranges::min_element(needed, {}, &Progress::value_type::second)->first;
    _priority = {{nearest, FIRST}};
    if (needed.size() == 1) {
        favourLastColor(nearest);
        return;
    }
    _current = {{nearest, NEAREST_GOAL_WEIGHT}};
    for (const auto& [color, left] : needed) {
        _priority.emplace(color, THIRD);
        // The zero entries are needed because `spread` only reaches colours already in the table.
        // With three goals the nearest has 50, and the balancing gives the missing 50 to the other
        // two, 25 each.
        _current.emplace(color, 0);
    }
    balanceProbability(FORCED_TOTAL);
}

void DynamicColorHelper::setForceColorForBlockerPie(Progress& needed) const {
    for (const int color : _pieColors) {
        needed.emplace(ChipTypes::getSimpleBallConditionType(color), std::numeric_limits<int>::max());
    }
}

void DynamicColorHelper::favourLastColor(const std::string& color) {
    // Walks over the former table while the new one is filled, keeping up to two of its colours as
    // fillers. The last colour may turn up among them, and `emplace` then changes nothing.
    for (const auto& [other, weight] : std::exchange(_current, {{color, LAST_COLOR_WEIGHT}})) {
        if (_current.size() < FORCED_COLORS) {
            _current.emplace(other, FILLER_WEIGHT);
        }
    }
    printLog();
}

std::optional<double> DynamicColorHelper::getCountByName(const std::string& key) const {
    // A key without a part starts at the first threshold, like one whose part is -1.
    const int next = _parts.contains(key) ? _parts.at(key) + 1 : 0;
    const Value thresholds = _params[LevelInfo::COUNT_NAME_LOC][next];
    // No row means no further part, while a row that lacks this key gives a threshold of 0,
    // reached when the goal is collected.
    return next >= _partCount || thresholds.isNull() ? std::nullopt : std::optional(numberOrZero(thresholds[key]));
}

double DynamicColorHelper::getProbabilityByName(const std::string& color) const {
    const int part = partOf(color);
    const Value targets = _params[LevelInfo::COLORS_NAME_LOC][part];
    // Outside the listed parts the start weight applies; inside them a colour missing from the row
    // gets 0.
    return part < 0 || part >= _partCount || targets.isNull() ? startWeight(color) : numberOrZero(targets[color]);
}

// Differences of one are ignored, since the sum counts whole parts only. A surplus is taken from
// the third priority first and then the second; a shortfall goes to the second, up to its targets,
// and then the third. With 20 too much, a third colour at 10 drops to 0 and a second one at 30
// gives the other 10. The first priority is not touched.
void DynamicColorHelper::balanceProbability(int total) {
    const auto shortfall = [&] { return total - currentSumPercent(); };
    if (shortfall() < -1) {
        spread(shortfall(), THIRD);
        // Clamped because the first spread may have overshot by a fraction, and this step must
        // only take away.
        spread(std::min(shortfall(), 0), SECOND);
    } else if (shortfall() > 1) {
        spread(shortfall(), SECOND, true);
        spread(std::max(shortfall(), 0), THIRD);
    }
    std::erase_if(_current, [](const auto& entry) { return !(entry.second > 0); });
    printLog();
}

/// A colour of that priority that has no weight gets none, and its share is lost.
void DynamicColorHelper::spread(int amount, Priority priority, bool isCapped) {
    const auto sharers = std::ranges::count(_priority, priority, [](const auto& entry) { return entry.second; });
    for (auto& [color, weight] : _current) {
        if (_priority.contains(color) && _priority[color] == priority) {
            // `amount` may be negative, and no weight falls below 0, so part of a reduction can be
            // left for the next priority. Without sharers no entry matches, and the division is
            // not reached.
            weight = std::max(weight + amount / static_cast<double>(sharers), 0.0);
            weight = isCapped ? std::min(weight, getProbabilityByName(color)) : weight;
        }
    }
}

int DynamicColorHelper::currentUserMoves() {
    return Main::userModel()->moves();
}

bool DynamicColorHelper::hasPriority(const std::string& color) const {
    return _priority.contains(color) && _priority.at(color) != NONE;
}

int DynamicColorHelper::partOf(const std::string& key) const {
    return _parts.contains(key) ? _parts.at(key) : 0;
}

bool DynamicColorHelper::reachesNextPart(const Progress& progress, const std::string& key) const {
    const auto threshold = getCountByName(key);
    // A key that is missing from the progress does not advance.
    return threshold && progress.contains(key) && progress.at(key) <= *threshold;
}

double DynamicColorHelper::startWeight(const std::string& color) const {
    return _start.contains(color) ? _start.at(color) : 0;
}

void DynamicColorHelper::takeStartWeight(const std::string& color, const Weights& levelWeights) {
    if (const auto weight = levelWeights.find(color); weight != levelWeights.end()) {
        _start.insert(*weight);
    }
}

int DynamicColorHelper::currentSumPercent() const {
    int sum = 0;
    for (const auto& [color, weight] : _current) {
        // Cuts each weight to its whole part, as the ranges of the draw do: three colours at 33.3
        // add up to 99.
        sum += toInt32(weight);
    }
    return sum;
}

void DynamicColorHelper::printLog() const {
    if (!logEnabled) {
        return;
    }
    Log::info(RULE);
    Log::info("COLOR PROBABILITIES CHANGE| CURRENT STEP:", currentUserMoves());
    for (const auto& [color, weight] : _current) {
        Log::info(fmt::format("{} : {}%", color, numberToString(weight)));
    }
    Log::info(RULE);
}

// In phases

void DynamicColorHelperExtended::init() {
    // Does not call the base `init`: priorities come from the phase here. The intervals must be
    // read before the current phase can be looked up.
    _partCount = std::size(PHASED_THRESHOLDS);
    setMovesInterval();
    takePhase(getCurrentPhase(), {});
    enableAutoMatch();
}

void DynamicColorHelperExtended::setMovesInterval() {
    for (const auto& [key, phase] : _params.members()) {
        const Value moves = phase["m"];
        // Members without both bounds, such as blocks that are no phase, get no interval and so
        // are never selected.
        if (moves.has("f") && moves.has("t")) {
            _phasesInterval[key] = {moves["f"].toNumber(), moves["t"].toNumber()};
        }
    }
}

void DynamicColorHelperExtended::setStartParams(const Weights& levelWeights) {
    for (const std::string& color : ColorsGenerator::colorKeys()) {
        if (takesPart(color)) {
            // Starts at part 0 and not -1, so the first target weight applies from the beginning
            // and the first threshold is 74.
            _parts[color] = 0;
            getStartProbability(color, levelWeights);
        }
    }
}

bool DynamicColorHelperExtended::takesPart(const std::string& color) const {
    // Outside any phase every colour takes part, with or without a priority.
    return _phase.empty() || hasPriority(color);
}

void DynamicColorHelperExtended::getStartProbability(const std::string& color, const Weights& levelWeights) {
    takeStartWeight(color, levelWeights);
    // A target of 0 leaves the colour out of the table altogether.
    if (const double target = getProbabilityByName(color); target > 0) {
        _current[color] = target;
    }
}

void DynamicColorHelperExtended::simpleCollect(const Progress& progress, bool recompute) {
    const bool isNewPhase = updatePhase(progress);
    // A new phase has other targets, so its colours take them at once without having to reach a
    // threshold.
    DynamicColorHelper::simpleCollect(progress, recompute || isNewPhase);
}

bool DynamicColorHelperExtended::updatePhase(const Progress& progress) {
    const std::string phase = getCurrentPhase();
    if (phase == _phase) {
        return false;
    }
    // From the first change of phase on, the generator can report the control of lines as off,
    // until the last move with one open goal switches it on again.
    disableAutoMatch();
    takePhase(phase, progress);
    return true;
}

std::string DynamicColorHelperExtended::getCurrentPhase() const {
    const int moves = currentUserMoves();
    for (const auto& [key, interval] : _phasesInterval) {
        // Moves left count down, so `from` is the larger bound and is itself excluded: 20 to 10
        // covers 19 down to 10 moves, and a phase from 10 takes over at 9.
        if (interval.to <= moves && moves < interval.from) {
            return key;
        }
    }
    return "";
}

void DynamicColorHelperExtended::takePhase(const std::string& phase, const Progress& progress) {
    _phase = phase;
    // Between phases the colour data of the last one stays in use; only the priorities are worked
    // out again.
    if (!phase.empty()) {
        _colorsData = getColorData(phase);
    }
    getCurrentColorPriority(progress);
}

Value DynamicColorHelperExtended::getColorData(const std::string& phase) const {
    return _params[phase]["cd"];
}

void DynamicColorHelperExtended::getCurrentColorPriority(const Progress& progress) {
    _priority.clear();
    for (const auto& [color, data] : _colorsData.members()) {
        // A collected goal gets the third priority whatever its data says. A colour with neither
        // gets no entry and is passed over when weights advance.
        if (progress.contains(color) && progress.at(color) <= 0) {
            _priority[color] = THIRD;
        } else if (data.has("pr")) {
            _priority[color] = data["pr"].toInt();
        }
    }
}

std::optional<double> DynamicColorHelperExtended::getCountByName(const std::string& key) const {
    // The thresholds are the same for all keys, and past part 3 there is none left to reach.
    const int part = partOf(key);
    return part < std::ssize(PHASED_THRESHOLDS) ? std::optional(PHASED_THRESHOLDS[part]) : std::nullopt;
}

double DynamicColorHelperExtended::getProbabilityByName(const std::string& color) const {
    return targetWeight(color, partOf(color));
}

double DynamicColorHelperExtended::targetWeight(const std::string& color, int part) const {
    const Value targets = _colorsData[color]["pb"];
    // Going from 100 to 40 percent left takes two calls, through part 1 and then part 2, and the
    // weight is read at that index of the list. A list too short for the part gives 0, and no list
    // gives the start weight.
    return part >= _partCount || targets.isNull() ? startWeight(color) : numberOrZero(targets[part]);
}

} // namespace skyrowan
