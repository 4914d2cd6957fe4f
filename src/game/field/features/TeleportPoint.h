#pragma once

#include "game/field/features/TeleportMobile.h"

namespace skyrowan {

/// One of the cells among which chips are passed round after each move.
// TODO(features): everything.
class TeleportPoint : public TeleportMobile {
public:
    bool isDouble() const override { return false; }
};

} // namespace skyrowan
