/*
 * Sends tracking records to the progress and event analytics services, and payments to the
 * attribution service too. `track` looks up a list of steps by event name and runs them in order
 * on the same record: some add values, some remember state, some send. Records that come before
 * `init` wait in a pool and are replayed in their order. The steps share the play-on count, the
 * start of the attempt and the current level, which play events set and later events read, so
 * records have to arrive in the order of play.
 */
#include "game/tracking/analytics/MobileTrack.h"

#include "engine/host/Host.h"
#include "engine/host/Store.h"
#include "engine/time/SystemTime.h"
#include "game/session/Context.h"
#include "game/tracking/TrackEventType.h"
#include "game/tracking/TrackedPlayer.h"
#include "game/tracking/analytics/AppsFlyerWrapper.h"
#include "game/tracking/analytics/DevToDevWrapper.h"
#include "game/tracking/analytics/FlurryWrapper.h"
#include "game/tracking/analytics/TrackServicesSettings.h"

#include <algorithm>

namespace skyrowan {
namespace {

using Name = TrackEventType;

constexpr auto PLAYED_LEVELS_KEY = "playLevelsInSession";

void put(TrackParams& record, std::string_view name, const Value& value) {
    if (!record.updateData(name, value)) {
        record.addData(name, value);
    }
}

int intOf(const TrackParams& record, std::string_view name) {
    return record.getDataByName(name).toInt();
}

std::string textOf(const TrackParams& record, std::string_view name) {
    return record.getDataByName(name).toString();
}

} // namespace

// The first route that lists the name wins, and an unlisted name goes to both services unchanged.
// The result refers to static data, so it stays valid while `track` walks it, even if a step
// tracks another record.
const std::vector<MobileTrack::Step>& MobileTrack::routeOf(Text eventName) {
    using M = MobileTrack;
    struct Route {
        std::vector<Text> eventNames;
        std::vector<Step> steps;
    };
    static const std::vector<Step> UNCHANGED{&M::sendToBoth};
    // The order of steps matters. Additions stand before the send, or the services would miss
    // them; `countPlayOn` precedes `addNumBuy`, so the first play-on reports 1;
    // `sendFirstPlayOfLevel` comes last because it copies the values added before it.
    static const Route ROUTES[] = {
        {{Name::PLAY_LEVEL},
         {&M::startAttempt, &M::rememberLevel, &M::addSet, &M::addOnline, &M::sendToBoth, &M::sendFirstPlayOfLevel}},
        {{Name::PLAY_ON_SHORT, Name::PLAY_ON_LEVEL}, {&M::countPlayOn, &M::addNumBuy, &M::addSet, &M::sendToBoth}},
        {{Name::LOOSE_LEVEL, Name::EXIT_LEVEL, Name::LOOSE_BONUS_LEVEL},
         {&M::addPlayOns, &M::addTargets, &M::sendToBoth}},
        {{Name::LOOSE_LEVEL_SCORE, Name::WIN_LEVEL_SCORE}, {&M::addPlayOn, &M::sendToBoth}},
        {{Name::WIN_LEVEL}, {&M::addPlayOns, &M::sendToBoth, &M::sendLevelUp}},
        {{Name::LOADING_FUNNEL}, {&M::sendLoadingStep}},
        {{Name::AD_REWARD, Name::AD_INTERSTITIAL}, {&M::addSet, &M::addDeviceId, &M::sendToBoth}},
        {{Name::NO_PARTNER_ADS}, {&M::addDeviceId, &M::sendToBoth}},
        {{Name::FBCONNECT_CLICK}, {&M::rememberConnectPlace, &M::sendToEventAnalytics}},
        {{Name::FBCONNECT_SUCCESS}, {&M::sendConnection}},
        {{Name::SOCIAL_NETWORK_POST}, {&M::sendPost}},
        {{Name::SUCCESS_LIVES_BUY, Name::SUCCESS_BOOSTER_BUY, Name::CONTENT_LOCK_COINS}, {&M::sendPurchaseForCoins}},
        {{Name::SUCCESS_COINS_BUY}, {&M::sendRealPayment}},
        {{Name::EXTRA_EPISODE_ENTER, Name::EXTRA_EPISODE_FINISHED, Name::EXTRA_EPISODE_CLOSED},
         {&M::addUnlimitedLives, &M::sendToBoth}},
        {{Name::PLAY_BONUS_LEVEL}, {&M::startAttempt, &M::addSet, &M::sendToBoth}},
        {{Name::WIN_BONUS_LEVEL}, {&M::addDuration, &M::addNumBuy, &M::addSet, &M::sendToBoth}},
        {{Name::BONUS_LEVEL_PP_SHOW}, {&M::addLastLevel, &M::sendToBoth}},
        {{Name::UNLIM_LIVES_ENABLED}, {&M::rememberUnlimitedLives, &M::addSet, &M::sendToBoth}},
        {{Name::ENTRY_FUNNEL}, {&M::sendEntryFunnel}},
        {{Name::DEVICE_ORIENTATION}, {&M::sendOrientation}},
        {{Name::USE_BOOSTER, Name::COINS_GET, Name::COINS_SPEND, Name::SHOW_NO_LIFES_WINDOW,
          Name::SHOW_LIVES_BANK_WINDOW, Name::BOOSTER_GET, Name::BOOSTER_SPENT, Name::CONTENT_LOCK_COMPLETE,
          Name::FORTUNE, Name::GIFT, Name::RATE_US},
         {&M::addSet, &M::sendToBoth}},
    };
    for (const Route& route : ROUTES) {
        if (std::ranges::count(route.eventNames, eventName) > 0) {
            return route.steps;
        }
    }
    return UNCHANGED;
}

void MobileTrack::init(Text userId, int userLevel, double installDate, bool install, const TrackServicesSettings& keys,
                       Text deviceUniqueID, Text deviceModel) {
    if (_isInit) {
        return;
    }
    // The progress service gets the device id, or the user id if the device id is empty or "1";
    // the other two get the user id.
    const Text identity = deviceUniqueID.empty() || deviceUniqueID == "1" ? userId : deviceUniqueID;
    _progressAnalytics = make<DevToDevWrapper>(identity, userLevel, keys.devToDevAppId, keys.devToDevSecretKey);
    _eventAnalytics = make<FlurryWrapper>(userId, keys.flurryAndroidKey, keys.flurryIOSKey);
    _attribution = make<AppsFlyerWrapper>();
    // `_isInit` is still false here, so a record tracked during `setup` joins the pool and is sent
    // by the loop below.
    _attribution->setup(userId, userLevel, keys.appsFlyerDevKey, keys.appsFlyerAppKey);
    _attribution->setGetUniqueLevelNumMethod(&TrackedPlayer::uniqueLevel);

    _userLevel = userLevel;
    _installDate = installDate;
    _isFirstPlay = install;
    _deviceUniqueID = deviceUniqueID;
    _deviceModel = deviceModel;
    _isInit = true;
    // Read before the replay: a pooled play event checks this list and writes it back, and with an
    // empty list it would report known levels anew and overwrite the stored ones.
    _playedLevels = context().host().store(STORAGE_TRACK_ID).get(PLAYED_LEVELS_KEY).to<std::vector<int>>();
    // The pool is emptied before the loop, which then runs over a vector of its own that no step
    // can change.
    for (TrackParams& record : std::exchange(_pool, {})) {
        track(std::move(record));
    }
}

void MobileTrack::track(TrackParams record) {
    if (!_isInit) {
        _pool.push_back(std::move(record));
        return;
    }
    for (const Step step : routeOf(record.eventName())) {
        (this->*step)(record);
    }
}

void MobileTrack::activateHandler() {
    if (_eventAnalytics) {
        _eventAnalytics->activateHandler();
    }
}

void MobileTrack::deactivateHandler() {
    if (_eventAnalytics) {
        _eventAnalytics->deactivateHandler();
    }
}

void MobileTrack::appCloseHandler() {
    if (_progressAnalytics) {
        _progressAnalytics->endSession();
    }
}

void MobileTrack::addSet(TrackParams& record) {
    // A record that names its level gets the branch of that level, others the player's branch.
    // `put` is needed because `sendFirstPlayOfLevel` passes a record that already has a set.
    const bool hasLevel = record.hasProperty("level");
    put(record, "set", hasLevel ? TrackedPlayer::branchOfLevel(intOf(record, "level")) : TrackedPlayer::branch());
}

void MobileTrack::addOnline(TrackParams& record) {
    put(record, "isOnline", TrackedPlayer::isOnline());
}

void MobileTrack::addDeviceId(TrackParams& record) {
    record.addData("deviceUniqueID", _deviceUniqueID);
}

// One counter goes out under three names, here "numBuy", below "playOns" and "playOn", depending
// on the event.
void MobileTrack::addNumBuy(TrackParams& record) {
    record.addData("numBuy", _playOnCount);
}

void MobileTrack::addPlayOns(TrackParams& record) {
    record.addData("playOns", _playOnCount);
}

void MobileTrack::addPlayOn(TrackParams& record) {
    record.addData("playOn", _playOnCount);
}

// Splits the goals into numbered parameters: "red:3, blue:5, fromExit:1" is cut at the marker,
// then gives target1 "red:3" and target2 "blue:5". Without the marker the whole text is used, and
// an empty text still gives an empty target1.
void MobileTrack::addTargets(TrackParams& record) {
    constexpr Text SEPARATOR = ", ";
    const std::string needCollect = textOf(record, "needCollect");
    const Text goals = Text(needCollect).substr(0, needCollect.find(", fromExit:"));
    for (std::size_t start = 0, number = 1; start <= goals.size(); ++number) {
        const std::size_t end = std::min(goals.find(SEPARATOR, start), goals.size());
        record.addData(fmt::format("target{}", number), goals.substr(start, end - start));
        start = end + SEPARATOR.size();
    }
    record.removeDataByName("needCollect");
}

void MobileTrack::addDuration(TrackParams& record) {
    // Seconds since `startAttempt`, 42 for 42000 ms; 0 if no attempt has started.
    record.addData("duration", _levelStart ? (SystemTime::now() - *_levelStart) / 1000 : 0);
}

void MobileTrack::addLastLevel(TrackParams& record) {
    record.addData("lastLevel", _currentLevel);
}

void MobileTrack::addUnlimitedLives(TrackParams& record) {
    if (!_unlimitedLivesStart) {
        record.addDataMulti({{"unlimMode", "normal"}, {"unlimTime", "0"}});
        return;
    }
    // The cast keeps the fraction: 90000 ms give 1.5 minutes.
    const double minutes = static_cast<double>(SystemTime::now() - *_unlimitedLivesStart) / 60'000;
    record.addDataMulti({{"unlimMode", "unlim"}, {"unlimTime", minutes}});
}

// Shared by normal and bonus levels, so play-ons of one attempt are not counted in the next.
void MobileTrack::startAttempt(TrackParams&) {
    _playOnCount = 0;
    _levelStart = SystemTime::now();
}

void MobileTrack::rememberLevel(TrackParams& record) {
    const Value level = record.getDataByName("level");
    // A level that does not equal its own integer form is kept as 0. Bonus levels do not pass
    // here, so the last normal level stays for `addLastLevel` and `sendLevelUp`.
    _currentLevel = level == level.toInt() ? level.toInt() : 0;
}

void MobileTrack::rememberConnectPlace(TrackParams& record) {
    _connectPlace = textOf(record, "place");
}

void MobileTrack::rememberUnlimitedLives(TrackParams&) {
    _unlimitedLivesStart = SystemTime::now();
}

void MobileTrack::countPlayOn(TrackParams&) {
    ++_playOnCount;
}

void MobileTrack::sendToBoth(TrackParams& record) {
    _progressAnalytics->sendCustomEvent(record);
    _eventAnalytics->sendCustomEvent(record);
}

void MobileTrack::sendToEventAnalytics(TrackParams& record) {
    _eventAnalytics->sendCustomEvent(record);
}

void MobileTrack::sendFirstPlayOfLevel(TrackParams& record) {
    const int level = intOf(record, "level");
    if (std::ranges::count(_playedLevels, level) > 0) {
        return;
    }
    // Remembered and stored before sending, so a level is not reported again even if the send
    // fails.
    _playedLevels.push_back(level);
    context().host().store(STORAGE_TRACK_ID).set(PLAYED_LEVELS_KEY, _playedLevels);

    TrackParams firstPlay(Name::PLAY_LEVEL_UNIQUE, TrackActionType::NEW_LEVEL);
    firstPlay.addDataMulti(record.params());
    // The install date is kept in seconds, while a date parameter is read in milliseconds, hence
    // the factor 1000.
    firstPlay.addData("date", _installDate * 1000, Dict::TYPE_DATE);
    addSet(firstPlay);
    sendToBoth(firstPlay);
}

void MobileTrack::sendLevelUp(TrackParams& record) {
    // A win raises the level only when it was won on the player's own level: at 12, a win of 12
    // reports 13, while a replay of 7 reports nothing. The increment keeps a second win of 12 from
    // reporting again.
    if (_userLevel == _currentLevel) {
        _progressAnalytics->levelUp(++_userLevel, Value::map({{"coins", intOf(record, "balanceAfterWin")}}));
    }
}

void MobileTrack::sendLoadingStep(TrackParams& record) {
    // `insert` says whether the step is new, so a step goes out once, and only for a first launch.
    if (_isFirstPlay && _funnelSteps.insert(textOf(record, "step")).second) {
        sendToBoth(record);
    }
}

void MobileTrack::sendEntryFunnel(TrackParams& record) {
    if (!_isFirstPlay) {
        sendToBoth(record);
    }
}

void MobileTrack::sendOrientation(TrackParams& record) {
    if (_isOrientationSent) {
        return;
    }
    addDeviceId(record);
    record.addDataMulti({{"installDate", _installDate}, {"deviceModel", _deviceModel}});
    _eventAnalytics->sendCustomEvent(record);
    _progressAnalytics->sendCustomEvent(record);
    _isOrientationSent = true;
}

void MobileTrack::sendConnection(TrackParams& record) {
    // Level and balance go to the progress service, so the balance is read here before it is
    // removed for the event service.
    _progressAnalytics->levelUp(intOf(record, "level"), Value::map({{"coins", intOf(record, "balance")}}));
    _progressAnalytics->connectionToFacebook();
    record.removeDataByName("balance");
    // `exchange` clears the place, so it is used for one connection only.
    record.addData("place", std::exchange(_connectPlace, ""));
    sendToEventAnalytics(record);
}

void MobileTrack::sendPost(TrackParams& record) {
    _progressAnalytics->socialNetworkPost(textOf(record, "reason"));
}

void MobileTrack::sendPurchaseForCoins(TrackParams& record) {
    const std::string id = textOf(record, "purchaseId");
    const int level = intOf(record, "level");
    // Spending may come with a minus sign; -50 and 50 both give 50.
    const int price = std::abs(intOf(record, "purchasePrice"));
    _progressAnalytics->inAppPurchase(id, textOf(record, "purchaseType"), intOf(record, "purchaseAmount"), price,
                                      textOf(record, "purchaseCurrency"), level, intOf(record, "levelMain"));

    const std::string& name = record.eventName();
    // An unlock goes with its price and set to both services and ends here; other purchases send
    // the summary below to event analytics alone.
    if (name == Name::CONTENT_LOCK_COINS) {
        TrackParams unlock(name, TrackActionType::IN_APP_PURCHASE, {{"level", level}, {"price", price}});
        addSet(unlock);
        sendToBoth(unlock);
        return;
    }
    TrackParams summary(name, TrackActionType::EMPTY, {{"level", level}});
    if (name == Name::SUCCESS_BOOSTER_BUY) {
        summary.addDataMulti({{"levelFull", intOf(record, "levelFull")}, {"name", id}});
    }
    summary.addData("price", price);
    sendToEventAnalytics(summary);
}

void MobileTrack::sendRealPayment(TrackParams& record) {
    const double price = record.getDataByName("inAppPrice").toNumber();
    const std::string coins = textOf(record, "inAppName");
    const std::string currency = textOf(record, "currencyCode");
    _progressAnalytics->realPayment(textOf(record, "packType"), price, coins, currency);
    _eventAnalytics->sendCustomEvent(
        {record.eventName(),
         record.actionName(),
         {{"level", record.getDataByName("level")}, {"coins", coins}, {"installDate", _installDate}}});
    _attribution->validateAndTrackInAppPurchaseAndroid(textOf(record, "signature"), textOf(record, "purchaseData"),
                                                       price, currency, TrackedPlayer::currentLevelId());
}

} // namespace skyrowan
