/*
 * Puts things on the board: the map's objects at the set-up, new balls below the spawn points,
 * special balls from matched lines, and replacements for balls and blockers. The rules live in
 * `Lines`, `Shapes` and `SpawnTakers`; the code here turns views into records for them and carries
 * out their answers on the views. Its functions share one `Making`, filled by `initialization`,
 * whose grids and operations they use, so that call must come first.
 */
#include "game/field/match/CreateManager.h"

#include "game/board/BoardRecords.h"
#include "game/board/Lines.h"
#include "game/board/Shapes.h"
#include "game/board/SpawnTakers.h"
#include "game/field/blockers/BlockerMobile.h"
#include "game/field/blockers/GlassMobile.h"
#include "game/field/blockers/StaticBorder.h"
#include "game/field/effects/GameChipBlowManager.h"
#include "game/field/effects/GroupAnimationManager.h"
#include "game/field/features/TeleportMobile.h"
#include "game/field/match/CreateManagerInfo.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/match/colors/AutomatchChecker.h"
#include "game/field/match/colors/ColorsGenerator.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/CellMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/field/model/CreationCellMobile.h"
#include "game/field/model/FieldObjectFactory.h"
#include "game/field/model/StruckView.h"
#include "game/records/levelfiles/GameConfig.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

#include <algorithm>
#include <cctype>

namespace skyrowan {

namespace {

using Runs = std::vector<CreateManager::Balls>;

/// What the making of special chips keeps for the game: the field's operations and the automatch check, both made anew
/// as each level's field is built and kept until the next.
struct Making {
    CreateManagerInfo field;
    // Null until the first `initialization`, so `fixOrCreateAutomatch` may be called only after
    // it.
    Ref<AutomatchChecker> automatch;
};

Making& making() {
    return context().one<Making>();
}

BallMobile* ballAt(GridPoint position) {
    return (*making().field.balls())[position];
}

BlockerMobile* blockerAt(GridPoint position) {
    return (*making().field.blockers())[position];
}

CellMobile* cellAt(GridPoint position) {
    return (*making().field.cells())[position];
}

std::vector<const Chip*> recordsOf(const CreateManager::Balls& balls) {
    std::vector<const Chip*> records;
    for (const BallMobile* ball : balls) {
        records.push_back(&ball->record());
    }
    return records;
}

/// The records of the lines' balls, line by line.
std::vector<std::vector<const Chip*>> recordsOf(const Runs& runs) {
    std::vector<std::vector<const Chip*>> records;
    for (const auto& run : runs) {
        records.push_back(recordsOf(run));
    }
    return records;
}

/// The balls on the cells that the lines take (`Lines::taken`), in that order.
CreateManager::Balls takenBalls(const Grid<int>& colours) {
    CreateManager::Balls taken;
    for (const GridPoint cell : Lines::taken(colours, making().field.board()->balls())) {
        taken.emplace_back(ballAt(cell));
    }
    return taken;
}

/// Gives the chip the other's place, in the grid and on the display, and returns it.
template <class Chip, class Place>
Chip* standingAt(const Place* place, Chip* chip) {
    chip->setPosition(place->position());
    chip->moveTo(place->x(), place->y());
    return chip;
}

void addTeleport(TeleportMobile* end, const std::string& symbol, CellMobile* cell) {
    end->setType(symbol);
    // The partner's key is the first letter in the other case: an entrance gets the lower-case
    // letter and an exit the upper-case one, so "A" leads to "a". Ends that are not double get no
    // key.
    if (end->isDouble() && end->inner()) {
        end->setPairType(std::string(1, static_cast<char>(std::tolower(symbol.front()))));
    } else if (end->isDouble()) {
        end->setPairType(std::string(1, static_cast<char>(std::toupper(symbol.front()))));
    }
    end->setCell(cell);
    making().field.addTeleport()(end, symbol);
}

/// The cell that the spawn point can feed now, or null.
CellMobile* getFreeCell(const CreationCellMobile* spawnPoint) {
    CellMobile* cell = spawnPoint ? cellAt(spawnPoint->position().below()) : nullptr;
    if (!cell || cell->holdsBall() || cell->isClaimed()) {
        return nullptr;
    }
    // A ball that would land on a teleport entrance goes to the cell at the other end instead,
    // which is why the claim is tested again below.
    if (cell->teleportIn() && cell->isWhole()) {
        cell = cellAt(cell->teleportIn()->other);
    }
    // A `tempChip` other than 0 marks a cell that `createBall` has already promised to a chip.
    return cell->isFree() && !cell->isClaimed() && cell->tempChip() == 0 ? cell : nullptr;
}

/// The view of a ball that a shape gathers, which it keeps.
class GatheredBall final : public Shapes::Gathered {
public:
    explicit GatheredBall(BallMobile* ball) : _ball(ball), _struck(*ball) {}

