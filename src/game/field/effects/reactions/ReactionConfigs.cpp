/*
 * Binds the settings of field reactions and decides which game events set them off.
 * `GameActionEventConfig::matches` tests an event's name and data against one entry, whose
 * `animationId` refers to an animation. `GameActionAnimationConfig::factoryMethod` picks the
 * record class by the entry's "type", so that the fields of that kind are bound too.
 */
#include "game/field/effects/reactions/ReactionConfigs.h"

#include "engine/core/Error.h"
#include "game/board/Chip.h"

namespace skyrowan {
namespace {

/// The chip is a view, or a copy of a record.
bool isOfType(const Value& chip, const std::string& wanted) {
    // No wanted type accepts anything, even data without a chip; a wanted type fails when the
    // value holds no chip record.
    if (wanted.empty()) {
        return true;
    }
    const Chip* record = Chip::toldIn(chip);
    return record && record->type == wanted;
}

} // namespace

void GameActionEventConfig::describe(Members<GameActionEventConfig>& members) {
    members.field("eventType", &GameActionEventConfig::eventType);
    members.field("priority", &GameActionEventConfig::priority);
    members.field("animationId", &GameActionEventConfig::animationId);
    members.field("fromSwap", &GameActionEventConfig::fromSwap);
    members.field("count", &GameActionEventConfig::count);
    members.field("chipType", &GameActionEventConfig::chipType);
    members.field("chipType2", &GameActionEventConfig::chipType2);
    members.field("colorId", &GameActionEventConfig::colorId);
    members.field("colorId2", &GameActionEventConfig::colorId2);
}

bool GameActionEventConfig::matches(std::string_view event, const Value& data) const {
    // A negative `animationId` switches the entry off, and an event without data matches nothing.
    if (event != eventType || animationId < 0 || data.isNull()) {
        return false;
    }
    if (event == "MOVE_END") {
        // `fromSwap` selects the counter and `count` is the least that will do: with `fromSwap`
        // false and `count` 3, an `automatchesCount` of 4 matches and 2 does not.
        return data[fromSwap ? "matchesCount" : "automatchesCount"].toInt() >= count;
    }
    if (event == "MATCH" || event == "AUTOMATCH") {
        // The flag has to agree with the event's name, so an entry for "MATCH" needs `fromSwap`
        // true and one for "AUTOMATCH" needs it false.
        return fromSwap == (event == "MATCH") && data["combinationsCount"].toInt() >= count;
    }
    if (event == "CREATE_COMBO") {
        return fromSwap == data["fromSwap"].toBool() && isOfType(data["chip"], chipType);
    }
    if (event == "SWAP") {
        // The order counts: `ball1` is held against `chipType` and `ball2` against `chipType2`,
        // and the reverse pairing is not tried.
        return isOfType(data["ball1"], chipType) && isOfType(data["ball2"], chipType2);
    }
    // A "BLOW" still checks its chip, while an event of any other name that gets here matches by
    // name alone.
    return event != "BLOW" || isOfType(data["chip"], chipType);
}

void GameActionAnimationConfig::describe(Members<GameActionAnimationConfig>& members) {
    members.field("id", &GameActionAnimationConfig::id);
    members.field("type", &GameActionAnimationConfig::type);
    members.field("duration", &GameActionAnimationConfig::duration);
}

Ref<GameActionAnimationConfig> GameActionAnimationConfig::factoryMethod(const RecordSource& source) {
    const std::string kind = source.value["type"].toString();
    // An entry without a type is bound as the plain base record, and a null one gives no record. A
    // type that is none of the known kinds throws, so a new kind needs its own branch here.
    if (kind.empty()) {
        return source.value.isNull() ? nullptr : source.bind<GameActionAnimationConfig>();
    }
    if (kind == TYPE_SHAKE) {
        return source.bind<ShakeAnimationConfig>();
    }
    if (kind == TYPE_WAVE) {
        return source.bind<WaveAnimationConfig>();
    }
    if (kind == TYPE_BLOW_WAVE) {
        return source.bind<BlowWaveAnimationConfig>();
    }
    throw Error(
        "[ERROR] GameActionAnimationConfig | parseSerializableObject | Value '{}' of parameter 'type' is invalid.",
        kind);
}

void ShakeAnimationConfig::describe(Members<ShakeAnimationConfig>& members) {
    members.field("tweenName", &ShakeAnimationConfig::tweenName);
    members.field("rMin", &ShakeAnimationConfig::rMin);
    members.field("rMax", &ShakeAnimationConfig::rMax);
    members.field("pointsCount", &ShakeAnimationConfig::pointsCount);
    members.field("scale", &ShakeAnimationConfig::scale);
}

void WaveAnimationConfig::describe(Members<WaveAnimationConfig>& members) {
    // The scale and the row duration can each be given under a second, short key, which existing
    // entries may rely on.
    members.field("scale", &WaveAnimationConfig::scale).alias("S");
    members.field("direction", &WaveAnimationConfig::direction);
    members.field("rowDuration", &WaveAnimationConfig::rowDuration).alias("T");
    members.field("L", &WaveAnimationConfig::L);
    members.field("transition", &WaveAnimationConfig::transition);
}

void BlowWaveParams::describe(Members<BlowWaveParams>& members) {
    members.field("delay", &BlowWaveParams::delay);
    members.field("scale", &BlowWaveParams::scale);
    // The move is multiplied by the cell's offset from its target, so it counts per cell of
    // distance: in ring 2, a move of 3 pushes a chip at offset (2, 0) by 6.
    members.field("move", &BlowWaveParams::move);
}

void BlowWaveAnimationConfig::describe(Members<BlowWaveAnimationConfig>& members) {
    // The order matters: the first entry serves ring 1, the second ring 2, and the length of the
    // list sets how many rings the wave has.
    members.field("params", &BlowWaveAnimationConfig::params);
}

void GroupAnimationsManagerConfig::describe(Members<GroupAnimationsManagerConfig>& members) {
    members.field("events", &GroupAnimationsManagerConfig::events);
    members.field("animations", &GroupAnimationsManagerConfig::animations);
}

} // namespace skyrowan
