/*
 * Binds the saved form of episode realms to their members and normalises some values on the way
 * in. In the base record, short keys and long names mostly lead to the same setters, so either
 * spelling gets the same treatment. The story record replaces the stored duration with one that
 * depends on whether it is finished, and the server record adds plain fields.
 */
#include "game/records/save/RealmContract.h"

#include "foundation/utils/Mathf.h"

#include <cmath>

namespace skyrowan {

void RealmContract::describe(Members<RealmContract>& members) {
    members.setter("k", &RealmContract::setKey);
    members.setter("s", &RealmContract::setStart);
    members.setter("h", &RealmContract::setHistory);
    members.setter("d", &RealmContract::setDuration);
    members.setter("lvl", &RealmContract::setLevels);
    members.setter("l", &RealmContract::setLevels);
    members.accessor("start", &RealmContract::start, &RealmContract::setStart);
    members.accessor("history", &RealmContract::history, &RealmContract::setHistory);
    members.accessor("duration", &RealmContract::duration, &RealmContract::setDuration);
    // Reading goes through the setter so that a stored 0 turns into the largest int, which the
    // getter then returns as no limit.
    members.accessor("maxAvailableLevel", &RealmContract::maxAvailableLevel, &RealmContract::setMaxAvailableLevel);
    members.field("key", &RealmContract::key);
    members.field("tutorial", &RealmContract::tutorial);
    members.field("levelStart", &RealmContract::levelStart);
    members.field("rewards", &RealmContract::rewards).alias("r").asList();
    members.field("visited", &RealmContract::visited).alias("v");
}

void RealmContract::setStart(double time) {
    // A time that is not a number becomes 0, the value of an episode not yet entered.
    _start = zeroIfNaN(time);
}

void RealmContract::setDuration(double duration) {
    _duration = zeroIfNaN(duration);
}

void RealmContract::setLevels(const std::vector<int>& pair) {
    // {3, 5} sets levelShow to 3 and levelStart to 5, while {3} leaves both as they were.
    if (pair.size() == 2) {
        _levelShow = pair[0];
        levelStart = pair[1];
    }
}

void StoryRealmContract::describe(Members<StoryRealmContract>& members) {
    members.accessor("start", &StoryRealmContract::start, &StoryRealmContract::setStart).alias("s");
    members.accessor("history", &StoryRealmContract::history, &StoryRealmContract::setHistory).alias("h");
    // The getter returns both numbers in the order that the setter expects, so a written pair
    // reads back unchanged.
    members.accessor("lvl", &StoryRealmContract::levels, &StoryRealmContract::setLevels).alias("l");
    members.accessor("finished", &StoryRealmContract::finished, &StoryRealmContract::setFinished);
    members.field("key", &StoryRealmContract::key).alias("k");
}

double StoryRealmContract::duration() const {
    if (_finished) {
        return 0;
    }
    // Not-a-number marks a duration that was never given, and callers get the largest double
    // instead. The override of setDuration therefore stores its argument unfiltered, unlike the
    // base's.
    return std::isnan(_storyDuration) ? std::numeric_limits<double>::max() : _storyDuration;
}

void StoryRealmContract::setFinished(bool finished) {
    _finished = finished;
    if (finished) {
        // Overwrites any earlier limit, so clearing the flag later still leaves a duration of 0
        // until setDuration is called.
        _storyDuration = 0;
    }
}

void RealmServerContract::describe(Members<RealmServerContract>& members) {
    // These are bound directly to the members, so values arrive without the conversions that the
    // base's setters make.
    members.field("checkPoints", &RealmServerContract::checkPoints).alias("p");
    members.field("isNew", &RealmServerContract::isNew).alias("n");
    members.field("displayStart", &RealmServerContract::displayStart).alias("ds");
    members.field("displayDuration", &RealmServerContract::displayDuration).alias("dst");
    members.field("enabled", &RealmServerContract::enabled);
    members.field("end", &RealmServerContract::end).alias("e");
    members.field("restartTime", &RealmServerContract::restartTime).alias("rt");
}

} // namespace skyrowan
