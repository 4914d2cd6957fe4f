#include "game/field/match/CreateManager.h"

#include "game/board/Blows.h"
#include "game/board/ChipGrid.h"
#include "game/board/Lines.h"
#include "game/board/ScoresManager.h"
#include "game/board/SpawnTakers.h"
#include "game/field/blockers/BlockerMobile.h"
#include "game/field/blockers/GlassMobile.h"
#include "game/field/blockers/StaticBorder.h"
#include "game/field/effects/GameChipBlowManager.h"
#include "game/field/features/TeleportMobile.h"
#include "game/field/match/CreateManagerInfo.h"
#include "game/field/match/GameChipTemplates.h"
#include "game/field/match/colors/AutomatchChecker.h"
#include "game/field/match/colors/ColorsGenerator.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/CellMobile.h"
#include "game/field/model/ChipBuilder.h"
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

/// A boxed copy of the chip's record, or none.
Value recordOf(const BallMobile* ball) {
    return ball ? ball->record().toValue() : Value();
}

/// The best shape first.
constexpr struct {
    GameChipTemplates::Shape (*find)(const Grid<int>&, GridPoint, int);
    ChipKind earns;
} SHAPES[] = {
    {GameChipTemplates::getCreation5xTemplatePoints, ChipKind::ColorBomb},
    {GameChipTemplates::getCreationTTemplatePoints, ChipKind::Diagonal},
    {GameChipTemplates::getCreationLTemplatePoints, ChipKind::Wrapped},
    {GameChipTemplates::getCreation4xHTemplatePoints, ChipKind::StripedVertical},
    {GameChipTemplates::getCreation4xVTemplatePoints, ChipKind::StripedHorizontal},
};

struct FoundShape {
    CombinationObject combination;
    ChipKind earns;
};

