/*
 * Turns the session's reports into tracking records, each made of an event name, an action type
 * and its data. The records take three shapes: trackMobile gets values under keys, trackAction
 * gets a bare list in which position carries the meaning, and track gets both at once. Loading
 * progress enters through trackPercents, which hands each step reached to loadingFunnel. The two
 * members kept between calls stop a percentage step from firing twice and end the funnel's action
 * records. A balance change makes no record here and only goes to the recorder.
 */
#include "game/tracking/SessionTracks.h"

#include "foundation/Log.h"
#include "game/tracking/TrackEventType.h"
#include "game/tracking/TrackedPlayer.h"
#include "game/tracking/Variables.h"

#include <climits>

namespace skyrowan {

namespace {

/// A step of the loading funnel and the percentages between which it is passed.
struct LoaderStep {
    const char* name;
    // Both bounds are exclusive, so 20 and 30 accept 21 to 29.
    int above;
    int below;
};

// A step's position here is its index in _passedLoaderSteps, which holds five flags, so a sixth
// step needs a larger array too. The ranges leave gaps: a jump from 10 straight to 60 passes
// neither LOADER_25 nor LOADER_50, and neither is reported unless a later call lands in its range.
constexpr LoaderStep LOADER_STEPS[] = {
    {Variables::LoadingSteps::LOADER_0, INT_MIN, 5},    {Variables::LoadingSteps::LOADER_25, 20, 30},
    {Variables::LoadingSteps::LOADER_50, 45, 55},       {Variables::LoadingSteps::LOADER_75, 70, 80},
    {Variables::LoadingSteps::LOADER_100, 99, INT_MAX},
};

} // namespace

using enum TrackActionType;
using Name = TrackEventType;

// The keyed record goes out on every call, while the action record needs a fresh player whose
// funnel has not yet reached its last step.
void SessionTracks::loadingFunnel(Text step) {
    if (TrackedPlayer::isFresh() && !_isLoadingFunnelTrackCompleted) {
        trackAction(Name::LOADING_FUNNEL, CHECK_POINT, {step});
    }
    trackMobile({Name::LOADING_FUNNEL, CHECK_POINT, {{"step", step}}});
    // Set after the records are made, so the last step still gets its own action record and later
    // calls do not. The |= keeps the flag true once it is set.
    _isLoadingFunnelTrackCompleted |= step == Variables::LoadingSteps::LAST_FUNNEL_EVENT;
}

void SessionTracks::trackPercents(int percent) {
    for (std::size_t index = 0; index < std::size(LOADER_STEPS); ++index) {
        const LoaderStep& step = LOADER_STEPS[index];
        // The exchange stands last so that a step is marked only when the percentage lies in its
        // range. It returns the old flag: 22 and then 28 report LOADER_25 once.
        if (percent > step.above && percent < step.below && !std::exchange(_passedLoaderSteps[index], true)) {
            loadingFunnel(step.name);
        }
    }
}

void SessionTracks::startFunnel(unsigned level, Text step) {
    track({Name::START_FUNNEL, CHECK_POINT, {{"level", unique(level)}, {"step", step}}}, {unique(level), step});
}

void SessionTracks::firstSession() {
    trackAction(Name::FIRST_SESSION, INSTALL, {});
}

void SessionTracks::trackVersion(Text versionNumber, Text versionLabel) {
    trackMobile(
        {Name::BUILD_NUMBER, SESSION_START, {{"versionNumber", versionNumber}, {"versionLabel", versionLabel}}});
}

// The three load times share one event name, and only the key tells which moment the seconds
// belong to.
void SessionTracks::track0PercentLoad(double seconds) {
    trackMobile({Name::TIME_LOAD, LOAD_PAGE, {{"sec0Percent", seconds}}});
}

void SessionTracks::track100PercentLoad(double seconds) {
    trackMobile({Name::TIME_LOAD, LOAD_PAGE, {{"sec100Percent", seconds}}});
}

void SessionTracks::trackCompleteLoad(double seconds) {
    trackMobile({Name::TIME_LOAD, LOAD_PAGE, {{"secLoadComplete", seconds}}});
}

void SessionTracks::trackDeviceOrientation(Text orientation) {
    trackMobile({Name::DEVICE_ORIENTATION, OTHER, {{"orientation", orientation}}});
}

void SessionTracks::trackDriverInfo(Text driver, bool isHardware) {
    trackAction(Name::DRIVER_INFO, OTHER, {driver, isHardware});
}

void SessionTracks::fullscreenToggled(bool isEntering, unsigned level) {
    trackAction(isEntering ? Name::TOGGLE_FULLSCREEN_ON : Name::TOGGLE_FULLSCREEN_OFF, CLICK, {unique(level)});
}

void SessionTracks::trackNotificationsRestriction(Text deviceName, Text deviceModel, Text restrictionTag) {
    trackMobile({Name::NOTIFICATIONS_RESTRICTION,
                 OTHER,
                 {{"deviceName", deviceName}, {"deviceModel", deviceModel}, {"restrictionTag", restrictionTag}}});
}

void SessionTracks::onResumedFromLocalNotification(const Value& properties) {
    // Null makes no record, but a value that is not null and has no members still sends one
    // without data.
    if (properties.isNull()) {
        return;
    }
    TrackParams record(Name::LOCAL_NOTIFICATION, OTHER);
    for (const auto& [name, value] : properties.members()) {
        record.addData(name, value);
    }
    trackMobile(std::move(record));
}

void SessionTracks::onResumedFromRemoteNotification(Text message) {
    trackMobile({Name::REMOTE_NOTIFICATION, OTHER, {{"message", message}}});
}

void SessionTracks::onBalanceUpdated(double oldBalance, double newBalance) {
    recorder().onBalanceUpdated(oldBalance, newBalance);
}

void SessionTracks::unlimLivesEnabled(unsigned level) {
    track({Name::UNLIM_LIVES_ENABLED, NEW_LEVEL, {{"level", unique(level)}}}, {unique(level)});
}

// A missing group is logged and dropped, while an empty string counts as present and is sent.
void SessionTracks::userSkillGroup(const std::optional<std::string>& group) {
    if (!group) {
        Log::error("Can't track usg");
        return;
    }
    trackMobile({Name::USER_SKILL_GROUP, OTHER, {{"s", group}}});
}

void SessionTracks::trackUserGroup(const std::optional<std::string>& group) {
    if (!group) {
        Log::error("trackUserGroup invalid userGroup value");
        return;
    }
    trackAction(Name::USER_GROUP, OTHER, {group});
}

void SessionTracks::anotherActiveSession(unsigned level) {
    track({Name::ANOTHER_SESSION_ERROR, ERROR, {{"level", unique(level)}}}, {unique(level)});
}

void SessionTracks::levelsListIsIncorrect(unsigned level) {
    track({Name::LEVELS_LIST_INCORRECT_ERROR, ERROR, {{"level", unique(level)}}}, {unique(level)});
}

void SessionTracks::pleaseTryAgainLater(unsigned level) {
    track({Name::PLEASE_TRY_AGAIN_LATER_ERROR, ERROR, {{"level", unique(level)}}}, {unique(level)});
}

void SessionTracks::showPopupFunnel(Text popupName, Text action) {
    track({Name::ENTRY_FUNNEL, NEW_LEVEL, {{"popupName", popupName}, {"action", action}}}, {popupName, action});
}

} // namespace skyrowan
