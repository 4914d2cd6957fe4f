#pragma once

namespace skyrowan {

/// Announces what the player does on the field.
// TODO(goals): everything.
class GameActionsController {
public:
    static void moveComplete() {}
};

} // namespace skyrowan
