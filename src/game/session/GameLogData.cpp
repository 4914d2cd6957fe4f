/*
 * Maps a play log and its count of unfinished tasks to short keyed members, and through them to
 * JSON text and back. The two describe methods are the one list of what travels; copying,
 * resetting and writing go through those members. A field added to either class without an entry
 * there has no key to travel under.
 */
#include "game/session/GameLogData.h"

#include "engine/core/Json.h"

namespace skyrowan {

void UnclosedTasksData::describe(Members<UnclosedTasksData>& members) {
    members.field("d", &UnclosedTasksData::d);
    members.field("i", &UnclosedTasksData::i);
    members.field("e", &UnclosedTasksData::e);
}

void GameLogData::describe(Members<GameLogData>& members) {
    static constexpr std::pair<std::string_view, int GameLogData::*> NUMBERS[] = {
        {"d", &GameLogData::d},     {"s", &GameLogData::s},   {"m", &GameLogData::m},     {"uB", &GameLogData::uB},
        {"aUB", &GameLogData::aUB}, {"cB", &GameLogData::cB}, {"aCB", &GameLogData::aCB}, {"nP", &GameLogData::nP},
        {"mM", &GameLogData::mM},   {"aM", &GameLogData::aM}, {"cBo", &GameLogData::cBo}, {"cS", &GameLogData::cS},
        {"bB", &GameLogData::bB},   {"sB", &GameLogData::sB}, {"pB", &GameLogData::pB},   {"l", &GameLogData::l},
        {"f", &GameLogData::f},
    };
    for (const auto& [key, number] : NUMBERS) {
        members.field(key, number);
    }
    members.field("lT", &GameLogData::lT);
    members.field("r", &GameLogData::r);
    members.accessor("tL", &GameLogData::tL, &GameLogData::setTL);
}

// Overwrites this log from a fresh one instead of replacing it, so holders of a reference still
// see the live log. Starting values stay in the header alone, such as l = 1.
void GameLogData::reset() {
    fromObject(copyObject(make<GameLogData>()));
}

const Ref<UnclosedTasksData>& GameLogData::tL() const {
    // Filled on first reading, even through a const log, which is why _tL is mutable. setTL may
    // store none; the next reading then makes a zeroed record.
    if (!_tL) {
        _tL = make<UnclosedTasksData>();
    }
    return _tL;
}

std::string GameLogData::toString() const {
    return Json::write(copyObject(this));
}

std::optional<std::string> GameLogParser::stringFromLog(const GameLogData* log) {
    return log ? std::optional(log->toString()) : std::nullopt;
}

Ref<GameLogData> GameLogParser::logFromString(std::string_view text) {
    return text.empty() ? nullptr : make<GameLogData>(Json::parse(text));
}

} // namespace skyrowan