    Blows::Struck& struck() override { return _struck; }
    void force() override { GameChipBlowManager::forceBlow(_ball); }
    void slide(GridPoint to) override { making().field.slideIntoShape()(_ball, to); }

private:
    Ref<BallMobile> _ball;
    StruckView _struck;
};

/// Carries out on the field's views what the board makes of the shapes of a match pass's lines.
class ShapeHands final : public Shapes::Hands {
public:
    ShapeHands(const Runs& runs, BallMobile* selected1, BallMobile* selected2)
        : _runs(runs), _selected{selected1, selected2} {}

    Grid<Chip*> balls() override { return making().field.board()->balls(); }
    Grid<Chip*> blockers() override { return making().field.board()->blockers(); }
    Timeline& timeline() override { return context().level().field->timeline(); }
    // Kept until `place` puts it on the board, so `make` has to come before it.
    void make(const MadeChip& chip) override { _special = ChipTypes::ballOf(chip); }
    std::shared_ptr<Shapes::Gathered> gathered(GridPoint cell) override {
        return std::make_shared<GatheredBall>(ballAt(cell));
    }
    double slideSeconds() override { return GroupAnimationManager::slideSeconds(); }
    void handOver(const Chip& target, bool collectSimple) override {
        making().field.taskBallBlow()(viewOf(target), collectSimple, nullptr);
    }
    void remove(const Chip& target) override { viewOf(target)->remove(); }
    const Chip& place(const Chip& target) override {
        // `replaceBall` returns the new ball on success and the old one when it refuses; in that
        // case the made ball is not needed on the field and is destroyed.
        if (CreateManager::replaceBall(_special, viewOf(target)) != _special) {
            _special->destroy();
        }
        return _special->record();
    }

private:
    /// The ball of the lines or of the swap that holds the record.
    BallMobile* viewOf(const Chip& chip) const {
        // Records are matched by address, not by content, and the two swapped balls are looked at
        // before the lines.
        for (BallMobile* selected : _selected) {
            if (selected && &selected->record() == &chip) {
                return selected;
            }
        }
        for (const auto& run : _runs) {
            for (BallMobile* ball : run) {
                if (&ball->record() == &chip) {
                    return ball;
                }
            }
        }
        return nullptr;
    }

