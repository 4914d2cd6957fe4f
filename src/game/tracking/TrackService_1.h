#pragma once

#include "engine/core/Callback.h"
#include "game/tracking/AdTracks.h"
#include "game/tracking/EconomyTracks.h"
#include "game/tracking/LevelTracks.h"
#include "game/tracking/PopupActivity.h"
#include "game/tracking/PopupTracks.h"
#include "game/tracking/Reports.h"
#include "game/tracking/SessionTracks.h"
#include "game/tracking/SocialTracks.h"
#include "game/tracking/TrackRecorder.h"
#include "game/tracking/UniqueLevelFunction.h"
#include "game/tracking/Variables.h"

#include <memory>

namespace skyrowan {

class AppsFlyerWrapper;
struct TrackServicesSettings;

/// The frame of the game's reports, which it answers itself (`Reports`), the parts that build the records by topic and
/// answer their own topic's service (`SessionTracks`, `LevelTracks`, `EconomyTracks`, `SocialTracks`, `AdTracks`,
/// `PopupTracks`), and the recorder that hands them to the router.
class TrackService_1 final : public Reports {
public:
    TrackService_1();
    ~TrackService_1() override;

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
    StorageData& storageData() override { return _recorder.storageData(); }
    /// Null until the router has started.
    AppsFlyerWrapper* appsflyer() override;
    const std::string& bankCalledFrom() override { return _bankCalledFrom; }
    void setBankCalledFrom(Text place) override { _bankCalledFrom = place; }

    void activateHandler() override;
    void deactivateHandler() override;
    void appCloseHandler() override;
    void popupActivity(Text dialogName, Text action) override { _popupActivity.activity(dialogName, action); }

    TrackRecorder& recorder() { return _recorder; }
    /// The parts that build the records by topic, each the answer of its topic's service.
    SessionTracks& sessions() { return *_sessionTracks; }
    LevelTracks& levels() { return *_levelTracks; }
    EconomyTracks& economy() { return *_economyTracks; }
    SocialTracks& social() { return *_socialTracks; }
    AdTracks& ads() { return *_adTracks; }
    PopupTracks& popups() { return *_popupTracks; }

private:
    TrackRecorder _recorder;
    Ref<SessionTracks> _sessionTracks = make<SessionTracks>(_recorder);
    Ref<LevelTracks> _levelTracks = make<LevelTracks>(_recorder);
    Ref<EconomyTracks> _economyTracks = make<EconomyTracks>(_recorder);
    Ref<SocialTracks> _socialTracks = make<SocialTracks>(_recorder);
    Ref<AdTracks> _adTracks = make<AdTracks>(_recorder);
    Ref<PopupTracks> _popupTracks = make<PopupTracks>(_recorder);
    PopupActivity _popupActivity;
    std::string _bankCalledFrom;
};

} // namespace skyrowan
