#pragma once

#include "engine/core/Value.h"
#include "game/records/save/SharedList.h"

#include <string>

namespace skyrowan {

/// Applies the answer to a level's end, and leads to the result dialogs or the map.
class EndReply {
public:
    static constexpr std::string_view FROM_EXIT = "fromExit:1";

    /// Applies the next answer to a level's end that the server tells, as a loss or a win.
    static void awaitAnswer(bool isLost);

    /// For tracking: "collectItem1:2, blue:3".
    static std::string getRemainingTasks();
    /// The player's history as it was before a loss was applied, or none.
    static const History& oldHistory();
    static void resetOldHistory();

private:
    // The reply is null when nothing was sent.
    static void onAnswer(const Value& reply);
    static void applyWin(const Value& reply);
    static void applyLoss(const Value& reply);
};

} // namespace skyrowan
