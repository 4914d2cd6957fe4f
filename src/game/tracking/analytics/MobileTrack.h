#pragma once

#include "game/tracking/TrackParams.h"

#include <optional>
#include <set>

namespace skyrowan {

class AppsFlyerWrapper;
class DevToDevWrapper;
class FlurryWrapper;
struct TrackServicesSettings;

/// Routes each record to the services that want it, adding what the run knows; before `init` it holds them all.
class MobileTrack {
public:
    using Text = std::string_view;

    static constexpr auto STORAGE_TRACK_ID = "storage.track";

    /// The first call that succeeds counts. The install date is in seconds.
    void init(Text userId, int userLevel, double installDate, bool install,
              const TrackServicesSettings& trackServicesSettings, Text deviceUniqueID, Text deviceModel);
    bool isInit() const { return _isInit; }
    AppsFlyerWrapper* appsFlyer() const { return _attribution; }

    void track(TrackParams record);
    void activateHandler();
    void deactivateHandler();
    void appCloseHandler();

private:
    using Step = void (MobileTrack::*)(TrackParams&);

    static const std::vector<Step>& routeOf(Text eventName);

    // Steps that add to a record or remember something of it
    void addSet(TrackParams& record);
    void addOnline(TrackParams& record);
    void addDeviceId(TrackParams& record);
    void addNumBuy(TrackParams& record);
    void addPlayOns(TrackParams& record);
    void addPlayOn(TrackParams& record);
    void addTargets(TrackParams& record);
    void addDuration(TrackParams& record);
    void addLastLevel(TrackParams& record);
    void addUnlimitedLives(TrackParams& record);
    void startAttempt(TrackParams& record);
    void rememberLevel(TrackParams& record);
    void rememberConnectPlace(TrackParams& record);
    void rememberUnlimitedLives(TrackParams& record);
    void countPlayOn(TrackParams& record);

    // Steps that send
    void sendToBoth(TrackParams& record);
    void sendToEventAnalytics(TrackParams& record);
    void sendFirstPlayOfLevel(TrackParams& record);
    void sendLevelUp(TrackParams& record);
    void sendLoadingStep(TrackParams& record);
    void sendEntryFunnel(TrackParams& record);
    void sendOrientation(TrackParams& record);
    void sendConnection(TrackParams& record);
    void sendPost(TrackParams& record);
    void sendPurchaseForCoins(TrackParams& record);
    void sendRealPayment(TrackParams& record);

    Ref<DevToDevWrapper> _progressAnalytics;
    Ref<FlurryWrapper> _eventAnalytics;
    Ref<AppsFlyerWrapper> _attribution;
    std::vector<TrackParams> _pool;
    std::vector<int> _playedLevels;
    std::set<std::string> _funnelSteps;
    std::string _deviceUniqueID;
    std::string _deviceModel;
    std::optional<std::string> _connectPlace;
    std::optional<Milliseconds> _levelStart;
    std::optional<Milliseconds> _unlimitedLivesStart;
    double _installDate = 0;
    int _playOnCount = 0;
    int _currentLevel = 0;
    int _userLevel = 0;
    bool _isFirstPlay = false;
    bool _isOrientationSent = false;
    bool _isInit = false;
};

} // namespace skyrowan
