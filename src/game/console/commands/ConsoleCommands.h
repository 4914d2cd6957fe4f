#pragma once

namespace skyrowan::console {

// Each group of slash commands registers itself with the running console.
void registerScreenCommands();
void registerFieldCommands();
void registerToolCommands();
void registerPlayerCommands();
void registerRealmCommands();
void registerStoreCommands();
void registerFarmCommands();
void registerMapExtrasCommands();
void registerFriendCommands();

} // namespace skyrowan::console
