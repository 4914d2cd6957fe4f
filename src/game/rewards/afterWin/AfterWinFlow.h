#pragma once

#include <string>

namespace skyrowan {

/// Queues the dialogs of a won level and, when they have gone, moves on to the next level.
///
///     result dialog and its followers → an episode's reward → comic → walk → start dialog, gate or reward box
class AfterWinFlow {
public:
    /// Begins the flow, once the level's screen has stopped. The dialogs show in the order of their priorities.
    static void updateDialogsQueue(const std::string& realm = {});
    /// The checks that wait for a reward box, if there is one. It ends a flow on the main map.
    static void updateDialogAfterReward();
    /// For the result dialog, as it begins to hide.
    static void onLevelCompleteHide(bool showNextLevelDialog = false);

    /// The realm of the running flow; empty without one.
    static std::string ingameRealm();
    /// Acts once as if the result dialog had asked for the next level.
    static void setForceShowNextLevelDialog(bool force);
};

} // namespace skyrowan
