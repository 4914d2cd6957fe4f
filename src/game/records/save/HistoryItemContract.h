#pragma once

#include "foundation/records/Record.h"
#include "game/records/save/LevelHistory.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace skyrowan {

/// The best result of one level that the player has reached.
class HistoryItemContract : public Record<HistoryItemContract> {
public:
    /// The score of a level that the locker opened and that was never played.
    static constexpr double UNLOCKED_SCORE = 1;

    static void describe(Members<HistoryItemContract>& members);
    static Ref<HistoryItemContract> of(int level, double scores = 0, int stars = 0);
    /// The first entry of the level, or none; the history may be none too.
    static Ref<HistoryItemContract> find(const History& history, int level);
    /// What `find` gives for each level, found at once: for lookups of many levels in one history that nothing
    /// changes meanwhile.
    static std::unordered_map<int, Ref<HistoryItemContract>> byLevel(const History& history);
    /// 0 when none is won; the history may be none too.
    static int highestWonLevel(const History& history);
    /// Gives a missing or empty history its entry for level 1.
    static const History& neverEmpty(History& history);

    int level() const { return _level; }
    double scores() const { return _scores; }
    int stars() const { return _stars; }
    bool isWon() const { return _stars > 0; }
    /// Keeps the better score and the better stars.
    void improve(double newScores, int newStars);
    /// Takes these as they are, better or not: the level test mode's and the console's.
    void setResult(double newScores, int newStars);
    /// A long history is written whole at every change of the save, and most of its entries are as they were.
    const std::string* keptJson() override;

private:
    /// Every member that the text holds: one added to the record must be added here too.
    struct Written {
        int level = 0;
        std::uint64_t scores = 0;
        int stars = 0;

        bool operator==(const Written&) const = default;
    };

    Written written() const;

    int _level = 1;
    double _scores = 0;
    int _stars = 0;
    Written _written;
    std::string _json;
};

} // namespace skyrowan
