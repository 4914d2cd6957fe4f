#pragma once

#include "game/records/save/HistoryItemContract.h"

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

/// The player's state in one episode realm.
class RealmContract : public Record<RealmContract> {
public:
    static constexpr std::string_view TUTORIAL_TEMPLATE = "0";

    static void describe(Members<RealmContract>& members);

    /// 0 until the episode is entered. Seconds, but milliseconds for a server episode; the duration likewise.
    double start() const { return _start; }
    void setStart(double time);
    virtual double duration() const { return _duration; }
    virtual void setDuration(double duration);
    /// Never empty.
    const History& history() const { return HistoryItemContract::neverEmpty(_history); }
    void setHistory(History history) { _history = std::move(history); }
    int levelShow() const { return _levelShow; }
    /// `levelShow` and `levelStart` as a pair; a list of any other length is ignored.
    std::vector<int> levels() const { return {_levelShow, levelStart}; }
    void setLevels(const std::vector<int>& pair);
    int maxAvailableLevel() const { return _maxAvailableLevel; }
    /// 0 means no limit.
    void setMaxAvailableLevel(int level) { _maxAvailableLevel = level == 0 ? NO_LIMIT : level; }

    std::string key;
    std::string tutorial{TUTORIAL_TEMPLATE};
    int levelStart = 0;
    /// A plain list, or absent.
    Value rewards;
    bool visited = false;

private:
    static constexpr int NO_LIMIT = std::numeric_limits<int>::max();

    void setKey(std::string newKey) { key = std::move(newKey); }

    double _start = 0;
    double _duration = 0;
    mutable History _history;
    int _levelShow = 0;
    int _maxAvailableLevel = NO_LIMIT;
};

/// A story episode, which runs without a time limit unless it is given one.
class StoryRealmContract : public Record<StoryRealmContract, RealmContract> {
public:
    static void describe(Members<StoryRealmContract>& members);

    double duration() const override;
    void setDuration(double duration) override { _storyDuration = duration; }
    bool finished() const { return _finished; }
    /// Finishing sets the duration to 0, where it stays.
    void setFinished(bool finished);

private:
    double _storyDuration = NOT_A_NUMBER;
    bool _finished = false;
};

/// An episode that the server hands out. Its times are milliseconds.
class RealmServerContract : public Record<RealmServerContract, RealmContract> {
public:
    static void describe(Members<RealmServerContract>& members);

    /// A lost level drops the history back to the last of these levels.
    std::vector<int> checkPoints;
    /// The player has not seen it yet.
    bool isNew = true;
    /// When it was first offered, and for how long.
    double displayStart = 0;
    double displayDuration = 0;
    /// False when its conditional slot is switched off.
    bool enabled = true;
    /// When it was completed, and how long after that it may be offered again.
    double end = 0;
    double restartTime = 0;
};

} // namespace skyrowan
