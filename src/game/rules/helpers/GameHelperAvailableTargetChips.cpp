#include "game/rules/helpers/GameHelperAvailableTargetChips.h"

#include "engine/time/Chance.h"
#include "game/board/Blasts.h"
#include "game/field/blockers/BlockerMobile.h"
#include "game/field/blockers/GlassMobile.h"
#include "game/field/features/SpecialRootController.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/match/colors/ColorsGenerator.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/CellMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/records/levels/LevelInfo.h"
#include "game/rules/helpers/HelperMaxTargetsCountChecker.h"
#include "game/session/Context.h"

#include <algorithm>
#include <map>

namespace skyrowan {
namespace {

constexpr std::string_view BALL_KINDS[] = {"tt", "tl", "tg", "tcb", "tmb"};
constexpr std::string_view GLASS_KINDS[] = {"tsg", "tgl"};
constexpr std::string_view DROP_PATH_KINDS[] = {"tpd", "ig"};
constexpr std::string_view HIDDEN_KINDS[] = {"tsr", "tsrc"};
/// Enough for any field; a search that needs more has stopped finding anything new.
constexpr int MAX_DRAWS = 4096;

template <std::size_t N>
bool isIn(const std::string_view (&kinds)[N], std::string_view kind) {
    return std::find(std::begin(kinds), std::end(kinds), kind) != std::end(kinds);
}

FieldMobile* field() {
    return context().level().field.get();
}

bool isHorizontalLine(std::string_view type) {
    return type == ChipTypes::COMB_4X_HORIZONTAL || type == ChipTypes::LINE_DESTROYER_HORIZONTAL ||
           type == ChipTypes::COMB_4X_LIMITED_HORIZONTAL;
}

bool isVerticalLine(std::string_view type) {
    return type == ChipTypes::COMB_4X_VERTICAL || type == ChipTypes::LINE_DESTROYER_VERTICAL ||
           type == ChipTypes::COMB_4X_LIMITED_VERTICAL;
}

bool isDropItem(const GameChip* chip) {
    return chip && (chip->type() == ChipTypes::INGRADIENT || chip->type() == ChipTypes::PUZZLE_DROP);
}

/// Takes entries at random, each once, until one passes.
template <class T, class Passes>
Ref<T> takeRandomly(std::vector<Ref<T>> pool, const Passes& passes) {
    while (!pool.empty()) {
        const auto index = static_cast<std::size_t>(Chance::random() * static_cast<double>(pool.size()));
        Ref<T> entry = pool[index];
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
        if (passes(entry.get())) {
            return entry;
        }
    }
    return nullptr;
}

} // namespace

struct GameHelperAvailableTargetChips::Search {
    std::set<ObjectId> drawn;
    bool needBlockers = false;

