#pragma once

namespace skyrowan {

/// Puts into `MobileRoot` what it holds and makes: the dialogs and tooltips over its screens, the map, the level, the
/// farm, the jigsaw and the realms' maps, and the realm that invites the player at the start. The program's start calls
/// it before the root is made; so does a test or a tool that makes a root of its own.
void installRootAssembly();

} // namespace skyrowan
