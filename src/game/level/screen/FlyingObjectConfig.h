#pragma once

#include "foundation/records/Record.h"

namespace skyrowan {

/// The curves and the scaling of one flight.
// TODO(screen): its members.
class FlyingObjectConfig : public Record<FlyingObjectConfig> {};

} // namespace skyrowan
