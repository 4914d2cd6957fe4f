#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectIds.h"

#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

class BonusLevelUserContract;

/// The places from which the bonus level's start dialog is opened; they also name the entry's event and its tracking.
struct BonusLevelEnum {
    static constexpr auto ENTRY_POINT_LOBBY = "BLLobbyEntry";
    static constexpr auto ENTRY_POINT_NO_LIVES = "BLNoLivesEntry";
    static constexpr auto ENTRY_POINT_LOOSE_COUNT = "BLLooseCouneEntry";
    static constexpr auto ENTRY_POINT_RETRY = "BLRetryEntry";
    static constexpr auto ENTRY_POINT_WIN = "BLWinEntry";
    static constexpr auto ENTRY_POINT_FIRST = "BLFirstEntry";
    static constexpr auto ENTRY_POINT_ENTER_GAME = "BLEnterGame";
};

/// Runs the bonus (wager) level, from the places that offer it to the credit of its prize: whether it shows and can
/// be played, the rate the start dialog opens on, the play request, the dialogs of the level, the prize, and the timer
/// that brings the free rate back.
///
/// It is available only while a valid player record is held; with the shipped settings none ever is, and every
/// operation does nothing.
class BonusLevelManager : public UnkeyedObject {
public:
    static constexpr auto EVENT_PREFIX = "BONUS_LEVEL::";
    static constexpr auto BONUS_LEVEL_FREE_TIMER_UPDATE_EVENT = EventName{"BONUS_LEVEL::FREE_TIMER_UPDATE"};
    static constexpr auto BONUS_LEVEL_FREE_TIMER_COMPLETE_EVENT = EventName{"BONUS_LEVEL::FREE_TIMER_COMPLETE"};
    /// The free timer runs this much longer than the time to the free rate.
    static constexpr int FREE_BET_TIME_GAP = 10;

    /// Gets: go on, false, a play-on bought, false, and an id that is not read.
    using FailedIngameHandler = Callback<bool, bool, bool, bool, int>;

    /// The record of an applied reply; an invalid one makes the feature unavailable.
    static void updateUserData(BonusLevelUserContract* data);
    static bool isAvailable();
    static const std::string& currentRateKey();
    static const std::optional<std::string>& preselectedRateKey();
    static const std::string& lastEntryPoint();
    static bool hasPendingPrize();
    static const Value& config();

    /// The map's bonus-level panel shows.
    static bool isShowBonusLevelAvailable();
    /// And it can be played.
    static bool isPlayBonusLevelAvailable();
    /// The one way into the start dialog; `showAlert` tells a player who has not come far enough why not.
    static void onBonusLevelEntryPoint(const std::string& entryPoint, bool showAlert = false);
    /// A main-map level newly won; the level that opens the bonus level opens its start dialog.
    static void onRegularLevelComplete(int lastWonLevel);
    /// The start dialog's play button, with the rate chosen.
    static void onPlayBonusLevel(const std::string& rateKey);

    /// The goals dialog at the level's start.
    static void showGameTask();
    /// The in-level offer; the level hears the player's choice through `onClose`.
    static void showBonusLevelFailedIngame(FailedIngameHandler onClose, bool fromExitButton, bool fromTimebomb,
                                           bool fromGingerman, bool isExtraMoves = false);
    /// The reward of a won end reply, before the reply reaches the player's model.
    static void earnPrizeCoins(int coins, int stars);
    static void onBonusLevelLoose(const std::string& remainingTasks);
    static void showBonusLevelFailed(Callback<> onRetry, Callback<> onClose = {});
    static void showBonusLevelComplete();

    /// The prize that the score would win now, counting a threshold that the score equals.
    static double getCurrentPrize(double score);
    /// The current rate's largest prize.
    static double getJackpot();
    /// Rate key to prize list; absent while unavailable.
    static Value getRates();
    static std::vector<std::string> getAvailableRateKeys(bool sorted = true);
    static bool isFreeRate(const std::optional<std::string>& rateKey);
    /// Seconds until the free rate is back, while the feature can be played.
    static double timeToFreeBonusLevel();

    /// Unavailable, with nothing remembered: for tests.
    static void reset();
};

} // namespace skyrowan
