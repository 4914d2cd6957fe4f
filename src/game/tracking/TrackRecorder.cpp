/*
 * Sends each tracked event to the game's listener, to the analytics, or to both. The listener gets
 * a map with positional values, the analytics a record with named parameters. Level numbers pass
 * through an optional numbering function first, and coin records also use the last balance change
 * that was reported here.
 */
#include "game/tracking/TrackRecorder.h"

#include "game/tracking/TrackedPlayer.h"
#include "game/tracking/Variables.h"
#include "game/tracking/analytics/MobileTrack.h"

#include <cmath>

namespace skyrowan {

TrackRecorder::TrackRecorder() : _mobileTrack(std::make_unique<MobileTrack>()) {}

TrackRecorder::~TrackRecorder() = default;

// Keeps the size of the change without its sign: 100 to 80 stores 20. A report without a change
// leaves the previous size in place.
void TrackRecorder::onBalanceUpdated(double oldBalance, double newBalance) {
    if (oldBalance != newBalance) {
        _lastBalanceDelta = std::abs(newBalance - oldBalance);
    }
}

// Joins the parts with "_" and skips empty ones, so no doubled or trailing separator comes from
// them: 12, "" and "default" give "12_default".
std::string TrackRecorder::convert(std::initializer_list<Value> parts) {
    std::string text;
    for (const Value& part : parts) {
        const std::string word = part.toString();
        text += text.empty() || word.empty() ? word : "_" + word;
    }
    return text;
}

// Until a numbering function is set, the level is returned as it came and the other arguments have
// no effect.
unsigned TrackRecorder::unique(unsigned level, Text realm, bool isBonusLevel, bool useGameState) const {
    return _uniqueLevel ? _uniqueLevel(level, realm, isBonusLevel, useGameState) : level;
}

std::string TrackRecorder::levelText(unsigned level, Text realm, Text levelType) const {
    return convert({unique(level), realm, levelType});
}

void TrackRecorder::track(TrackParams record, std::initializer_list<Value> actionValues) {
    // Comes before trackMobile because the record is moved away there, and the name passed here is
    // a view into it.
    trackAction(record.eventName(), record.actionName(), actionValues);
    trackMobile(std::move(record));
}

void TrackRecorder::trackMobile(TrackParams record) {
    _mobileTrack->track(std::move(record));
}

void TrackRecorder::trackAction(Text name, TrackActionType code, std::initializer_list<Value> values) {
    const Value rest = Value::list();
    for (const Value& value : values) {
        // A null becomes an empty text instead of being dropped, so later values keep their
        // positions in "rest".
        rest.push(value.valueOr(""));
    }
    _callActions(Value::map({{"actionType", code}, {"content", name}, {"rest", rest}}));
}

// Expects a level that has already been through unique; it is not converted again. The analytics
// get the bare number, the listener gets it joined with realm and level type.
void TrackRecorder::trackCoins(Text name, unsigned uniqueLevel, Text realm, Text levelType, double coins, Text reason) {
    // Coins equal to the last change are taken as already in the player's balance. With 100 coins
    // and a gain of 20, the record says 120 either way: 120 + 0 after the balance update, 100 + 20
    // before it.
    const bool hasBalanceMoved = coins == _lastBalanceDelta;
    const double balance = TrackedPlayer::balance() + (hasBalanceMoved ? 0 : coins);
    const Text location = TrackedPlayer::isInLevel() ? Variables::Place::IN_GAME : Variables::Place::MAP;
    track(
        {name,
         TrackActionType::OTHER,
         {{"level", uniqueLevel}, {"coins", coins}, {"reason", reason}, {"balance", balance}, {"location", location}}},
        {convert({uniqueLevel, realm, levelType}), coins, reason, balance, location});
}

// Goes to the analytics only. The level is sent twice, as given in "level" and through unique in
// "levelFull".
void TrackRecorder::trackPurchaseForCoins(Text name, Text id, Text type, int amount, int price, unsigned level) {
    trackMobile({name,
                 TrackActionType::IN_APP_PURCHASE,
                 {{"purchaseId", id},
                  {"purchaseType", type},
                  {"purchaseCurrency", "coins"},
                  {"purchaseAmount", amount},
                  {"purchasePrice", price},
                  {"level", level},
                  {"levelFull", unique(level)}}});
}

} // namespace skyrowan
