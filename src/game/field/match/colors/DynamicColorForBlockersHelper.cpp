/*
 * Weighs the spawn colours by the progress of blocker goals instead of colour goals. The plain
 * helper steps through a list of thresholds and gives a shrinking or growing number of colours
 * equal weights. The extended one keeps a part for each blocker goal, gives every colour the
 * weight listed for the target goal's part, and may change the target once. Both are driven
 * through `simpleCollect` with the percentages left.
 */
#include "game/field/match/colors/DynamicColorForBlockersHelper.h"

#include "game/field/match/colors/ColorsGenerator.h"
#include "game/field/model/ChipTypes.h"
#include "game/records/levels/LevelInfo.h"

#include <algorithm>
#include <limits>

namespace skyrowan {

namespace {

constexpr int WHOLE = 100;

/// -1 for a key that names no goal.
int percentLeft(const DynamicColorHelper::Progress& progress, const std::string& key) {
    // Callers compare with 0 first, or rely on -1 being below any real share.
    return progress.contains(key) ? progress.at(key) : -1;
}

} // namespace

void DynamicColorForBlockersHelper::setStartParams(const Weights& levelWeights) {
    for (const std::string& color : ColorsGenerator::colorKeys()) {
        takeStartWeight(color, levelWeights);
    }
    // Written as a negation so that a weight that is not a number goes as well as zero and
    // negative ones.
    std::erase_if(_start, [](const auto& entry) { return !(entry.second > 0); });
    _current = _start;
    resetAfterPlusFiveColorCount();
}

void DynamicColorForBlockersHelper::simpleCollect(const Progress& progress, bool) {
    const int left = percentLeft(progress, _params[LevelInfo::BLOCKER_KEY_LOC].toString());
    // At most one part is passed on each call. With thresholds 50 and 20, colour counts 4 and 3,
    // and 15 percent left, the first call gives four colours 25 each and the next gives three a
    // third each.
    if (left >= 0 && left <= _params[LevelInfo::COUNT_NAME_LOC][_currentPart + 1].toInt()) {
        // The lower bound matters because the count is unsigned, where a negative number would
        // turn into a huge one.
        weighEqually({}, std::max(_params[LevelInfo::COLORS_NAME_LOC][++_currentPart].toInt(), 0));
    }
}

void DynamicColorForBlockersHelper::forceCollect(const Progress&) {
    // Runs once; the large value then blocks it until the count is reset, as happens when a pie
    // slice is collected.
    if (_afterPlusFiveColorCount == -1) {
        weighEqually(blockerPieNotCollectedColor(), MAX_COLOR_COUNT_FOR_FORCE_COLLECT);
        _afterPlusFiveColorCount = std::numeric_limits<int>::max();
    }
}

// Given colour 4 and a count of 3, the result is 4, 1 and 2 at 33.3 each. More colours than the
// count are all kept, and the count only limits the filling.
void DynamicColorForBlockersHelper::weighEqually(std::vector<int> colors, std::size_t count) {
    for (int color = 1; colors.size() < count && ChipTypes::isColorValid(color); ++color) {
        if (std::ranges::count(colors, color) == 0) {
            colors.push_back(color);
        }
    }
    _current.clear();
    for (const int color : colors) {
        _current[ChipTypes::getSimpleBallConditionType(color)] = WHOLE / static_cast<double>(colors.size());
    }
    printLog();
}

// In phases

void DynamicColorForBlockersHelperExt::init() {
    // The goal keys and the target are needed by `setStartParams`, which `construct` runs right
    // after `init`.
    setBlockerData();
    DynamicColorHelperExtended::init();
}

void DynamicColorForBlockersHelperExt::setBlockerData() {
    const Value goals = _params["bd"];
    for (int index = 0; !goals[index].isNull(); ++index) {
        _blockerKeys.push_back(goals[index]["cb"].toString());
    }
    _targetBlockerKey = goals[0]["cb"].toString();
    _generalBlockerValue = reversePercent(goals[0]["gb"]);
    _addtionalBlockerValue = reversePercent(goals[0]["ab"]);
}

// 70 percent done becomes 30 left, and anything over 100 done becomes 0.
int DynamicColorForBlockersHelperExt::reversePercent(const Value& done) {
    return std::max(WHOLE - done.toInt(), 0);
}

/// The colours follow the part of the target goal, so only the goals have parts.
void DynamicColorForBlockersHelperExt::setStartParams(const Weights& levelWeights) {
    for (const std::string& key : _blockerKeys) {
        _parts[key] = 0;
    }
    for (const std::string& color : ColorsGenerator::colorKeys()) {
        if (takesPart(color)) {
            getStartProbability(color, levelWeights);
        }
    }
}

void DynamicColorForBlockersHelperExt::simpleCollect(const Progress& progress, bool) {
    bool recompute = updatePhase(progress);
    if (isStepRevertPhase(progress)) {
        recompute = revertPhase(progress);
    }
    // Taken before any weight changes, so that the balancing can bring the sum back to it.
    const int total = currentSumPercent();
    const bool advances = reachesNextPart(progress, _targetBlockerKey);
    if (advances) {
        ++_parts[_targetBlockerKey];
    }
    // With nothing left of the target goal the weights are set again on each call, even when no
    // part advances.
    if (advances || recompute || percentLeft(progress, _targetBlockerKey) == 0) {
        updateProbability(total);
    }
}

void DynamicColorForBlockersHelperExt::updateProbability(int total) {
    for (const std::string& color : ColorsGenerator::colorKeys()) {
        _current[color] = getProbabilityByName(color);
    }
    balanceProbability(total);
}

bool DynamicColorForBlockersHelperExt::isStepRevertPhase(const Progress& progress) const {
    const int left = percentLeft(progress, _targetBlockerKey);
    // Shares done of 70 and 40 become 30 and 60 left, so the switch is open once less than 30 is
    // left. An additional share of 0 done becomes 100 and rules it out.
    const bool maySwitch =
        _blockerKeys.size() > 1 && _generalBlockerValue < _addtionalBlockerValue && _addtionalBlockerValue < WHOLE;
    return maySwitch && left >= 0 && left < _generalBlockerValue;
}

bool DynamicColorForBlockersHelperExt::revertPhase(const Progress& progress) {
    // Emptying the list makes the size test in `isStepRevertPhase` fail from now on, so a refused
    // switch is not tried again.
    const auto keys = std::exchange(_blockerKeys, {});
    const std::string next = getKeyForMinCollectValueAdditionalBlocker(keys, progress);
    // Only with three goals or more must the candidate have enough left; with two the switch goes
    // ahead.
    if (keys.size() > 2 && percentLeft(progress, next) <= _addtionalBlockerValue) {
        return false;
    }
    return std::exchange(_targetBlockerKey, next) != next;
}

std::string
DynamicColorForBlockersHelperExt::getKeyForMinCollectValueAdditionalBlocker(const std::vector<std::string>& keys,
                                                                            const Progress& progress) {
    // On a tie the second goal wins. The caller guarantees at least two keys, and those after the
    // third are not looked at.
    const bool prefersThird = keys.size() > 2 && percentLeft(progress, keys[2]) > percentLeft(progress, keys[1]);
    return keys[prefersThird ? 2 : 1];
}

double DynamicColorForBlockersHelperExt::getProbabilityByName(const std::string& color) const {
    // Uses the part of the target goal, since the colours have no parts of their own here.
    return targetWeight(color, partOf(_targetBlockerKey));
}

} // namespace skyrowan
