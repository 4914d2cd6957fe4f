/*
 * Wires the popup tracking to the session part and passes the app's start, activation and closing
 * on to the analytics router owned by the recorder.
 */
#include "game/tracking/TrackService_1.h"

#include "game/tracking/TrackedPlayer.h"
#include "game/tracking/analytics/MobileTrack.h"

namespace skyrowan {

// The callback captures this object and looks up _sessionTracks when called; that member is
// declared before _popupActivity and so exists first. Whether the player is fresh is read once,
// here.
TrackService_1::TrackService_1()
    : _popupActivity([this](Text dialog, Text action) { _sessionTracks->showPopupFunnel(dialog, action); },
                     TrackedPlayer::isFresh()) {}

TrackService_1::~TrackService_1() = default;

void TrackService_1::initMobileTrack(Text userId, int level, double installDate, bool isFirstLaunch,
                                     const TrackServicesSettings& settings, Text deviceId, Text deviceModel) {
    _recorder.mobileTrack().init(userId, level, installDate, isFirstLaunch, settings, deviceId, deviceModel);
}

AppsFlyerWrapper* TrackService_1::appsflyer() {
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

} // namespace skyrowan
