#pragma once

#include "game/session/Service.h"
#include "game/shell/assets/LevelBranches.h"

#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

/// What the shell's fronts ask of the folders above them: the game's services as it is returned to, left and closed;
/// the save that keeps the sound's switches; the local extra episodes' keys; the synchronised set of levels. The
/// launched game answers it in its context; in one not given its answer, a moment tells no service, a switch is kept
/// for the session only, there are no extra episodes, and the shipped levels load.
class AppServices : public Service {
public:
    /// After the display and the sound have followed the game being returned to, left or closed.
    virtual void activated() {}
    virtual void deactivated() {}
    virtual void closed() {}
    /// Writes a switch, "sound" or "music", into the save, which the player's data keeps.
    virtual void storeSwitch(std::string_view /*key*/, bool /*on*/) {}
    /// The keys of the local extra episodes, which their manager knows.
    virtual std::vector<std::string> extraEpisodesKeys() { return {}; }
    /// Takes the level files that the configuration lists, and tells whether a synchronised set stands in the storage.
    virtual LevelBranches::Synchronised takeLevelFiles(const Value& /*files*/) { return {}; }
};

} // namespace skyrowan
