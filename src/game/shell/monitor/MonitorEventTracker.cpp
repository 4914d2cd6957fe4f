/*
 * Turns calls about levels and the expansion file into named events with short parameter keys, and
 * hands them to the sink. Level events begin with the level and two dates from levelData. Starts,
 * level-ups and the expansion file's events then go through trackForUser, which adds a user, while
 * wins and losses go through trackLevelEnd, which adds the kind of level instead. Without a sink,
 * the event is built and dropped.
 */
#include "game/shell/monitor/MonitorEventTracker.h"

#include "game/session/Context.h"
#include "game/shell/monitor/MonitorWrapper.h"

#include "game/session/ServerClock.h"
#include <algorithm>
#include <cctype>

namespace skyrowan {
namespace {

// The current time comes from the server clock, under a key that the caller may change: a level-up
// sends it as "t".
CustomEventData levelData(unsigned uniqueLevel, double installTime, std::string_view nowKey = "d") {
    CustomEventData data;
    data.putUint("l", uniqueLevel);
    // Seconds become milliseconds before the cast, so fractions of a second survive: 1.5 gives
    // 1500.
    data.putDate("i", toInt64(installTime * 1000));
    data.putDate(nowKey, toInt64(context().get<ServerClock>().seconds() * 1000.0));
    return data;
}

// Finds "easy" anywhere and in any case, so "VeryEasy" counts. Only the level type is lowered, so
// the pattern must stay in lower case.
bool isEasy(std::string_view levelType) {
    // Taking the letter as unsigned char matters, as std::tower is undefined for negative values
    // other than EOF.
    const auto lowered = [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); };
    return !std::ranges::search(levelType, std::string_view("easy"), {}, lowered).empty();
}

} // namespace

void MonitorEventTracker::onLevelStart(unsigned uniqueLevel, const UserId& userId, double installTime) {
    trackForUser(LEVEL_START, userId, {}, levelData(uniqueLevel, installTime));
}

void MonitorEventTracker::onLevelWin(unsigned uniqueLevel, std::string_view levelType, double installTime) {
    trackLevelEnd(LEVEL_WIN, levelData(uniqueLevel, installTime), levelType);
}

void MonitorEventTracker::onLevelLoose(unsigned uniqueLevel, std::string_view levelType, double installTime) {
    trackLevelEnd(LEVEL_LOOSE, levelData(uniqueLevel, installTime), levelType);
}

void MonitorEventTracker::onLevelUp(double balance, unsigned uniqueLevel, const UserId& userId, double installTime) {
    trackForUser(LEVEL_UP, userId, Value::map({{"b", balance}}), levelData(uniqueLevel, installTime, "t"));
}

void MonitorEventTracker::onAEFInit(bool success, std::string_view deviceOs, const UserId& userId) {
    trackForUser(AEF_INIT, userId, Value::map({{"s", success}, {"o", deviceOs}}));
}

void MonitorEventTracker::onAEFAuthStatus(std::string_view status, const UserId& userId) {
    trackForUser(AEF_AUTH_STATUS, userId, Value::map({{"s", status}}));
}

void MonitorEventTracker::onAEFConnected(const UserId& userId) {
    trackForUser(AEF_CONNECTED, userId, {});
}

void MonitorEventTracker::onAEFStateChanged(int state, const UserId& userId) {
    trackForUser(AEF_STATE_CHANGED, userId, Value::map({{"s", state}}));
}

void MonitorEventTracker::onAEFComplete(const UserId& userId) {
    trackForUser(AEF_COMPLETE, userId, {});
}

void MonitorEventTracker::onAEFProgress(double progress, const UserId& userId) {
    trackForUser(AEF_PROGRESS, userId, Value::map({{"p", progress}}));
}

void MonitorEventTracker::onAEFUpdateFile(bool delivered, const UserId& userId) {
    trackForUser(AEF_UPDATE_FILE, userId, Value::map({{"d", delivered}}));
}

void MonitorEventTracker::onAEFMountTry(bool success, const UserId& userId) {
    trackForUser(AEF_MOUNT_TRY, userId, Value::map({{"s", success}}));
}

void MonitorEventTracker::onAEFMountState(int state, const UserId& userId) {
    trackForUser(AEF_MOUNT_STATE, userId, Value::map({{"s", state}}));
}

void MonitorEventTracker::trackLevelEnd(std::string_view eventName, CustomEventData data, std::string_view levelType) {
    // The flag is sent as the number 1 or 0, not as a boolean.
    data.putInt("t", isEasy(levelType));
    if (_sink) {
        _sink(eventName, data);
    }
}

void MonitorEventTracker::trackForUser(std::string_view eventName, const UserId& userId, const Value& values,
                                       CustomEventData data) {
    // The kind of the value chooses the map, not its key: "s" is a boolean in onAEFInit, a string
    // in onAEFAuthStatus and a number in onAEFStateChanged. A value that is neither boolean nor
    // number goes to the strings.
    for (const auto& [name, value] : values.members()) {
        (value.isBool()     ? data.booleanParams
         : value.isNumber() ? data.numberParams
                            : data.stringParams)
            .set(name, value);
    }
    // The device's address is asked for only when no user is given.
    data.putString("u", userId ? userId : context().one<MonitorWrapper>().macAddress());
    // Calling an empty std::function would throw, so the sink is checked first.
    if (_sink) {
        _sink(eventName, data);
    }
}

} // namespace skyrowan
