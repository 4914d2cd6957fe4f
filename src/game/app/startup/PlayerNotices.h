#pragma once

#include "engine/core/Object.h"
#include "engine/core/Scope.h"

#include <cstddef>
#include <string>

namespace skyrowan {

struct PlayerNotice;

/// Shows in the game's own alert what the host tells the player, such as trouble with the save, in the player's
/// language, one after another once the first screen stands; and reminds at each level's start of progress that the
/// disk still refuses.
class PlayerNotices : public Object {
public:
    void construct();

    /// The notice in the player's language, or its English while the game's texts lack it.
    static std::string textOf(const PlayerNotice& notice);

private:
    void onNotice();
    void showNext();
    void onLevelStart();

    Scope _scope;
    std::size_t _shown = 0;
    bool _isShowing = false;
};

} // namespace skyrowan
