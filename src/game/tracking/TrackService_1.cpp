#include "game/tracking/TrackService_1.h"

#include "game/tracking/TrackedPlayer.h"
#include "game/tracking/analytics/MobileTrack.h"

#include <climits>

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
    : _popupActivity([this](Text dialog, Text action) { showPopupFunnel(dialog, action); }, TrackedPlayer::isFresh()) {}

TrackService_1::~TrackService_1() = default;

void TrackService_1::initMobileTrack(Text userId, int level, double installDate, bool isFirstLaunch,
                                     const TrackServicesSettings& settings, Text deviceId, Text deviceModel) {
    _recorder.mobileTrack().init(userId, level, installDate, isFirstLaunch, settings, deviceId, deviceModel);
}

AppsFlyerWrapper* TrackService_1::appsflyer() const {
    return _recorder.mobileTrack().appsFlyer();
}

void TrackService_1::activateHandler() {
    _recorder.mobileTrack().activateHandler();
}

void TrackService_1::deactivateHandler() {
    _recorder.mobileTrack().deactivateHandler();
}

void TrackService_1::appCloseHandler() {
    _recorder.mobileTrack().appCloseHandler();
}

void TrackService_1::trackPercents(int percent) {
    for (std::size_t index = 0; index < std::size(LOADER_STEPS); ++index) {
        const LoaderStep& step = LOADER_STEPS[index];
        if (percent > step.above && percent < step.below && !std::exchange(_checkTrack[index], true)) {
            loadingFunnel(step.name);
        }
    }
}

} // namespace skyrowan
