#pragma once

#include "game/records/save/RealmContract.h"

#include <string>
#include <vector>

namespace skyrowan {

/// One entry of a quest list, through which the server hands out an episode.
class QuestDataItem : public Record<QuestDataItem> {
public:
    static constexpr std::string_view QUEST_REALM = "realm";

    static void describe(Members<QuestDataItem>& members);

    const std::string& task() const { return t; }
    const Ref<RealmServerContract>& data() const { return d; }
    /// The episode that the entry grants; none for any other task.
    Ref<RealmServerContract> episode() const { return t == QUEST_REALM ? d : nullptr; }

    std::string t;
    Ref<RealmServerContract> d;
};

/// A conditional quest slot: the first rule that holds picks the entry of the same index.
class QuestConditionsItem : public Record<QuestConditionsItem> {
public:
    static void describe(Members<QuestConditionsItem>& members);

    /// None when the slot is off, no rule holds or the rule has no entry.
    Ref<QuestDataItem> chosenEntry() const;

    bool enabled = true;
    /// A list of rules for `ConditionsValidator`, or absent.
    Value conditions;
    std::vector<Ref<QuestDataItem>> data;
};

} // namespace skyrowan
