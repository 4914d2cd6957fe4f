#pragma once

#include "engine/core/Ref.h"
#include "game/session/Service.h"

#include <vector>

namespace skyrowan {

class UnlockHelper;

/// The friends who helped the player open an episode, and the episodes and levels each opened ("helpersFriends" in
/// the store "local"). The save answers it (`SavedHelpingFriends`, given by `assembleContext`); in a context not given
/// its answer, these harmless answers stand: no friend has helped, and a list given keeps nothing.
class HelpingFriends : public Service {
public:
    virtual ~HelpingFriends() = default;

    virtual std::vector<Ref<UnlockHelper>> getHelpersList() { return {}; }
    virtual void updateHelpersList(std::vector<Ref<UnlockHelper>> /*helpers*/) {}
    /// Takes the episode and the level out of every friend's help, the first of each; -1 takes nothing.
    virtual void removeHelpers(int /*episodeId*/ = -1, int /*levelId*/ = -1) {}
};

} // namespace skyrowan
