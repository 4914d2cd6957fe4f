#pragma once

#include "game/player/PlayerStatData.h"
#include "game/records/save/SharedList.h"

#include <string_view>

namespace skyrowan {

// What the concerns of the save manager have in common.

/// Unlike `Realms::isRegular`, takes no realm for the regular map rather than for the current one.
bool isMainMap(std::string_view realm);
/// The device's clock in seconds, rounded down.
double deviceSeconds();
/// Drops a waiting score if the request, whose map of scores is `sent`, carried at least that much.
void acknowledgeScore(LevelScores& waiting, int level, const Value& sent);
/// The same for every level of the history.
void acknowledgeScores(LevelScores& waiting, const History& listed, const Value& sent);
Value scoresToValue(const LevelScores& scores);

} // namespace skyrowan
