#include "playtest/replay/ReplayRecorder.h"

#include "game/field/blockers/BlockerMobile.h"
#include "game/field/blockers/GlassMobile.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/field/model/ScoresManager.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/session/GVars.h"
#include "game/session/GameEvents.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace skyrowan {
namespace {

/// "j1_0" and "j1_7" are one conveyor, "K" and "K3" one gift box: the kind is what comes before the numbers.
std::string kindOfSymbol(std::string symbol) {
    while (!symbol.empty() && (std::isdigit(static_cast<unsigned char>(symbol.back())) || symbol.back() == '_')) {
        symbol.pop_back();
    }
    return symbol;
}

/// A chip's type without the class that it is a type of.
std::string_view shortType(std::string_view type) {
    const auto colons = type.rfind("::");
    return colons == std::string_view::npos ? type : type.substr(colons + 2);
}

} // namespace

ReplayRecorder::ReplayRecorder(Driver& game, Replay::Start start, const Value& level) : _game(game) {
    _replay.start = std::move(start);
    noteLevel(level);
    for (const auto& booster : BoosterMobile::boostersList()) {
        _boostersAtStart[booster->id()] = booster->count();
    }
    _listening.listen(GVars::eventDispatcherMobile(), GameEvents::HELPER_ACTION,
                      callback([this](const Value& helper) { _touched.insert("helper " + helper["id"].toString()); }));
    _game.watchInputs([this](const DriverInput& input) { onInput(input); });
}

ReplayRecorder::~ReplayRecorder() {
    _game.watchInputs({});
}

void ReplayRecorder::noteLevel(const Value& level) {
    _touched.merge(kindsOf(level));
}

std::set<std::string> ReplayRecorder::kindsOf(const Value& level) {
    std::set<std::string> kinds;
    const int goals = level["T"].toInt();
    for (int bit = 1; bit <= goals; bit <<= 1) {
        if ((goals & bit) != 0) {
            kinds.insert(fmt::format("goal {}", bit));
        }
    }
    // Rows by bars, cells by semicolons, a cell's symbols by commas.
    std::istringstream symbols(level["M"].toString());
    for (std::string symbol; std::getline(symbols, symbol, ';');) {
        for (std::istringstream parts(symbol); std::getline(parts, symbol, ',');) {
            for (std::istringstream rows(symbol); std::getline(rows, symbol, '|');) {
                kinds.insert("symbol " + kindOfSymbol(symbol));
            }
        }
    }
    if (level.has("h")) {
        kinds.insert("level helper");
    }
    return kinds;
}

void ReplayRecorder::onInput(const DriverInput& input) {
    _replay.inputs.push_back({.step = _game.steps(), .input = input, .mark = _marks.mark()});
    if (input.kind == DriverInput::Kind::Press) {
        _pressedAt = input.point;
        noteField();
    } else if (input.kind == DriverInput::Kind::Move) {
        notePairing(_pressedAt, input.point);
    }
}

void ReplayRecorder::noteField() {
    const FieldMobile* field = GVars::field().get();
    if (!field) {
        return;
    }
    for (const GridPoint place : field->balls.points()) {
        if (const BallMobile* ball = field->balls[place].get()) {
            _touched.insert(fmt::format("chip {}", shortType(ball->type())));
        }
        if (const BlockerMobile* blocker = field->blockers[place].get()) {
            _touched.insert(fmt::format("obstacle {}", shortType(blocker->type())));
        }
        if (const GameChip* marker = field->markers[place].get()) {
            _touched.insert(fmt::format("obstacle {}", shortType(marker->type())));
        }
        if (const GlassMobile* glass = field->glasses[place].get()) {
            _touched.insert(fmt::format("obstacle {}", shortType(glass->type())));
        }
    }
}

void ReplayRecorder::notePairing(Point from, Point to) {
    // A jigsaw has no field of chips to pair.
    const FieldMobile* field = GVars::field().get();
    if (!field) {
        return;
    }
    const auto first = cellAt(from);
    const auto second = cellAt(to);
    if (!first || !second || first == second) {
        return;
    }
    const BallMobile* one = field->balls[*first].get();
    const BallMobile* other = field->balls[*second].get();
    if (!one || !other) {
        return;
    }
    const bool isOneSpecial = ChipTypes::isBallSpecialAndCombinatingByType(one->type());
    const bool isOtherSpecial = ChipTypes::isBallSpecialAndCombinatingByType(other->type());
    if (!isOneSpecial && !isOtherSpecial) {
        return;
    }
    if (isOneSpecial && isOtherSpecial) {
        std::string first(shortType(one->type()));
        std::string second(shortType(other->type()));
        if (second < first) {
            std::swap(first, second);
        }
        _touched.insert(fmt::format("pairing {}+{}", first, second));
    } else if (one->type() == ChipTypes::BOMB || other->type() == ChipTypes::BOMB) {
        _touched.insert("pairing BOMB+colour");
    }
}

std::optional<GridPoint> ReplayRecorder::cellAt(Point point) {
    const FieldMobile* field = GVars::field().get();
    for (const GridPoint place : field->balls.points()) {
        const auto bounds = field->getCellBounds(place.x, place.y);
        if (bounds && bounds->contains(point)) {
            return place;
        }
    }
    return std::nullopt;
}

Replay ReplayRecorder::finish(const std::string& outcome) {
    for (const auto& booster : BoosterMobile::boostersList()) {
        if (booster->count() < _boostersAtStart[booster->id()]) {
            _touched.insert(fmt::format("booster {}", booster->id()));
        }
    }
    _touched.insert("outcome " + outcome);
    _replay.end = {.step = _game.steps(), .outcome = outcome, .score = ScoresManager::current()};
    _marks.mark();
    _replay.end.hash = _marks.hash();
    return _replay;
}

ValueList ReplayRecorder::touched() const {
    ValueList touched;
    for (const std::string& each : _touched) {
        touched.push_back(each);
    }
    return touched;
}

} // namespace skyrowan
