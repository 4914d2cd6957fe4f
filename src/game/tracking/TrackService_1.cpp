#include "game/tracking/TrackService_1.h"

#include "game/tracking/TrackedPlayer.h"
#include "game/tracking/analytics/MobileTrack.h"

#include <climits>
#include <cmath>

namespace skyrowan {
namespace {

/// A step of the loading funnel and the percentages between which it is passed.
struct LoaderStep {
    const char* name;
    int above;
    int below;
};

constexpr LoaderStep LOADER_STEPS[] = {
    {Variables::LoadingSteps::LOADER_0, INT_MIN, 5},    {Variables::LoadingSteps::LOADER_25, 20, 30},
    {Variables::LoadingSteps::LOADER_50, 45, 55},       {Variables::LoadingSteps::LOADER_75, 70, 80},
    {Variables::LoadingSteps::LOADER_100, 99, INT_MAX},
};

} // namespace

TrackService_1::TrackService_1()
    : _mobileTrack(std::make_unique<MobileTrack>()),
      _popupActivity([this](Text dialog, Text action) { showPopupFunnel(dialog, action); }, TrackedPlayer::isFresh()) {}

TrackService_1::~TrackService_1() = default;

void TrackService_1::initMobileTrack(Text userId, int level, double installDate, bool isFirstLaunch,
                                     const TrackServicesSettings& settings, Text deviceId, Text deviceModel) {
    _mobileTrack->init(userId, level, installDate, isFirstLaunch, settings, deviceId, deviceModel);
}

AppsFlyerWrapper* TrackService_1::appsflyer() const {
    return _mobileTrack->appsFlyer();
}

void TrackService_1::activateHandler() {
    _mobileTrack->activateHandler();
}

void TrackService_1::deactivateHandler() {
    _mobileTrack->deactivateHandler();
}

void TrackService_1::appCloseHandler() {
    _mobileTrack->appCloseHandler();
}

void TrackService_1::trackPercents(int percent) {
    for (std::size_t index = 0; index < std::size(LOADER_STEPS); ++index) {
        const LoaderStep& step = LOADER_STEPS[index];
        if (percent > step.above && percent < step.below && !std::exchange(_checkTrack[index], true)) {
            loadingFunnel(step.name);
        }
    }
}

void TrackService_1::onBalanceUpdated(double oldBalance, double newBalance) {
    if (oldBalance != newBalance) {
        _lastBalanceDelta = std::abs(newBalance - oldBalance);
    }
}

std::string TrackService_1::convert(std::initializer_list<Value> parts) {
    std::string text;
    for (const Value& part : parts) {
        const std::string word = part.toString();
        text += text.empty() || word.empty() ? word : "_" + word;
    }
    return text;
}

unsigned TrackService_1::unique(unsigned level, Text realm, bool isBonusLevel, bool useGameState) const {
    return _uniqueLevel ? _uniqueLevel(level, realm, isBonusLevel, useGameState) : level;
}

std::string TrackService_1::levelText(unsigned level, Text realm, Text levelType) const {
    return convert({unique(level), realm, levelType});
}

void TrackService_1::track(TrackParams record, std::initializer_list<Value> actionValues) {
    trackAction(record.eventName(), record.actionName(), actionValues);
    trackMobile(std::move(record));
}

void TrackService_1::trackMobile(TrackParams record) {
    _mobileTrack->track(std::move(record));
}

void TrackService_1::trackAction(Text name, TrackActionType code, std::initializer_list<Value> values) {
    const Value rest = Value::list();
    for (const Value& value : values) {
        rest.push(value.valueOr(""));
    }
    _callActions(Value::map({{"actionType", code}, {"content", name}, {"rest", rest}}));
}

void TrackService_1::trackCoins(Text name, unsigned uniqueLevel, Text realm, Text levelType, double coins,
                                Text reason) {
    const bool hasBalanceMoved = coins == _lastBalanceDelta;
    const double balance = TrackedPlayer::balance() + (hasBalanceMoved ? 0 : coins);
    const Text location = TrackedPlayer::isInLevel() ? Variables::Place::IN_GAME : Variables::Place::MAP;
    track(
        {name,
         TrackActionType::OTHER,
         {{"level", uniqueLevel}, {"coins", coins}, {"reason", reason}, {"balance", balance}, {"location", location}}},
        {convert({uniqueLevel, realm, levelType}), coins, reason, balance, location});
}

void TrackService_1::trackPurchaseForCoins(Text name, Text id, Text type, int amount, int price, unsigned level) {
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
