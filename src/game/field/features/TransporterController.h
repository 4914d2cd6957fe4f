#pragma once

#include "engine/core/EventDispatcher.h"
#include "engine/core/Scope.h"
#include "game/records/levelfiles/Grid.h"

#include <map>
#include <string>

namespace skyrowan {

class FieldMobile;
class TransporterFactory;
class TransporterLine;

/// Runs the conveyors of a field: reads their lines from the map, and moves them in its step of the queue once every
/// "tI" passes.
class TransporterController : public Object {
public:
    static constexpr auto PREF = "j";
    static constexpr auto SEPARATOR = "_";
    static constexpr auto MOVE_COUNT_ID = "tI";
    static constexpr int START_MOVE_COUNT = 0;
    /// After a move has begun; the step is answered then.
    static constexpr double REPLY_DELAY = 0.7;

    /// Takes the step over from the queue's default listener.
    void construct(EventDispatcher& actionTarget);

    /// The conveyor symbol among a cell's symbols, or "".
    static std::string getTransPartID(const std::vector<std::string>& symbols);
    /// The line's id ("j1") and the cell's index on it, from a symbol such as "j1_2".
    static std::pair<std::string, int> readPart(std::string_view symbol);

    void addPart(GridPoint cell, std::string_view symbol);
    bool canMove() const { return !_lines.empty(); }
    bool bMove() const { return _isMoving; }
    void initCellsView(FieldMobile* field, const Value& level);
    void update(FieldMobile* field);
    void moveBalls();
    /// Forgets the lines of the last level.
    void clear();
    /// Also gives the step back.
    void destroy();

private:
    void onMoved();

    std::map<std::string, Ref<TransporterLine>> _lines;
    Ref<TransporterFactory> _factory;
    Weak<FieldMobile> _field;
    EventDispatcher* _target = nullptr;
    int _runCounter = START_MOVE_COUNT;
    int _moveInterval = 0;
    bool _isMoving = false;
    Scope _scope;
    Scope _pending;
};

} // namespace skyrowan
