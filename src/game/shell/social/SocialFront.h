#pragma once

#include "game/session/Service.h"
#include "game/shell/social/Social.h"

namespace skyrowan {

/// The social network as the game's folders reach it: one front for the whole game, and behind it the connector of the
/// latest login, which the login makes, or keeps when the network stays the same (`Login`). Before the first login
/// there is none; the front makes no connector itself, so that asking it moves no object's id.
class SocialFront : public Service {
public:
    /// The connector of the latest login; none before the first.
    Social* connector() const { return _connector.get(); }
    /// From now on the front stands for this connector, in the place of the one before.
    void connect(Ref<Social> connector) { _connector = std::move(connector); }

private:
    Ref<Social> _connector;
};

} // namespace skyrowan
