#pragma once

#include "engine/core/Object.h"

namespace skyrowan::ObjectIds {

/// The id of the object made last; the next one takes the one after.
ObjectId last();
/// Takes as many ids as that many objects made now would. Work kept from before, which makes fewer objects than the
/// work that it stands for, keeps the ids of every object made after it, and so what follows them: a particle system
/// seeds its randomness by its id.
void pass(ObjectId count);

} // namespace skyrowan::ObjectIds
