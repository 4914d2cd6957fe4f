#pragma once

#include "engine/core/EventDispatcher.h"
#include "engine/core/Scope.h"
#include "game/board/Conveyors.h"
#include "game/field/match/MainTimeline.h"

#include <map>
#include <string>

namespace skyrowan {

class FieldMobile;
class TransporterFactory;
class TransporterLine;

/// Shows the conveyors of a field and answers their step of the queue: the board's conveyors (`Conveyors`) read
/// their lines from the map, say when and where they move and carry the move out, and this moves the grid of balls and
/// the chips' views as it is told.
class TransporterController : public Object, private Conveyors::Hands {
public:
    /// Takes the step over from the queue's default listener.
    void construct(EventDispatcher& actionTarget);

    void addPart(GridPoint cell, std::string_view symbol);
    bool canMove() const { return !_conveyors.empty(); }
    bool bMove() const { return _conveyors.moving(); }
    void initCellsView(FieldMobile* field, const Value& level);
    void update(FieldMobile* field);
    void moveBalls();
    /// Forgets the lines of the last level.
    void clear();
    /// Also gives the step back.
    void destroy();

private:
    void sound() override;
    std::vector<std::shared_ptr<Conveyors::Carried>> carry(const std::vector<Conveyors::Step>& steps) override;
    void answer() override;

    Conveyors _conveyors;
    /// The view of each line, by its id.
    std::map<std::string, Ref<TransporterLine>, std::less<>> _lines;
    Ref<TransporterFactory> _factory;
    Weak<FieldMobile> _field;
    EventDispatcher* _target = nullptr;
    Scope _scope;
    /// The move's answer, which the field's teardown cancels with the controller, so that none reaches the next level.
    MainTimeline _mainClock;
};

} // namespace skyrowan
