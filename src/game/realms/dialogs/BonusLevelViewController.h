/*
 * Gives the owner of a bonus level one place to open, refresh and remove its popups with plain C++
 * types, without knowing the dialog classes or their parameter order. The methods return nothing,
 * so the player's choice comes back only through the callbacks handed in.
 */
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace skyrowan {

/// Opens the bonus level's dialogs for its manager, queued or at once, and its loading locker.
class BonusLevelViewController : public Object {
public:
    using PlayHandler = Callback<const std::string&>;
    using FailedIngameHandler = Callback<bool, bool, bool, bool, int>;

    // A preselected key of nullopt reaches the dialog as null.
    void showBonusLevelStart(const Value& rates, const std::vector<std::string>& rateKeys, PlayHandler onPlay,
                             const std::optional<std::string>& preselected);
    /// Prepares the start dialog anew, if it is the current dialog.
    void updateBonusLevelStart(const Value& rates, const std::vector<std::string>& rateKeys, PlayHandler onPlay,
                               const std::optional<std::string>& preselected, const std::string& forced);
    void showGameTask(const std::vector<int>& goals, double jackpot);
    // The three flags for the cause sit side by side and share a type, so check their order at
    // each call.
    void showBonusLevelFailedIngame(FailedIngameHandler onClose, bool fromExitButton, bool fromTimebomb,
                                    bool fromGingerman, const std::vector<int>& goals, double jackpot, double score,
                                    bool isExtraMoves, double prize);
    void showBonusLevelFailed(Callback<> onRetry, Callback<> onClose, const std::vector<int>& goals, double jackpot,
                              double score);
    void showBonusLevelComplete(double prize, int stars, Callback<> onClosed);
    void showPreviewAlert(int levelStart);
    void lock();
    void unlock();
    // Called without an argument it forces the hide, just as removeDialogs does.
    void closeOtherDialogs(bool force = true);
    void removeDialogs();
};

} // namespace skyrowan
