#pragma once

#include "game/tracking/SessionReports.h"
#include "game/tracking/TrackRecorder.h"

#include <array>

namespace skyrowan {

/// The records of the start-up, the loading funnel and the session.
class SessionTracks final : public TrackPart<SessionReports> {
public:
    void loadingFunnel(Text step) override;
    /// The loading funnel's steps that the percentage has passed, each once.
    void trackPercents(int percent) override;
    void startFunnel(unsigned level, Text step) override;
    void firstSession() override;
    void trackVersion(Text versionNumber, Text versionLabel) override;
    void track0PercentLoad(double seconds) override;
    void track100PercentLoad(double seconds) override;
    void trackCompleteLoad(double seconds) override;
    void trackDeviceOrientation(Text orientation) override;
    void trackDriverInfo(Text driver, bool isHardware) override;
    void fullscreenToggled(bool isEntering, unsigned level) override;
    void trackNotificationsRestriction(Text deviceName, Text deviceModel, Text restrictionTag) override;
    void onResumedFromLocalNotification(const Value& properties) override;
    void onResumedFromRemoteNotification(Text message) override;
    /// The balance's last change, which the next record of coins names.
    void onBalanceUpdated(double oldBalance, double newBalance) override;
    void unlimLivesEnabled(unsigned level) override;
    void userSkillGroup(const std::optional<std::string>& group) override;
    void trackUserGroup(const std::optional<std::string>& group) override;
    void anotherActiveSession(unsigned level) override;
    void levelsListIsIncorrect(unsigned level) override;
    void pleaseTryAgainLater(unsigned level) override;
    void showPopupFunnel(Text popupName, Text action) override;

private:
    bool _isLoadingFunnelTrackCompleted = false;
    std::array<bool, 5> _passedLoaderSteps{};
};

} // namespace skyrowan
