/*
 * Binds the settings of a chip's view to typed records and finds a state by its name. One table
 * pairs the name of a state with the member that holds it, and both the binding and the lookup
 * walk that table, so the two can't disagree. The items of a state differ in class: the factory
 * reads the "type" of an entry, binds the matching record and then fills in a missing name.
 */
#include "game/field/chips/view/ChipViewConfig.h"

#include "engine/core/Error.h"

namespace skyrowan {

namespace {

// A new state needs a member in the class and a row here; `describe` and `state` then pick it up
// unchanged.
constexpr std::pair<std::string_view, Ref<ChipViewStateConfig> ChipViewConfig::*> STATES[] = {
    {"idle", &ChipViewConfig::idle},     {"blow", &ChipViewConfig::blow},     {"action", &ChipViewConfig::action},
    {"remove", &ChipViewConfig::remove}, {"state1", &ChipViewConfig::state1}, {"state2", &ChipViewConfig::state2},
    {"state3", &ChipViewConfig::state3}, {"state4", &ChipViewConfig::state4},
};

Ref<ChipViewStateItemConfig> bindByType(const RecordSource& source) {
    using Item = ChipViewStateItemConfig;
    const std::string type = source.value["type"].toString();
    if (type == Item::TYPE_ANIMATION) {
        return source.bind<ChipViewStateAnimationConfig>();
    }
    if (type == Item::TYPE_TWEEN) {
        return source.bind<ChipViewStateTweenConfig>();
    }
    if (type == Item::TYPE_PARTICLES) {
        return source.bind<ChipViewStateParticlesConfig>();
    }
    // An entry with no "type" at all is bound as a plain item, while one whose "type" is present
    // but unknown, such as "sound", goes on to the throw.
    if (type == Item::TYPE_IMAGE || !source.value.has("type")) {
        return source.bind<Item>();
    }
    throw Error(
        "[ERROR] ChipViewStateItemConfig | parseSerializableObject | Value '{}' of parameter 'type' is invalid.", type);
}

} // namespace

void ChipViewStateItemConfig::describe(Members<ChipViewStateItemConfig>& members) {
    members.field("type", &ChipViewStateItemConfig::type);
    members.field("name", &ChipViewStateItemConfig::name);
    members.field("element", &ChipViewStateItemConfig::element);
    members.field("visible", &ChipViewStateItemConfig::visible);
    members.field("alpha", &ChipViewStateItemConfig::alpha);
    members.field("delay", &ChipViewStateItemConfig::delay);
    members.field("duration", &ChipViewStateItemConfig::duration);
}

Ref<ChipViewStateItemConfig> ChipViewStateItemConfig::factoryMethod(const RecordSource& source) {
    const auto item = bindByType(source);
    // Checked after the binding, so a configured name wins over the key of the entry.
    if (item->name.empty()) {
        item->name = source.key;
    }
    return item;
}

void ChipViewStateAnimationConfig::describe(Members<ChipViewStateAnimationConfig>& members) {
    members.field("currentAnimationName", &ChipViewStateAnimationConfig::currentAnimationName);
    members.field("singleAnimationName", &ChipViewStateAnimationConfig::singleAnimationName);
    members.field("singleAnimationRepeatCount", &ChipViewStateAnimationConfig::singleAnimationRepeatCount);
    members.field("skinName", &ChipViewStateAnimationConfig::skinName);
    members.field("skinByColor", &ChipViewStateAnimationConfig::skinByColor);
}

void ChipViewStateTweenConfig::describe(Members<ChipViewStateTweenConfig>& members) {
    members.field("configName", &ChipViewStateTweenConfig::configName);
}

void ChipViewStateConfig::describe(Members<ChipViewStateConfig>& members) {
    members.field("items", &ChipViewStateConfig::items);
    members.field("callbackDelay", &ChipViewStateConfig::callbackDelay);
    members.field("params", &ChipViewStateConfig::params);
}

void ChipViewConfig::describe(Members<ChipViewConfig>& members) {
    for (const auto& [name, member] : STATES) {
        members.field(name, member);
    }
}

// A linear search: "remove" matches the fourth row and gives what `remove` holds, while "state5"
// matches none. A known state that was not bound gives null too, so a caller can't tell the two
// cases apart.
const ChipViewStateConfig* ChipViewConfig::state(std::string_view name) const {
    for (const auto& [stateName, member] : STATES) {
        if (stateName == name) {
            return this->*member;
        }
    }
    return nullptr;
}

} // namespace skyrowan