    // Only a reference to the caller's lines, so the hands must not outlive the call that made
    // them.
    const Runs& _runs;
    BallMobile* _selected[2];
    Ref<BallMobile> _special;
};

} // namespace

void CreateManager::initialization(const CreateManagerInfo& info) {
    Making& game = making();
    game.field = info;
    GameConfig::BALLS_COUNT = info.ballsCount();
    // A new checker for each level carries over no lines noted in the last one.
    game.automatch = make<AutomatchChecker>();
    game.automatch->initialize();
    game.automatch->setSettings(info.settings);
}

void CreateManager::addElementByMapId(const std::string& symbol, int colorId, CellMobile* cell) {
    const FieldObject objects = FieldObjectFactory::getChipByMapSymbol(symbol, colorId, cell);
    // The tests are independent, because one symbol can stand for several objects on the same
    // cell, such as a ball and a blocker.
    if (objects.ball) {
        ColorsGenerator::setStatistic(objects.ball->colorId());
        making().field.addBall()(cell->position(), standingAt(cell, objects.ball.get()));
    }
    if (objects.blocker) {
        making().field.addBlocker()(standingAt(cell, objects.blocker.get()));
    }
    if (objects.marker) {
        making().field.addMarker()(standingAt(cell, objects.marker.get()));
    }
    if (objects.staticBorder) {
        making().field.addStaticBorder()(standingAt(cell, objects.staticBorder.get()));
    }
    if (objects.glass) {
        making().field.addGlass()(standingAt(cell, objects.glass.get()));
    }
    if (objects.customCreation) {
        making().field.addCustomCreation()(objects.customCreation);
    }
    if (objects.teleport) {
        addTeleport(objects.teleport, symbol, cell);
    }
}

// Spawning

void CreateManager::checkCreate() {
    for (const auto* spawnPoints : {making().field.creationCells(), making().field.creationCellsCustom()}) {
        for (CreationCellMobile* spawnPoint : *spawnPoints) {
            // Each point is tested just before it is fed. If two points lead to the same cell, the
            // first one's `tempChip` makes the second find it taken.
            if (CellMobile* target = getFreeCell(spawnPoint)) {
                createBall(spawnPoint, target);
            }
        }
    }
}

bool CreateManager::isCheckCreate() {
    // Applies the test of `checkCreate` without making anything, and stops at the first point that
    // can feed a cell.
    return std::ranges::any_of(*making().field.creationCells(), getFreeCell) ||
           std::ranges::any_of(*making().field.creationCellsCustom(), getFreeCell);
}

void CreateManager::createBall(CreationCellMobile* creationCell, CellMobile* targetCell) {
    const BoardRecords::ChipShare placeholder = BoardRecords::newChip();
    placeholder->setType(ChipTypes::SIMPLE);
    placeholder->colorId = ColorsGenerator::getColorsByProbability();
    placeholder->position = targetCell->position();
    // The chip is stored on the spawn point before the event goes out, so that listeners can find
    // it there.
    creationCell->setLastChipCreated(placeholder);

    const Value data = Value::map({{"chip", placeholder->toValue()}, {"cell", creationCell}});
    making().field.eventDispatcherMobile()->dispatch(GameEvents::BALL_CREATED_1, data);
    // Read again from the spawn point, not taken from `placeholder`: if a listener has stored
    // another chip there, that one is spawned.
    Chip& spawned = *creationCell->lastChipCreated();
    SpawnTakers::ofGame().offer(spawned, creationCell->cellType());
    spawned.justCreated = true;
    // Reserves the cell until the chip arrives; without it the next `checkCreate` could feed the
    // same cell again.
    targetCell->setTempChip(spawned.chipId);
    making().field.addSpawned()(targetCell->position(), creationCell->lastChipCreated());
}

int CreateManager::fixOrCreateAutomatch(GridPoint position, const Grid<int>& ballColors,
                                        std::optional<GridPoint> entry) {
    return making().automatch->tryFixAutomatch(position, ballColors, entry);
}

void CreateManager::fieldCameToRest() {
    // Can be called before any level has been set up, when there is no checker yet.
    if (making().automatch) {
        making().automatch->forgetLines();
    }
}

// Matches

void CreateManager::blowSimpleAndCreateSpecialBalls(const Runs& runs, BallMobile* selectedBall1,
                                                    BallMobile* selectedBall2, bool fromSwapBalls) {
    if (runs.empty()) {
        return;
    }
    // Only lines that formed by themselves are noted; those from a player's swap are not.
    if (!fromSwapBalls && making().automatch) {
        making().automatch->noteAutomaticLines(runs);
    }
    Grid<int> unused = Lines::colours(recordsOf(runs), making().field.balls()->size());
    // Taken before the special balls are made, since `findAndCreateSpecialBall` receives the
    // colour grid by reference and may change it.
    const Balls matched = takenBalls(unused);
    // When the matched balls will be blocked, no special ball is made, but the balls are struck
    // below all the same.
    if (!Shapes::ballsWillBeBlocked(recordsOf(matched), making().field.board()->blockers())) {
        findAndCreateSpecialBall(runs, unused, selectedBall1, selectedBall2, fromSwapBalls);
    }
    for (BallMobile* ball : matched) {
        ball->strikeOnBoard();
    }
}

void CreateManager::findAndCreateSpecialBall(const std::vector<Balls>& runs, Grid<int>& shapes,
                                             BallMobile* selectedBall1, BallMobile* selectedBall2, bool fromSwapBalls) {
    ShapeHands hands(runs, selectedBall1, selectedBall2);
    // Either selected ball may be null, as when the lines did not come from a swap; `Shapes` then
    // gets a null record for it.
    Shapes::make(recordsOf(runs), shapes, selectedBall1 ? &selectedBall1->record() : nullptr,
                 selectedBall2 ? &selectedBall2->record() : nullptr, fromSwapBalls, hands);
}

// Replacing

Ref<BallMobile> CreateManager::replaceBall(BallMobile* newBall, BallMobile* oldBall, std::string_view calledFrom,
                                           bool forceDestroyOldBall, bool needBlow) {
    const GridPoint position = oldBall->position();
    // Refuses a ball that is moving or no longer stands in the grid at its own position, so one
    // already replaced is not replaced twice. The caller can tell by getting `oldBall` back.
    if (oldBall->isMoved() || ballAt(position) != oldBall) {
        return oldBall;
    }
    // `needBlow` wins over `forceDestroyOldBall`. Without it, a special ball blows unless its
    // destruction is forced, and a simple one just disappears.
    if (needBlow || (!forceDestroyOldBall && ChipTypes::isBallSpecialByType(oldBall->type()))) {
        oldBall->strikeOnBoard();
        GameChipBlowManager::forceBlow(oldBall);
    }
    // The place comes from the cell, not from the old ball's view, so the new ball stands exactly
    // in its cell.
    standingAt(cellAt(position), newBall);
    newBall->setJustCreated(oldBall->justCreated());
    newBall->setAllowedSwitches(oldBall->allowedSwitches());
    // The grid is changed before the event and before the old ball is destroyed, so whoever looks
    // at this position from then on finds the new ball.
    making().field.balls()->set(position, newBall);
    // The text of `calledFrom` is not used; it only decides whether the replacement is announced.
    if (!calledFrom.empty()) {
        context().bus().dispatch(Chip::REPLACED, newBall->record());
    }
    oldBall->destroy();
    making().field.addBall()(position, newBall);
    return newBall;
}

Ref<BlockerMobile> CreateManager::replaceBlocker(BlockerMobile* newBlocker, BlockerMobile* oldBlocker) {
    if (blockerAt(oldBlocker->position()) != oldBlocker) {
        return oldBlocker;
    }
    // The old blocker's position and place are read here, before it is destroyed on the next line.
    making().field.blockers()->set(oldBlocker->position(), standingAt(oldBlocker, newBlocker));
    oldBlocker->destroy();
    making().field.addBlocker()(newBlocker);
    return newBlocker;
}

Ref<BallMobile> CreateManager::replaceBlockerOnBall(BallMobile* newBall, BlockerMobile* oldBlocker) {
    if (blockerAt(oldBlocker->position()) != oldBlocker) {
        // Null, unlike the other two replacements, because the old object is not a ball that could
        // be returned.
        return nullptr;
    }
    standingAt(oldBlocker, newBall);
    oldBlocker->destroy();
    // The position comes from the new ball, which took it over from the blocker before that was
    // destroyed.
    making().field.addBall()(newBall->position(), newBall);
    return newBall;
}

} // namespace skyrowan
