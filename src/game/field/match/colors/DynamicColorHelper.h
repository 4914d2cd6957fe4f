#pragma once

#include "engine/core/Value.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

/// Shifts the spawn weights as colour goals progress (a level's "d" block). A goal passes through parts, each with a
/// target weight; the colours of lower priority then give or take what keeps the total.
class DynamicColorHelper : public Object {
public:
    using Weights = std::map<std::string, double>;
    /// By goal key, the whole percentage that is still to do.
    using Progress = std::map<std::string, int>;

    static inline bool logEnabled = true;

    void construct(const Value& block, const Weights& levelWeights);
    /// The update of one draw.
    void setCollectElementCounts(const std::optional<Progress>& progress);

    const Weights& currentProbability() const { return _current; }
    bool allTasksCollected() const { return _allTasksCollected; }
    bool autoMatchEnabled() const { return _autoMatchEnabled; }
    /// Extra moves were bought.
    bool plusFiveMoveUsed() const { return _plusFiveMoveUsed; }
    void setPlusFiveMoveUsed(bool used) { _plusFiveMoveUsed = used; }
    const std::vector<int>& blockerPieNotCollectedColor() const { return _pieColors; }
    void setBlockerPieNotCollectedColor(std::vector<int> colors) { _pieColors = std::move(colors); }
    int partCount() const { return _partCount; }
    void setPartCount(int count) { _partCount = count; }
    /// Makes the next forced collection start afresh.
    void resetAfterPlusFiveColorCount() { _afterPlusFiveColorCount = -1; }

protected:
    enum Priority { NONE, FIRST, SECOND, THIRD };

    static int currentUserMoves();

    virtual void init();
    virtual void setStartParams(const Weights& levelWeights);
    /// After extra moves were bought.
    virtual bool isForceCollect() const { return _plusFiveMoveUsed; }
    virtual void simpleCollect(const Progress& progress, bool recompute);
    virtual void enableAutoMatch() { _autoMatchEnabled = true; }
    virtual void disableAutoMatch() { _autoMatchEnabled = false; }
    /// The colours that pies still miss count as goals that are far from done.
    virtual void setForceColorForBlockerPie(Progress& needed) const;
    /// Gives nearly all the weight to what is still needed.
    virtual void forceCollect(const Progress& progress);
    virtual void clearProbablilityIfNonePriority();
    /// How many goals are not done yet.
    virtual int getNotCollectedColorCount(const Progress& progress) const;
    /// The percentage at which a goal enters its next part; none after the last.
    virtual std::optional<double> getCountByName(const std::string& key) const;
    /// A colour's target weight.
    virtual double getProbabilityByName(const std::string& color) const;
    /// The numbers of a block's table, by key.
    virtual Weights objectToDictionary(const Value& table) const;

    bool hasPriority(const std::string& color) const;
    /// A key without a part counts as being in the first.
    int partOf(const std::string& key) const;
    bool reachesNextPart(const Progress& progress, const std::string& key) const;
    double startWeight(const std::string& color) const;
    void takeStartWeight(const std::string& color, const Weights& levelWeights);
    int currentSumPercent() const;
    void balanceProbability(int total);
    void printLog() const;

    Value _params;
    std::map<std::string, int> _priority;
    std::map<std::string, int> _parts;
    Weights _start;
    Weights _current;
    int _partCount = 2;
    int _afterPlusFiveColorCount = 0;
    bool _autoMatchEnabled = false;

private:
    bool advanceColor(const std::string& color, const Progress& progress, bool recompute);
    void favourLastColor(const std::string& color);
    void spread(int amount, Priority priority, bool isCapped = false);

    std::vector<int> _pieColors;
    bool _plusFiveMoveUsed = false;
    bool _allTasksCollected = false;
};

/// The same with four parts, and with priorities and targets that change in phases as the moves run out ("dE").
class DynamicColorHelperExtended : public DynamicColorHelper {
protected:
    void init() override;
    void setStartParams(const Weights& levelWeights) override;
    void simpleCollect(const Progress& progress, bool recompute) override;
    std::optional<double> getCountByName(const std::string& key) const override;
    double getProbabilityByName(const std::string& color) const override;

    /// True when another phase has begun.
    bool updatePhase(const Progress& progress);
    double targetWeight(const std::string& color, int part) const;

    /// Outside every phase every colour does, else those with a priority.
    bool takesPart(const std::string& color) const;
    /// The colour's weight from the level, and its target weight from the start.
    void getStartProbability(const std::string& color, const Weights& levelWeights);
    /// Finds the phases of the block, by the moves left in which each holds.
    void setMovesInterval();
    /// The priorities of the phase's colours; a goal that is done comes third.
    void getCurrentColorPriority(const Progress& progress);
    Value getColorData(const std::string& phase) const;
    /// Its key in the block; empty outside every phase.
    std::string getCurrentPhase() const;

private:
    struct Interval {
        double from = 0;
        double to = 0;
    };

    void takePhase(const std::string& phase, const Progress& progress);

    /// A phase holds while `to` <= moves left < `from`.
    std::map<std::string, Interval> _phasesInterval;
    std::string _phase;
    Value _colorsData;
};

} // namespace skyrowan
