#pragma once

#include "game/tracking/TrackRecorder.h"
#include <array>
#include <optional>
#include <string>

namespace skyrowan {

/// The records of the start-up, the loading funnel and the session.
class SessionTracks : public TrackPart {
public:
    using TrackPart::TrackPart;

    // Start-up and session
    void loadingFunnel(Text step);
    /// The loading funnel's steps that the percentage has passed, each once.
    void trackPercents(int percent);
    void startFunnel(unsigned level, Text step);
    void firstSession();
    void trackVersion(Text versionNumber, Text versionLabel);
    void track0PercentLoad(double seconds);
    void track100PercentLoad(double seconds);
    void trackCompleteLoad(double seconds);
    void trackDeviceOrientation(Text orientation);
    void trackDriverInfo(Text driver, bool isHardware);
    void fullscreenToggled(bool isEntering, unsigned level);
    void trackNotificationsRestriction(Text deviceName, Text deviceModel, Text restrictionTag);
    void onResumedFromLocalNotification(const Value& properties);
    void onResumedFromRemoteNotification(Text message);
    void userSkillGroup(const std::optional<std::string>& group);
    void trackUserGroup(const std::optional<std::string>& group);
    void anotherActiveSession(unsigned level);
    void levelsListIsIncorrect(unsigned level);
    void pleaseTryAgainLater(unsigned level);
    void showPopupFunnel(Text popupName, Text action);

private:
    bool _isLoadingFunnelTrackCompleted = false;
    std::array<bool, 5> _passedLoaderSteps{};
};

} // namespace skyrowan
