/*
 * Binds quest entries and conditional slots, and resolves a slot to at most one entry.
 */
#include "game/player/contracts/QuestDataItem.h"

#include "game/player/ConditionsValidator.h"

namespace skyrowan {

void QuestDataItem::describe(Members<QuestDataItem>& members) {
    members.field("t", &QuestDataItem::t);
    members.field("d", &QuestDataItem::d);
}

void QuestConditionsItem::describe(Members<QuestConditionsItem>& members) {
    members.field("enabled", &QuestConditionsItem::enabled).alias("e");
    members.field("conditions", &QuestConditionsItem::conditions).alias("c").asList();
    members.field("data", &QuestConditionsItem::data).alias("d");
}

// A slot that is off gives -1 without its conditions being looked at. The upper bound covers more
// rules than entries: index 2 with two entries gives none.
Ref<QuestDataItem> QuestConditionsItem::chosenEntry() const {
    const int index = enabled ? ConditionsValidator::getValidConditionIndex(conditions) : -1;
    return index >= 0 && index < std::ssize(data) ? data[index] : nullptr;
}

} // namespace skyrowan
