/*
 * Builds the records for loading, sessions, device details, notifications, user groups and error
 * messages. Each method picks a route: track reaches both the game's listener and the analytics,
 * trackMobile only the analytics, and trackAction only the listener. Changing the route therefore
 * changes who hears of the event. Apart from the loading funnel, which remembers whether its last
 * step has passed, the methods keep no state of their own.
 */
#include "game/tracking/TrackService_1.h"

#include "foundation/Log.h"
#include "game/tracking/TrackEventType.h"
#include "game/tracking/TrackedPlayer.h"

namespace skyrowan {

using enum TrackActionType;
using Name = TrackEventType;

// The analytics get each step on each call. The listener gets steps only for a fresh player, and
// only until the last funnel step has been reported.
void TrackService_1::loadingFunnel(Text step) {
    if (TrackedPlayer::isFresh() && !_isLoadingFunnelTrackCompleted) {
        trackAction(Name::LOADING_FUNNEL, CHECK_POINT, {step});
    }
    trackMobile({Name::LOADING_FUNNEL, CHECK_POINT, {{"step", step}}});
    // Set after the check above, so the last step itself still reaches the listener. The |= keeps
    // the flag set when other steps follow, and a restarted funnel stays silent there.
    _isLoadingFunnelTrackCompleted |= step == Variables::LoadingSteps::LAST_FUNNEL_EVENT;
}

void TrackService_1::startFunnel(unsigned level, Text step) {
    track({Name::START_FUNNEL, CHECK_POINT, {{"level", unique(level)}, {"step", step}}}, {unique(level), step});
}

// Carries no values, so the listener receives an empty "rest" list.
void TrackService_1::firstSession() {
    trackAction(Name::FIRST_SESSION, INSTALL, {});
}

void TrackService_1::trackVersion(Text versionNumber, Text versionLabel) {
    trackMobile(
        {Name::BUILD_NUMBER, SESSION_START, {{"versionNumber", versionNumber}, {"versionLabel", versionLabel}}});
}

// The three load times share one event name and action type; only the parameter's name tells which
// stage the seconds belong to.
void TrackService_1::track0PercentLoad(double seconds) {
    trackMobile({Name::TIME_LOAD, LOAD_PAGE, {{"sec0Percent", seconds}}});
}

void TrackService_1::track100PercentLoad(double seconds) {
    trackMobile({Name::TIME_LOAD, LOAD_PAGE, {{"sec100Percent", seconds}}});
}

void TrackService_1::trackCompleteLoad(double seconds) {
    trackMobile({Name::TIME_LOAD, LOAD_PAGE, {{"secLoadComplete", seconds}}});
}

void TrackService_1::trackDeviceOrientation(Text orientation) {
    trackMobile({Name::DEVICE_ORIENTATION, OTHER, {{"orientation", orientation}}});
}

void TrackService_1::trackDriverInfo(Text driver, bool isHardware) {
    trackAction(Name::DRIVER_INFO, OTHER, {driver, isHardware});
}

// The direction is told by the event name, not by a value; the only value is the level's unique
// number.
void TrackService_1::fullscreenToggled(bool isEntering, unsigned level) {
    trackAction(isEntering ? Name::TOGGLE_FULLSCREEN_ON : Name::TOGGLE_FULLSCREEN_OFF, CLICK, {unique(level)});
}

void TrackService_1::trackNotificationsRestriction(Text deviceName, Text deviceModel, Text restrictionTag) {
    trackMobile({Name::NOTIFICATIONS_RESTRICTION,
                 OTHER,
                 {{"deviceName", deviceName}, {"deviceModel", deviceModel}, {"restrictionTag", restrictionTag}}});
}

// Copies each member of the notification's properties into the record under its own name, and the
// value decides the type tag. Null properties send nothing.
void TrackService_1::onResumedFromLocalNotification(const Value& properties) {
    if (properties.isNull()) {
        return;
    }
    TrackParams record(Name::LOCAL_NOTIFICATION, OTHER);
    for (const auto& [name, value] : properties.members()) {
        record.addData(name, value);
    }
    trackMobile(std::move(record));
}

void TrackService_1::onResumedFromRemoteNotification(Text message) {
    trackMobile({Name::REMOTE_NOTIFICATION, OTHER, {{"message", message}}});
}

// A missing group is logged and not sent, while an empty text counts as a group and is sent. The
// record goes to the analytics only.
void TrackService_1::userSkillGroup(const std::optional<std::string>& group) {
    if (!group) {
        Log::error("Can't track usg");
        return;
    }
    trackMobile({Name::USER_SKILL_GROUP, OTHER, {{"s", group}}});
}

// Treats a missing group like userSkillGroup does, but reports to the listener only.
void TrackService_1::trackUserGroup(const std::optional<std::string>& group) {
    if (!group) {
        Log::error("trackUserGroup invalid userGroup value");
        return;
    }
    trackAction(Name::USER_GROUP, OTHER, {group});
}

// Like the two errors below, sends the level's unique number to both sides, so the listener and
// the analytics agree on the level.
void TrackService_1::anotherActiveSession(unsigned level) {
    track({Name::ANOTHER_SESSION_ERROR, ERROR, {{"level", unique(level)}}}, {unique(level)});
}

void TrackService_1::levelsListIsIncorrect(unsigned level) {
    track({Name::LEVELS_LIST_INCORRECT_ERROR, ERROR, {{"level", unique(level)}}}, {unique(level)});
}

void TrackService_1::pleaseTryAgainLater(unsigned level) {
    track({Name::PLEASE_TRY_AGAIN_LATER_ERROR, ERROR, {{"level", unique(level)}}}, {unique(level)});
}

// The listener gets the popup's name first and the action second; it has only this order to tell
// them apart.
void TrackService_1::showPopupFunnel(Text popupName, Text action) {
    track({Name::ENTRY_FUNNEL, NEW_LEVEL, {{"popupName", popupName}, {"action", action}}}, {popupName, action});
}

} // namespace skyrowan
