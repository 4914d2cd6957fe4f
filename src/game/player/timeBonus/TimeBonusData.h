#pragma once

#include "foundation/records/Record.h"

#include <limits>
#include <string>
#include <vector>

namespace skyrowan {

/// One gift of the chest's table: what it gives, and the rolls from 1 to 100 that win it.
class TimeBonusGiftConfig : public Record<TimeBonusGiftConfig> {
public:
    static constexpr std::string_view TYPE_COINS = "coins";
    static constexpr std::string_view TYPE_ITEM = "item";

    static void describe(Members<TimeBonusGiftConfig>& members);

    /// Two bounds written "a,b", both of which win; blanks do not count.
    void setChance(const std::string& text);
    /// Whether the roll lies within the bounds. A gift without two bounds never wins.
    bool wins(int roll) const;

    unsigned count = 1;
    std::string type{TYPE_COINS};
    int id = -1;
    /// The bounds as written; a gift given none holds the single value 50.
    std::vector<std::string> chances{"50"};
};

/// The chest's settings: who may have one, how long its countdown runs, its gifts and its prices.
class TimeBonusData : public Record<TimeBonusData> {
public:
    static constexpr int NEVER = std::numeric_limits<int>::max();

    static void describe(Members<TimeBonusData>& members);

    /// The price of a paid opening by its place since the start; the last repeats, and none is 0.
    double priceAt(int index) const;

    /// The progress that a chest and a roll ask for; the default keeps the chest empty.
    int minLevel = NEVER;
    int secondsToFreeOpen = 86400;
    /// Until the first paid opening since the start.
    std::vector<Ref<TimeBonusGiftConfig>> chancesFree;
    /// From the first paid opening since the start on.
    std::vector<Ref<TimeBonusGiftConfig>> chancesPaid;
    std::vector<double> prices;
};

} // namespace skyrowan
