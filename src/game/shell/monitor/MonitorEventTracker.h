#pragma once

#include "game/shell/monitor/CustomEventData.h"

#include <functional>

namespace skyrowan {

/// Builds the monitor's events about levels and about the expansion file.
class MonitorEventTracker {
public:
    using Sink = std::function<void(std::string_view eventName, const CustomEventData& data)>;
    /// None stands for the device's address.
    using UserId = std::optional<std::string>;

    static constexpr auto LEVEL_START = "level-success-rate";
    static constexpr auto LEVEL_WIN = "level-win";
    static constexpr auto LEVEL_LOOSE = "level-loose";
    static constexpr auto LEVEL_UP = "coins-balance";
    static constexpr auto AEF_INIT = "aef-init";
    static constexpr auto AEF_AUTH_STATUS = "aef-auth-status";
    static constexpr auto AEF_CONNECTED = "aef-connected";
    static constexpr auto AEF_STATE_CHANGED = "aef-state-changed";
    static constexpr auto AEF_COMPLETE = "aef-complete";
    static constexpr auto AEF_PROGRESS = "aef-progress";
    static constexpr auto AEF_UPDATE_FILE = "aef-update-file";
    static constexpr auto AEF_MOUNT_TRY = "aef-mount-try";
    static constexpr auto AEF_MOUNT_STATE = "aef-mount-state";

    void setTrackCustomEventFunction(Sink sink) { _sink = std::move(sink); }

    // Install times are seconds since 1970. A level is its id over all realms, as the tracked player's
    // `uniqueLevel` finds it from the game's state.
    void onLevelStart(unsigned uniqueLevel, const UserId& userId, double installTime);
    void onLevelWin(unsigned uniqueLevel, std::string_view levelType, double installTime);
    void onLevelLoose(unsigned uniqueLevel, std::string_view levelType, double installTime);
    void onLevelUp(double balance, unsigned uniqueLevel, const UserId& userId, double installTime);

    void onAEFInit(bool success, std::string_view deviceOs, const UserId& userId = {});
    void onAEFAuthStatus(std::string_view status, const UserId& userId = {});
    void onAEFConnected(const UserId& userId = {});
    void onAEFStateChanged(int state, const UserId& userId = {});
    void onAEFComplete(const UserId& userId = {});
    void onAEFProgress(double progress, const UserId& userId = {});
    void onAEFUpdateFile(bool delivered, const UserId& userId = {});
    void onAEFMountTry(bool success, const UserId& userId = {});
    void onAEFMountState(int state, const UserId& userId = {});

private:
    void trackLevelEnd(std::string_view eventName, CustomEventData data, std::string_view levelType);
    /// Sorts the plain values into the data by their kind, and adds the user.
    void trackForUser(std::string_view eventName, const UserId& userId, const Value& values, CustomEventData data = {});

    Sink _sink;
};

} // namespace skyrowan
