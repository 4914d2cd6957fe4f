#pragma once

namespace skyrowan {

/// Enters the dialogs that configurations name into the registry: those of the level, the map, the shop, the rewards
/// and the console, which stand above the registry's folder.
void registerGameDialogs();

} // namespace skyrowan
