/*
 * Builds the reaction that fits a configuration entry, and gives reactions their common timing on
 * the field's clock. Tweens made through it are noted under the id of the object they move, in one
 * table for the whole context. Other code that wants to move the object can thus end them without
 * knowing the reaction.
 */
#include "game/field/effects/GameActionAnimation.h"

#include "game/board/Chip.h"
#include "game/field/effects/reactions/BlowWaveAnimation.h"
#include "game/field/effects/reactions/ShakeAnimation.h"
#include "game/field/effects/reactions/WaveAnimation.h"
#include "game/field/match/FieldMobile.h"
#include "game/session/Context.h"

#include <unordered_map>

namespace skyrowan {
namespace {

/// The tweens of the game's reactions, by the object that they move.
struct Tweens {
    std::unordered_map<ObjectId, std::vector<ClockId>> ids;
};

std::unordered_map<ObjectId, std::vector<ClockId>>& tweenIds() {
    return context().one<Tweens>().ids;
}

/// Takes a copy of a chip's record, or lists of them to any depth.
void addCells(const Value& chips, std::vector<GridPoint>& cells) {
    if (const Chip* record = Chip::toldIn(chips)) {
        cells.push_back(record->position);
    }
    for (const Value& item : chips.items()) {
        addCells(item, cells);
    }
}

// A "chips" value comes first, then the pair "ball1" and "ball2" if both are there, then a single
// "chip". An event with only the two balls gives two cells; one with none of these gives an empty
// list.
std::vector<GridPoint> sourceCellsOf(const Value& data) {
    const Value swapped = data["ball1"] && data["ball2"] ? Value::list({data["ball1"], data["ball2"]}) : Value();
    std::vector<GridPoint> cells;
    addCells(data["chips"].valueOr(swapped).valueOr(data["chip"]), cells);
    return cells;
}

} // namespace

Ref<GameActionAnimation> GameActionAnimation::createAnimation(GameActionAnimationConfig* config, int priority,
                                                              const Value& eventData) {
    if (auto* shake = as<ShakeAnimationConfig>(config)) {
        return make<ShakeAnimation>(shake, priority);
    }
    if (auto* wave = as<WaveAnimationConfig>(config)) {
        return make<WaveAnimation>(wave, priority);
    }
    auto* blowWave = as<BlowWaveAnimationConfig>(config);
    const std::vector<GridPoint> cells = sourceCellsOf(eventData);
    // An entry of no known kind also ends here with null, which the manager takes as no reaction.
    return blowWave && !cells.empty() ? make<BlowWaveAnimation>(blowWave, priority, cells) : nullptr;
}

void GameActionAnimation::saveTweenId(DisplayObject* object, ClockId id) {
    if (object && id > 0) {
        tweenIds()[object->objectId()].push_back(id);
    }
}

// The entry is taken out of the table even when no clock is given, and the tweens then run on
// unnoted. Ids of finished tweens stay listed until this call or a full clear, as nothing removes
// them singly.
void GameActionAnimation::removeTweensIdsByObject(DisplayObject* object, Clock* clock) {
    const auto entry = tweenIds().extract(object ? object->objectId() : 0);
    if (!entry || !clock) {
        return;
    }
    for (const ClockId id : entry.mapped()) {
        clock->removeById(id);
    }
}

void GameActionAnimation::forgetTweenIds() {
    tweenIds().clear();
}

// A tie goes to this reaction, and one that has stopped playing is no obstacle whatever its
// priority.
bool GameActionAnimation::isPriorityHigherThan(const GameActionAnimation* other) const {
    return !other || !other->isPlaying() || _priority >= other->priority();
}

// Needs a level with a field, whose clock it uses unchecked.
Tween& GameActionAnimation::addTween(DisplayObject* object, double seconds, Transition transition) {
    Tween& tween = context().level().field->animationClock().tween(object, seconds, std::move(transition));
    saveTweenId(object, tween.id());
    return tween;
}

void GameActionAnimation::playFor(double seconds) {
    // Named with its class to bypass overrides, so a derived start can call playFor without
    // calling itself again. The stop below is virtual and reaches the override.
    GameActionAnimation::start();
    context().level().field->animationClock().delayCall(callback(this, &GameActionAnimation::stop), seconds);
}

} // namespace skyrowan
