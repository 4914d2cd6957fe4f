#pragma once

#include "engine/core/ObjectIds.h"

namespace skyrowan {

/// The base of the small interfaces that the game's folders ask of each other through the context (`Context`). An
/// interface's own bodies are its null implementation: harmless, and answering every call. A service is an object
/// whose id stands apart from the game's objects', so that answering one, or making its null one, moves no other id.
class Service : public UnkeyedObject {};

} // namespace skyrowan