/// What the making of special chips keeps for the game: the field's operations and the automatch check, both made anew
/// as each level's field is built and kept until the next.
struct Making {
    CreateManagerInfo field;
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

/// The records of the lines' balls, line by line.
std::vector<std::vector<const Chip*>> recordsOf(const std::vector<CreateManager::Balls>& runs) {
    std::vector<std::vector<const Chip*>> records;
    for (const auto& run : runs) {
        auto& line = records.emplace_back();
        for (const BallMobile* ball : run) {
            line.push_back(&ball->record());
        }
    }
    return records;
}

/// The balls on the cells that the lines take (`Lines::taken`), in that order.
CreateManager::Balls takenBalls(const Grid<int>& colours) {
    CreateManager::Balls taken;
    for (const GridPoint cell : Lines::taken(colours, chipsOf(*making().field.balls()))) {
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
    if (cell->teleportIn() && cell->isWhole()) {
        cell = cellAt(cell->teleportIn()->other);
    }
    return cell->isFree() && !cell->isClaimed() && cell->tempChip() == 0 ? cell : nullptr;
}

using ShapeFinder = GameChipTemplates::Shape (*)(const Grid<int>&, GridPoint, int);

/// The shape around one anchor, with the anchor's own cell last.
std::optional<CombinationObject> checkTemplateByBall(BallMobile* anchor, const Grid<int>& unused, ShapeFinder find) {
    if (unused[anchor->position()] == 0) {
        return std::nullopt;
    }
    auto cells = find(unused, anchor->position(), anchor->colorId());
    if (!cells) {
        return std::nullopt;
    }
    cells->push_back(anchor->position());
    return CombinationObject{anchor, std::move(*cells)};
}

/// The first anchor of the runs, run after run, around which the shape fits.
std::optional<CombinationObject> checkTemplateByBalls(const Runs& runs, const Grid<int>& unused, ShapeFinder find) {
    for (const auto& run : runs) {
        for (BallMobile* anchor : run) {
            if (auto shape = checkTemplateByBall(anchor, unused, find)) {
                return shape;
            }
        }
    }
    return std::nullopt;
}

std::optional<FoundShape> findShape(const Runs& runs, const Grid<int>& unused) {
    for (const auto& [find, earns] : SHAPES) {
        if (auto shape = checkTemplateByBalls(runs, unused, find)) {
            return FoundShape{std::move(*shape), earns};
        }
    }
    return std::nullopt;
}

/// Colour generators take one charge for each head, so the whole shape gets the anchor's.
void setHeadCombinationID(const CombinationObject& shape) {
    const GridPoint anchor = shape.targetBall->position();
    for (const GridPoint cell : shape.combinationPoint) {
        if (BallMobile* ball = ballAt(cell)) {
            ball->setHeadCombinationID(fmt::format("{}_{}", anchor.x, anchor.y));
        }
    }
}

/// Later shapes cannot use the cells of this one.
void clearBusyPoint(const CombinationObject& shape, Grid<int>& unused) {
    for (const GridPoint cell : shape.combinationPoint) {
        unused.set(cell, 0);
    }
}

/// The special chip appears where the player put a chip, if that is part of the shape.
BallMobile* correctCombinationObject(const CombinationObject& shape, BallMobile* selected1, BallMobile* selected2) {
    if (shape.targetBall == selected1 || shape.targetBall == selected2) {
        return shape.targetBall;
    }
    for (BallMobile* selected : {selected1, selected2}) {
        if (selected && std::ranges::count(shape.combinationPoint, selected->position()) > 0) {
            return selected;
        }
    }
    return shape.targetBall;
}

void takeTargetAway(BallMobile* target, ChipKind successor) {
    const std::string type = target->type();
    if (type == ChipTypes::LINE_DESTROYER_HORIZONTAL || type == ChipTypes::LINE_DESTROYER_VERTICAL) {
        return;
    }
    if (successor == ChipKind::StripedVertical || successor == ChipKind::StripedHorizontal) {
        making().field.taskBallBlow()(target, true, nullptr);
        ScoresManager::addScores(ChipTypes::COMB_4X_VERTICAL);
    } else if (successor == ChipKind::ColorBomb && ChipTypes::isBallColoringAndCombinatingByType(type)) {
        making().field.taskBallBlow()(target, true, nullptr);
        ScoresManager::addScores(ChipTypes::SIMPLE, true);
    } else if (type != ChipTypes::SIMPLE && target->isTaskAvailable()) {
        making().field.taskBallBlow()(target, false, nullptr);
    } else {
        target->remove();
    }
}

/// Answers the new chip, which has gone again if its cell could not take it.
BallMobile* createSpecialBall(const CombinationObject& shape, ChipKind kind) {
    const int color = kind == ChipKind::ColorBomb ? 0 : shape.targetBall->colorId();
    BallMobile* special = as<BallMobile>(ChipBuilder::build(kind, color));
    making().field.setChipToSpecialBallAnim()(shape);
    takeTargetAway(shape.targetBall, kind);
    if (CreateManager::replaceBall(special, shape.targetBall) != special) {
        special->destroy();
    }
    return special;
}

} // namespace

void CreateManager::initialization(const CreateManagerInfo& info) {
    Making& game = making();
    game.field = info;
    GameConfig::BALLS_COUNT = info.ballsCount();
    game.automatch = make<AutomatchChecker>();
    game.automatch->initialize();
    game.automatch->setSettings(info.settings);
}

void CreateManager::addElementByMapId(const std::string& symbol, int colorId, CellMobile* cell) {
    const FieldObject objects = FieldObjectFactory::getChipByMapSymbol(symbol, colorId, cell);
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
            if (CellMobile* target = getFreeCell(spawnPoint)) {
                createBall(spawnPoint, target);
            }
        }
    }
}

bool CreateManager::isCheckCreate() {
    return std::ranges::any_of(*making().field.creationCells(), getFreeCell) ||
           std::ranges::any_of(*making().field.creationCellsCustom(), getFreeCell);
}

