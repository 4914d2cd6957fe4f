/*
 * Binds the keys of trigger records to their fields, with the action as a record nested in the
 * property.
 */
#include "game/animation/bones/triggers/AnimationTriggerProperty.h"

namespace skyrowan {

void AnimationTriggerAction::describe(Members<AnimationTriggerAction>& members) {
    // The strings are the keys in the data, so renaming a member must leave them unchanged.
    members.field("type", &AnimationTriggerAction::type);
    members.field("animationName", &AnimationTriggerAction::animationName);
}

void AnimationTriggerProperty::describe(Members<AnimationTriggerProperty>& members) {
    members.field("type", &AnimationTriggerProperty::type);
    members.field("settings", &AnimationTriggerProperty::settings);
    members.field("action", &AnimationTriggerProperty::action);
    members.field("animViewPath", &AnimationTriggerProperty::animViewPath);
}

} // namespace skyrowan
