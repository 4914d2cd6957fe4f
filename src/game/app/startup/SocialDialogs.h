#pragma once

namespace skyrowan {

/// Enters the dialogs of the friends, their messages and the social network in the registry.
void registerSocialDialogs();

} // namespace skyrowan
