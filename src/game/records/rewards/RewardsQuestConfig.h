#pragma once

#include "foundation/records/Record.h"

#include <string>
#include <vector>

namespace skyrowan {

/// One target of a quest: a level that the last unlocked level must reach, and the view elements of its slot.
class RewardsQuestSlotData : public Record<RewardsQuestSlotData> {
public:
    static void describe(Members<RewardsQuestSlotData>& members) {
        members.field("lul", &RewardsQuestSlotData::lul);
        members.field("viewName", &RewardsQuestSlotData::viewName);
    }

    int lul = -1;
    std::string viewName;
};

/// The prize of a quest; only the soft currency is paid.
class RewardsQuestPrizeData : public Record<RewardsQuestPrizeData> {
public:
    static void describe(Members<RewardsQuestPrizeData>& members) {
        members.field("softCurrency", &RewardsQuestPrizeData::softCurrency);
        members.field("coins", &RewardsQuestPrizeData::coins);
    }

    double softCurrency = 0;
    double coins = 0;
};

/// One quest of the chain: from which last unlocked level it applies, its targets and its prize.
class RewardsQuestData : public Record<RewardsQuestData> {
public:
    static void describe(Members<RewardsQuestData>& members) {
        members.field("id", &RewardsQuestData::id);
        members.field("startLul", &RewardsQuestData::startLul);
        members.field("targets", &RewardsQuestData::targets);
        members.field("rewards", &RewardsQuestData::rewards);
    }

    /// Whether no target lies beyond the level; a quest without targets is passed.
    bool isPassedAt(int lul) const {
        return std::ranges::none_of(targets, [lul](const RewardsQuestSlotData* slot) { return slot->lul > lul; });
    }

    int id = -1;
    /// -1 never applies.
    int startLul = -1;
    std::vector<Ref<RewardsQuestSlotData>> targets;
    Ref<RewardsQuestPrizeData> rewards = make<RewardsQuestPrizeData>();
};

/// The game settings' chain of quests, in the order that decides ties.
class RewardsQuestConfig : public Record<RewardsQuestConfig> {
public:
    static void describe(Members<RewardsQuestConfig>& members) { members.field("quests", &RewardsQuestConfig::quests); }

    std::vector<Ref<RewardsQuestData>> quests;
};

} // namespace skyrowan
