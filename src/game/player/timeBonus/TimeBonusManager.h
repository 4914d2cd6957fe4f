#pragma once

#include "engine/core/EventDispatcher.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>

namespace skyrowan {

class GiftContract;
class StartGameContract;
class TimeBonusData;
class TimeBonusRespondContract;
class Timer;

/// The chest's two events. They come from the one manager itself, never from the bus, and carry nothing: listeners
/// read the manager.
struct TimeBonusEvent {
    static constexpr auto UPDATE_TIME = EventName{"on time to free updated"};
    static constexpr auto UPDATE_STATE = EventName{"on update current bonus state"};
};

/// Runs the time-bonus chest: its state, its countdown to the next free opening, its prices and the roll of its gift.
/// The map shows its dialog (`TimeBonusChest`).
class TimeBonusManager : public EventDispatcher {
public:
    static constexpr std::string_view FREE_STATE = "free bonus state";
    static constexpr std::string_view UNLOCK_STATE = "unlock bonus state";
    static constexpr std::string_view NO_STATE = "no bonus state";

    /// The kinds of claim of the request "UseDailyBonus".
    static constexpr std::string_view GIFT_FOR_FREE = "giftForFree";
    static constexpr std::string_view GIFT_FOR_COINS = "giftForCoins";

    static constexpr std::string_view CONFIG_NAME = "time_bonus";
    static constexpr std::string_view LEVEL_CONFIG_NAME = "timeBonusLevel";
    static constexpr std::string_view DIALOG_NAME = "TimeBonusMobile";

    /// Its countdown starts as the context takes it.
    void onHeld();

    /// Whether the player has a chest, has come as far as "timeBonusLevel" asks, and that is 0 or more.
    static bool isTimeBonusDialogAvailable();
    /// Read afresh from the game settings.
    static Ref<TimeBonusData> timeBonusConfig();
    /// The price of the next paid opening: the one that the last opening replied, or else the chest's own.
    static double correctPrice();
    static void setCorrectPrice(double price);
    /// Reads the countdown again; the application calls it at each activation.
    static void awake();
    /// Starts the countdown to the next free opening, unless one runs.
    static void updateOpenedAt();
    static void incrementBuyCounter();
    /// Rolls a gift. A reply that is no success gives nothing.
    static Ref<TimeBonusRespondContract> generateTimeBonusRespond(bool forFree);
    /// The chest for that save, or for the player when there is none; none below the chest's level.
    static Ref<GiftContract> getGiftData(StartGameContract* save = nullptr);
    /// Seconds until the chest opens for free, below 0 once that has passed; 0 without a chest or below its level.
    static double timeToBonus();

    static std::string_view bonusState();
    /// Tells the listeners every time, also of the state that was.
    static void setBonusState(std::string_view state);
    static int currentTimeLeft();
    static int buyCounter();
    /// While the opened chest shows its gift.
    static void onChestOpened();
    /// The gift has gone: back to the countdown, or to a free chest.
    static void completeAnimation();

private:
    /// Sets the state, and starts a countdown when the chest opens later.
    void evaluateCountdown();
    void stopTimer();
    void onTick();

    std::string _state;
    int _secondsLeft = 0;
    int _buyCounter = 0;
    double _priceOverride = -1;
    Ref<Timer> _timer;
};

} // namespace skyrowan
