#include "game/board/Chip.h"

#include "engine/core/ObjectIds.h"

namespace skyrowan {
namespace {

struct ToldChip final : UnkeyedObject {
    Chip chip;
};

} // namespace

Value Chip::toValue() const {
    const auto told = make<ToldChip>();
    told->chip = *this;
    return Ref<Object>(told);
}

Chip Chip::fromValue(const Value& value) {
    const auto* told = value.toObject<ToldChip>();
    return told ? told->chip : Chip{};
}

} // namespace skyrowan