    bool isDrawn(const GameChip* chip) const { return drawn.contains(chip->objectId()); }
};

GameHelperAvailableTargetChips::GameHelperAvailableTargetChips(Value targetProbability, int helperChargeColorID)
    : _targetProbability(std::move(targetProbability)), _helperChargeColorID(helperChargeColorID) {}

GameHelperAvailableTargetChips::Category GameHelperAvailableTargetChips::categoryOf(std::string_view kind,
                                                                                    bool needBlockers) {
    if (!needBlockers || isIn(BALL_KINDS, kind)) {
        return Category::Balls;
    }
    if (isIn(GLASS_KINDS, kind)) {
        return Category::Glass;
    }
    if (isIn(DROP_PATH_KINDS, kind)) {
        return Category::DropPath;
    }
    return isIn(HIDDEN_KINDS, kind) ? Category::Hidden : Category::Blockers;
}

GameHelperAvailableTargetChips::Chips
GameHelperAvailableTargetChips::getAvaliableTargetChips(const std::vector<std::string>& actionChipTypes,
                                                        bool needBlockers, bool needSimple) const {
    Chips targets;
    Search search{.needBlockers = needBlockers};
    std::set<int> takenRows;
    std::set<int> takenColumns;
    for (int draws = 0; targets.size() < actionChipTypes.size() && draws < MAX_DRAWS; ++draws) {
        const std::string& type = actionChipTypes[targets.size()];
        const Ref<GameChip> chip = draw(type, search);
        if (!chip) {
            if (!canStillDraw(type, search)) {
                break;
            }
            continue;
        }
        search.drawn.insert(chip->objectId());
        if (needSimple && chip->type() != ChipTypes::SIMPLE) {
            continue;
        }
        std::set<int>* taken = isHorizontalLine(type) ? &takenRows : isVerticalLine(type) ? &takenColumns : nullptr;
        const int line = isHorizontalLine(type) ? chip->position().y : chip->position().x;
        if (taken && !taken->insert(line).second) {
            continue;
        }
        targets.push_back(chip);
    }
    return targets;
}

std::string GameHelperAvailableTargetChips::chooseKind() const {
    return _targetProbability.isMap() ? ColorsGenerator::getProbabilityByIndex(_targetProbability) : std::string();
}

Ref<GameChip> GameHelperAvailableTargetChips::draw(const std::string& type, Search& search) const {
    const std::string kind = chooseKind();
    Ref<GameChip> chip;
    if (!kind.empty()) {
        chip = Blasts::area(type) ? drawBestCell(type, kind, search) : drawAmong(kind, search);
    }
    return chip ? chip : drawFallback(type, search);
}

Ref<GameChip> GameHelperAvailableTargetChips::drawAmong(const std::string& kind, Search& search) const {
    return takeRandomly(candidatesOf(kind, search.needBlockers),
                        [&search](const GameChip* chip) { return !search.isDrawn(chip); });
}

Ref<GameChip> GameHelperAvailableTargetChips::drawBestCell(const std::string& type, const std::string& kind,
                                                           Search& search) const {
    FieldMobile* onField = field();
    const auto offsets = Blasts::area(type);
    if (!onField || !offsets) {
        return nullptr;
    }
    HelperMaxTargetsCountChecker best;
    for (const GridPoint cell : onField->cells.points()) {
        const CellMobile* place = onField->cells[cell];
        if (!place || place->empty()) {
            continue;
        }
        std::vector<GridPoint> covered;
        for (const GridPoint offset : *offsets) {
            covered.push_back({cell.x + offset.x, cell.y + offset.y});
        }
        best.checkCurrentLessThenNew(countUnder(covered, kind, search.needBlockers), cell.x, cell.y);
    }
    if (!best.hasMaxCount()) {
        return nullptr;
    }
    while (const auto cell = best.randomMaxCountPosition()) {
        Ref<GameChip> chip = onField->balls[*cell];
        if (!chip) {
            chip = onField->blockers[*cell];
        }
        if (!chip) {
            return nullptr;
        }
        if (!search.isDrawn(chip)) {
            return chip;
        }
    }
    return nullptr;
}

Ref<GameChip> GameHelperAvailableTargetChips::drawFallback(const std::string& type, Search& search) const {
    if (type != ChipTypes::BOMB) {
        FieldMobile::Balls drawnBalls;
        for (const auto& ball : FieldMobile::getAllFreeBall()) {
            if (search.isDrawn(ball)) {
                drawnBalls.push_back(ball);
            }
        }
        return FieldMobile::getRandomFreeBallWithField(drawnBalls);
    }
    const LevelInfo* level = context().flags().currentLevel.get();
    if (!level) {
        return nullptr;
    }
    std::set<int> colours{_helperChargeColorID};
    FieldMobile::Balls pool;
    for (const auto& ball : FieldMobile::getAllFreeBall()) {
        if (search.isDrawn(ball)) {
            colours.insert(ball->colorId());
        } else if (ball->colorId() >= 0 && ball->colorId() <= level->ballsCount()) {
            pool.push_back(ball);
        }
    }
    return takeRandomly(pool, [&colours](const GameChip* ball) { return !colours.contains(ball->colorId()); });
}

bool GameHelperAvailableTargetChips::canStillDraw(const std::string& type, Search& search) const {
    if (drawFallback(type, search)) {
        return true;
    }
    for (const auto& [kind, weight] : _targetProbability.members()) {
        if (weight.toNumber() >= 1) {
            Search probe = search;
            const bool found = Blasts::area(type) ? drawBestCell(type, kind, probe) : drawAmong(kind, probe);
            if (found) {
                return true;
            }
        }
    }
    return false;
}

GameHelperAvailableTargetChips::Chips GameHelperAvailableTargetChips::candidatesOf(const std::string& kind,
                                                                                   bool needBlockers) const {
    switch (categoryOf(kind, needBlockers)) {
    case Category::Balls:
        return getBallChipsByTypeID(kind);
    case Category::Glass:
        return getGlassChipsByTypeID(kind);
    case Category::DropPath:
        return getChipsBottomDropChips();
    case Category::Hidden:
        return getSpecialRootCoveredBalls(hiddenObjectCells());
    case Category::Blockers:
        return getBlockerChipsByTypeID(kind);
    }
    return {};
}

int GameHelperAvailableTargetChips::countUnder(const std::vector<GridPoint>& cells, const std::string& kind,
                                               bool needBlockers) const {
    const FieldMobile& onField = *field();
    const Category category = categoryOf(kind, needBlockers);
    std::set<ObjectId> listed;
    if (category == Category::DropPath || category == Category::Hidden) {
        for (const auto& chip : category == Category::DropPath ? getChipsBottomDropChips()
                                                               : getSpecialRootCoveredBalls(hiddenObjectCells())) {
            listed.insert(chip->objectId());
        }
    }
    const auto isListed = [&listed](const GameChip* chip) { return chip && listed.contains(chip->objectId()); };
    const auto hasKind = [&kind](const GameChip* chip) { return chip && chip->typeId() == kind; };
    int count = 0;
    for (const GridPoint cell : cells) {
        if (!onField.cells.contains(cell)) {
            continue;
        }
        switch (category) {
        case Category::Balls:
            count += hasKind(onField.balls[cell]) ? 1 : 0;
            break;
        case Category::Glass:
            count += hasKind(onField.glasses[cell]) ? 1 : 0;
            break;
        case Category::DropPath:
            count += (isListed(onField.balls[cell]) ? 1 : 0) + (isListed(onField.blockers[cell]) ? 1 : 0);
            break;
        case Category::Hidden:
            count += isListed(onField.balls[cell]) ? 1 : 0;
            break;
        case Category::Blockers:
            count += (hasKind(onField.blockers[cell]) ? 1 : 0) + (hasKind(onField.markers[cell]) ? 1 : 0);
            break;
        }
    }
    return count;
}

std::vector<Ref<BallMobile>> GameHelperAvailableTargetChips::getTaskDicountChip(int count) const {
    std::vector<Ref<BallMobile>> samples;
    for (const auto& [key, weight] : _targetProbability.members()) {
        for (int index = 0; index < count; ++index) {
            samples.push_back(ChipTypes::getChipByConditionType(key));
        }
    }
    return samples;
}

GameHelperAvailableTargetChips::Chips
GameHelperAvailableTargetChips::getBallChipsByTypeID(std::string_view typeID) const {
    Chips chips;
    if (const FieldMobile* onField = field()) {
        for (const GridPoint cell : onField->balls.points()) {
            if (const auto& ball = onField->balls[cell]; ball && ball->typeId() == typeID) {
                chips.push_back(ball);
            }
        }
    }
    return chips;
}

GameHelperAvailableTargetChips::Chips
GameHelperAvailableTargetChips::getBlockerChipsByTypeID(std::string_view typeID) const {
    Chips chips;
    if (const FieldMobile* onField = field(); onField && onField->blockers.size() > 0) {
        for (const GridPoint cell : onField->blockers.points()) {
            if (const auto& blocker = onField->blockers[cell]; blocker && blocker->typeId() == typeID) {
                chips.push_back(blocker);
            }
        }
    }
    return chips;
}

GameHelperAvailableTargetChips::Chips
GameHelperAvailableTargetChips::getGlassChipsByTypeID(std::string_view typeID) const {
    Chips chips;
    if (const FieldMobile* onField = field()) {
        for (const GridPoint cell : onField->glasses.points()) {
            const auto& glass = onField->glasses[cell];
            if (glass && glass->typeId() == typeID && onField->balls[cell]) {
                chips.push_back(onField->balls[cell]);
            }
        }
    }
    return chips;
}

GameHelperAvailableTargetChips::Chips GameHelperAvailableTargetChips::getChipsBottomDropChips() const {
    const FieldMobile* onField = field();
    if (!onField) {
        return {};
    }
    // The lowest row that a drop item still has to pass, by column; without drop items every row counts.
    std::map<int, int> dropRows;
    for (const GridPoint cell : onField->balls.points()) {
        if (isDropItem(onField->balls[cell])) {
            dropRows[cell.x] = std::max(dropRows[cell.x], cell.y);
        }
    }
    const bool anyDrop = !dropRows.empty();
    const auto onPath = [&](GridPoint cell) {
        const auto row = dropRows.find(cell.x);
        return !anyDrop || (row != dropRows.end() && cell.y < row->second);
    };
    Chips chips;
    for (const GridPoint cell : onField->balls.points()) {
        if (const auto& ball = onField->balls[cell]; ball && !isDropItem(ball) && onPath(cell)) {
            chips.push_back(ball);
        }
        if (const auto& blocker = onField->blockers[cell];
            blocker && blocker->type() != ChipTypes::WHOLE && onPath(cell)) {
            chips.push_back(blocker);
        }
    }
    return chips;
}

GameHelperAvailableTargetChips::Chips
GameHelperAvailableTargetChips::getSpecialRootCoveredBalls(const std::vector<GridPoint>& rootList) const {
    Chips chips;
    if (const FieldMobile* onField = field()) {
        for (const GridPoint cell : rootList) {
            const auto& glass = onField->glasses[cell];
            if (glass && glass->type() == ChipTypes::SPECIAL_GLASS && onField->balls[cell]) {
                chips.push_back(onField->balls[cell]);
            }
        }
    }
    return chips;
}

std::vector<GridPoint> GameHelperAvailableTargetChips::hiddenObjectCells() const {
    FieldMobile* onField = field();
    if (!onField || !onField->specialRootcontroller()) {
        return {};
    }
    return onField->specialRootcontroller()->rootPositions();
}

} // namespace skyrowan
