#pragma once

#include "engine/core/Callback.h"
#include "game/tracking/EconomyTracks.h"
#include "game/tracking/LevelTracks.h"
#include "game/tracking/PopupActivity.h"
#include "game/tracking/PopupTracks.h"
#include "game/tracking/SessionTracks.h"
#include "game/tracking/TrackRecorder.h"
#include "game/tracking/UniqueLevelFunction.h"
#include "game/tracking/Variables.h"

#include <memory>

namespace skyrowan {

class AppsFlyerWrapper;
struct TrackServicesSettings;

/// The parts that build the records by topic (`SessionTracks`, `LevelTracks`, `EconomyTracks`, `PopupTracks`) and the
/// recorder that hands them to the router. The game reports through the context's `Reports`, which these answer.
class TrackService_1 {
public:
    /// An empty realm or level type stands for none.
    using Text = std::string_view;

    TrackService_1();
    ~TrackService_1();

    /// Starts the router, which has held every record until now. The install date is in seconds.
    void initMobileTrack(Text userId, int level, double installDate, bool isFirstLaunch,
                         const TrackServicesSettings& settings, Text deviceId, Text deviceModel);
    /// Hears of most events as {"actionType", "content", "rest"}.
    const Callback<const Value&>& callBack() const { return _recorder.callBack(); }
    void setCallBack(Callback<const Value&> callBack) { _recorder.setCallBack(std::move(callBack)); }
    void setGetUniqueLevelNumMethod(UniqueLevelFunction function) {
        _recorder.setGetUniqueLevelNumMethod(std::move(function));
    }

    Variables varialbles() const { return {}; }
    StorageData& storageData() { return _recorder.storageData(); }
    /// Null until the router has started.
    AppsFlyerWrapper* appsflyer() const;
    const std::string& bankCalledFrom() const { return _bankCalledFrom; }
    void setBankCalledFrom(Text place) { _bankCalledFrom = place; }

    void activateHandler();
    void deactivateHandler();
    void appCloseHandler();

    /// The parts that build the records by topic, which the context's `Reports` hand each report to.
    TrackRecorder& recorder() { return _recorder; }
    SessionTracks& sessions() { return _sessionTracks; }
    LevelTracks& levels() { return _levelTracks; }
    EconomyTracks& economy() { return _economyTracks; }
    PopupTracks& popups() { return _popupTracks; }
    PopupActivity& activity() { return _popupActivity; }

private:
    TrackRecorder _recorder;
    SessionTracks _sessionTracks{_recorder};
    LevelTracks _levelTracks{_recorder};
    EconomyTracks _economyTracks{_recorder};
    PopupTracks _popupTracks{_recorder};
    PopupActivity _popupActivity;
    std::string _bankCalledFrom;
};

} // namespace skyrowan
