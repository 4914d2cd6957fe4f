#pragma once

#include "engine/core/Value.h"
#include "game/session/Tracking.h"

#include <optional>
#include <string>
#include <string_view>

namespace skyrowan {

/// What the game reports of its start-up, its loading funnel and the session, with what the lower folders report of
/// themselves (`Tracking`). Tracking answers both (`SessionTracks`, named by `TrackGame::answerReports`); in a context
/// not given its answer, these harmless answers stand, and nothing is reported.
class SessionReports : public Tracking {
public:
    /// An empty realm or level type stands for none.
    using Text = std::string_view;

    virtual ~SessionReports() = default;

    virtual void loadingFunnel(Text /*step*/) {}
    /// The loading funnel's steps that the percentage has passed, each once.
    virtual void trackPercents(int /*percent*/) {}
    virtual void startFunnel(unsigned /*level*/, Text /*step*/) {}
    virtual void firstSession() {}
    virtual void trackVersion(Text /*versionNumber*/, Text /*versionLabel*/) {}
    virtual void track0PercentLoad(double /*seconds*/) {}
    virtual void track100PercentLoad(double /*seconds*/) {}
    virtual void trackDeviceOrientation(Text /*orientation*/) {}
    virtual void fullscreenToggled(bool /*isEntering*/, unsigned /*level*/) {}
    virtual void onResumedFromRemoteNotification(Text /*message*/) {}
    virtual void userSkillGroup(const std::optional<std::string>& /*group*/) {}
    virtual void trackUserGroup(const std::optional<std::string>& /*group*/) {}
    virtual void anotherActiveSession(unsigned /*level*/) {}
    virtual void levelsListIsIncorrect(unsigned /*level*/) {}
    virtual void pleaseTryAgainLater(unsigned /*level*/) {}
    virtual void showPopupFunnel(Text /*popupName*/, Text /*action*/) {}
};

} // namespace skyrowan
