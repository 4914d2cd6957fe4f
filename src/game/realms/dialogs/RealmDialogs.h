#pragma once

namespace skyrowan {

/// Enters the realms' dialogs in the registry of dialogs that data names.
void registerRealmDialogs();

} // namespace skyrowan