void CreateManager::createBall(CreationCellMobile* creationCell, CellMobile* targetCell) {
    const auto chip = make<GameChip>();
    chip->setType(ChipTypes::SIMPLE);
    chip->setColorId(ColorsGenerator::getColorsByProbability());
    chip->moveTo(creationCell->x(), creationCell->y());
    chip->setPosition(targetCell->position());
    creationCell->setLastChipCreated(chip);

    const Value data = Value::map({{"chip", chip}, {"cell", creationCell}});
    making().field.eventDispatcherMobile()->dispatch(GameEvents::BALL_CREATED_1, data);
    if (GameChip* placeholder = creationCell->lastChipCreated()) {
        SpawnTakers::ofGame().offer(placeholder->record(), creationCell->cellType());
    }

    GameChip* spawned = creationCell->lastChipCreated();
    spawned->setJustCreated(true);
    targetCell->setTempChip(spawned->objectId());
    making().field.addBall()(targetCell->position(), spawned);
}

int CreateManager::fixOrCreateAutomatch(GridPoint position, const Grid<int>& ballColors,
                                        std::optional<GridPoint> entry) {
    return making().automatch->tryFixAutomatch(position, ballColors, entry);
}

void CreateManager::fieldCameToRest() {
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
    if (!fromSwapBalls && making().automatch) {
        making().automatch->noteAutomaticLines(runs);
    }
    Grid<int> unused = Lines::colours(recordsOf(runs), making().field.balls()->size());
    const Balls matched = takenBalls(unused);
    if (!ballsWillBeBlocked(matched)) {
        findAndCreateSpecialBall(runs, unused, selectedBall1, selectedBall2, fromSwapBalls);
    }
    for (BallMobile* ball : matched) {
        StruckView struck(*ball);
        Blows::strikeChip(ball->record(), struck);
    }
}

void CreateManager::findAndCreateSpecialBall(const std::vector<Balls>& runs, Grid<int>& shapes,
                                             BallMobile* selectedBall1, BallMobile* selectedBall2, bool fromSwapBalls) {
    while (auto shape = findShape(runs, shapes)) {
        setHeadCombinationID(shape->combination);
        clearBusyPoint(shape->combination, shapes);
        shape->combination.targetBall = correctCombinationObject(shape->combination, selectedBall1, selectedBall2);
        BallMobile* special = createSpecialBall(shape->combination, shape->earns);
        context().bus().dispatch(Lines::SPECIAL_MADE, Value::map({{"chip", recordOf(special)},
                                                                  {"fromSwap", fromSwapBalls},
                                                                  {"ball1", recordOf(selectedBall1)},
                                                                  {"ball2", recordOf(selectedBall2)}}));
    }
}

bool CreateManager::ballWillBeBlocked(const BallMobile* ball) {
    const BlockerMobile* blocker = ball ? blockerAt(ball->position()) : nullptr;
    return !ball || (blocker && blocker->charges() > 1);
}

bool CreateManager::ballsWillBeBlocked(const Balls& balls) {
    return balls.empty() || std::ranges::any_of(balls, ballWillBeBlocked);
}

// Replacing

Ref<BallMobile> CreateManager::replaceBall(BallMobile* newBall, BallMobile* oldBall, std::string_view calledFrom,
                                           bool forceDestroyOldBall, bool needBlow) {
    const GridPoint position = oldBall->position();
    if (oldBall->isMoved() || ballAt(position) != oldBall) {
        return oldBall;
    }
    if (needBlow || (!forceDestroyOldBall && ChipTypes::isBallSpecialByType(oldBall->type()))) {
        oldBall->blow();
        GameChipBlowManager::forceBlow(oldBall);
    }
    standingAt(cellAt(position), newBall);
    newBall->setJustCreated(oldBall->justCreated());
    newBall->setAllowedSwitches(oldBall->allowedSwitches());
    making().field.balls()->set(position, newBall);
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
    making().field.blockers()->set(oldBlocker->position(), standingAt(oldBlocker, newBlocker));
    oldBlocker->destroy();
    making().field.addBlocker()(newBlocker);
    return newBlocker;
}

Ref<BallMobile> CreateManager::replaceBlockerOnBall(BallMobile* newBall, BlockerMobile* oldBlocker) {
    if (blockerAt(oldBlocker->position()) != oldBlocker) {
        return nullptr;
    }
    standingAt(oldBlocker, newBall);
    oldBlocker->destroy();
    making().field.addBall()(newBall->position(), newBall);
    return newBall;
}

} // namespace skyrowan
