#pragma once

#include "game/field/match/colors/DynamicColorHelper.h"

namespace skyrowan {

/// Narrows the spawn colours down, all equally likely, as one blocker goal progresses (a level's "b" block).
class DynamicColorForBlockersHelper : public DynamicColorHelper {
public:
    static constexpr std::size_t MAX_COLOR_COUNT_FOR_FORCE_COLLECT = 3;

protected:
    void setStartParams(const Weights& levelWeights) override;
    void simpleCollect(const Progress& progress, bool recompute) override;
    void forceCollect(const Progress& progress) override;

private:
    /// The given colours, filled up to that many with the lowest others.
    void weighEqually(std::vector<int> colors, std::size_t count);

    int _currentPart = -1;
};

/// Phased weights whose part is that of a blocker goal, and which may turn to a second such goal once ("dB").
class DynamicColorForBlockersHelperExt : public DynamicColorHelperExtended {
protected:
    void init() override;
    void setStartParams(const Weights& levelWeights) override;
    void simpleCollect(const Progress& progress, bool recompute) override;
    /// Bought moves change nothing here.
    void forceCollect(const Progress& progress) override { simpleCollect(progress, false); }
    double getProbabilityByName(const std::string& color) const override;

private:
    /// A share done as the share left.
    static int reversePercent(const Value& done);
    /// Of the two further goals, the one with more left.
    static std::string getKeyForMinCollectValueAdditionalBlocker(const std::vector<std::string>& keys,
                                                                 const Progress& progress);

    /// The goals of the block, and the shares that allow the target to switch.
    void setBlockerData();
    /// Every colour takes its target weight; the total stays.
    void updateProbability(int total);
    /// The main goal is far enough on for the target to switch to another.
    bool isStepRevertPhase(const Progress& progress) const;
    /// Tries the switch, once; true when the target changed.
    bool revertPhase(const Progress& progress);

    /// Emptied once the switch has been tried.
    std::vector<std::string> _blockerKeys;
    std::string _targetBlockerKey;
    /// In percent left: the main goal must be below the first, and a third goal above the second.
    int _generalBlockerValue = 0;
    int _addtionalBlockerValue = 0;
};

} // namespace skyrowan
