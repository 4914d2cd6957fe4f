/*
 * Gives chips their types and ids, and boxes copies of their records in values so that events can
 * carry them.
 */
#include "game/board/Chip.h"

#include "engine/core/ObjectIds.h"
#include "game/board/ChipKinds.h"
#include "game/session/Context.h"

namespace skyrowan {
namespace {

struct ToldChip final : UnkeyedObject {
    Chip chip;
};

/// The last id given to a chip of the game.
struct ChipCount {
    Chip::Id last = 0;
};

} // namespace

void Chip::setType(std::string_view kind) {
    type = kind;
    special = special || ChipKinds::isMadeSpecialByType(kind);
}

Chip::Id Chip::newId() {
    // Counting up before returning makes the first id 1, which leaves 0 to mean no chip.
    return ++context().one<ChipCount>().last;
}

Value Chip::toValue() const {
    const auto told = make<ToldChip>();
    told->chip = *this;
    return Ref<Object>(told);
}

Chip Chip::fromValue(const Value& value) {
    const Chip* told = toldIn(value);
    return told ? *told : Chip{};
}

const Chip* Chip::toldIn(const Value& value) {
    const auto* told = value.toObject<ToldChip>();
    // The pointer reaches into the box, so it lasts no longer than the box does.
    return told ? &told->chip : nullptr;
}

} // namespace skyrowan
