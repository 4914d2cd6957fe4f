#pragma once

#include "game/player/HelpingFriends.h"

namespace skyrowan {

/// The friends' help as the device's store keeps it: the context's `HelpingFriends`, which it answers.
class SavedHelpingFriends : public HelpingFriends {
public:
    std::vector<Ref<UnlockHelper>> getHelpersList() override;
    void updateHelpersList(std::vector<Ref<UnlockHelper>> helpers) override;
    void removeHelpers(int episodeId, int levelId) override;
};

} // namespace skyrowan
