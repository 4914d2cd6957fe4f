#include "game/field/match/turn/FieldShuffleHelperMobile.h"

#include "engine/time/Chance.h"
#include "foundation/config/Config.h"
#include "game/animation/bones/AnimationCreateHelper.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/field/match/CreateManager.h"
#include "game/field/match/FieldMatchChecker.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/CellMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/session/GVars.h"
#include "game/session/GameEvents.h"
#include "game/shell/DisplayManager.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace skyrowan {

namespace {

/// On a field of few balls nearly every pass misses them all, so passes and searches are bounded apart.
constexpr int MOST_PASSES = 100'000;
constexpr int MOST_SEARCHES = 2'000;
constexpr double HUDDLE_RADIUS = 50;

bool isOpen(const CellMobile* cell) {
    return cell && !cell->isBlocked() && !cell->isSwapBlocked();
}

bool staysPut(const BallMobile* ball) {
    return ball->type() == ChipTypes::LICORICE || ChipTypes::isBallNotBlowedByType(ball->type());
}

GridPoint randomCell(int size) {
    const int x = toInt32(Chance::random() * size);
    return {x, toInt32(Chance::random() * size)};
}

Point centerOfCells(const FieldMobile& field) {
    return {field.layerCells->width() / 2, field.layerCells->height() / 2};
}

void announce() {
    GVars::eventDispatcherMobile().dispatch(GameEvents::FIELD_SHUFFLED);
}

} // namespace

void FieldShuffleHelperConfig::describe(Members<FieldShuffleHelperConfig>& members) {
    members.field("animationName", &FieldShuffleHelperConfig::animationName);
    members.field("animationScale", &FieldShuffleHelperConfig::animationScale);
    members.field("animationShowDuration", &FieldShuffleHelperConfig::animationShowDuration);
    members.field("ballUpAlpha", &FieldShuffleHelperConfig::ballUpAlpha);
    members.field("putBallUpDuration", &FieldShuffleHelperConfig::putBallUpDuration);
    members.field("dropBallDownDuration", &FieldShuffleHelperConfig::dropBallDownDuration);
    members.field("dropBallDownDelay", &FieldShuffleHelperConfig::dropBallDownDelay);
}

void FieldShuffleHelperMobile::construct() {
    _config = make<FieldShuffleHelperConfig>(Config::getDisplayConfig("FieldShuffleHelperMobile"));
}

void FieldShuffleHelperMobile::initialization() {
    _field = GVars::field();
    disposeAnimation();
    if (!_config->atlasName().empty() && !_config->skeletonName.empty()) {
        _animation = AnimationCreateHelper::createAnimation(_config);
        _animation->setCurrentAnimationName(_config->animationName);
        _animation->init();
    }
}

void FieldShuffleHelperMobile::destroy() {
    _config.reset();
    _field.reset();
    disposeAnimation();
}

bool FieldShuffleHelperMobile::shuffle(bool force) {
    _replacedCount = 0;
    const auto needed = _config && _field ? getNeededColors() : std::nullopt;
    if (!needed) {
        return false;
    }
    _needed = *needed;
    GVars::setState(GameStates::BUSY);
    if ((force || checkToMinCellsForMatch() || findSpecialCombination()) && tryToShuffle()) {
        putBallsUp();
        return true;
    }
    GVars::setState(GameStates::IDLE);
    announce();
    return false;
}

// Whether it can help

std::optional<FieldShuffleHelperMobile::Recoloring> FieldShuffleHelperMobile::getNeededColors() const {
    struct Count {
        int balls = 0;
        bool makesLines = false;
    };
    std::map<int, Count> counts;
    for (const GridPoint cell : _field->balls.points()) {
        const BallMobile* ball = _field->balls[cell];
        if (ball && !staysPut(ball) && (isOpen(_field->cells[cell]) || ball->blocked())) {
            ++counts[ball->colorId()].balls;
            counts[ball->colorId()].makesLines |= ChipTypes::isBallColoringAndCombinatingByType(ball->type());
        }
    }
    int total = 0;
    Recoloring best{.count = MIN_MATCH_AMOUNT};
    for (const auto& [color, count] : counts) {
        if (count.makesLines) {
            total += count.balls;
            const int missing = std::max(MIN_MATCH_AMOUNT - count.balls, 0);
            best = missing < best.count ? Recoloring{color, missing} : best;
        }
    }
    return total < MIN_MATCH_AMOUNT ? std::nullopt : std::optional(best);
}

bool FieldShuffleHelperMobile::checkToMinCellsForMatch() const {
    const auto isUsable = [this](GridPoint cell) {
        const BallMobile* ball = _field->balls[cell];
        return ball && ChipTypes::isBallColoringByType(ball->type()) && isOpen(_field->cells[cell]);
    };
    // A straight run of three with a cell beside it, or one of five.
    const auto hasRoom = [&](GridPoint start, GridPoint step) {
        const GridPoint across{step.y, step.x};
        int length = 0;
        bool hasSide = false;
        for (GridPoint cell = start; isUsable(cell); cell = cell + step) {
            ++length;
            hasSide = hasSide || isUsable(cell + across) || isUsable(cell - across);
        }
        return length >= (hasSide ? MIN_MATCH_AMOUNT : MIN_MATCH_AMOUNT + 2);
    };
    return std::ranges::any_of(_field->balls.points(), [&](GridPoint cell) {
        return hasRoom(cell, {0, 1}) || hasRoom(cell, {1, 0});
    });
}

bool FieldShuffleHelperMobile::findSpecialCombination() const {
    int halves = 0;
    for (const GridPoint cell : movableCells()) {
        const std::string& type = _field->balls[cell]->type();
        if (ChipTypes::isBallSpecialAndCombinatingByType(type)) {
            halves += type == ChipTypes::BOMB ? 2 : 1;
        }
    }
    return halves >= 2;
}

bool FieldShuffleHelperMobile::isMovable(GridPoint cell) const {
    const BallMobile* ball = _field->balls[cell];
    return ball && !staysPut(ball) && isOpen(_field->cells[cell]);
}

std::vector<GridPoint> FieldShuffleHelperMobile::movableCells() const {
    auto cells = _field->balls.points();
    std::erase_if(cells, [this](GridPoint cell) { return !isMovable(cell); });
    return cells;
}

// Rearranging the grid

bool FieldShuffleHelperMobile::tryToShuffle() {
    const std::vector<GridPoint> cells = movableCells();
    const auto canBeRecolored = [this](GridPoint cell) { return _field->balls[cell]->colorId() != _needed.color; };
    if (cells.empty() || std::ranges::count_if(cells, canBeRecolored) < _needed.count) {
        return false;
    }
    const auto before = _field->balls;
    for (int pass = 0, searches = 0; pass < MOST_PASSES && searches < MOST_SEARCHES; ++pass) {
        ++_replacedCount;
        if (exchangeAtRandom(cells.size()) || pass == 0) {
            ++searches;
            if (_field->checkPossibleMoves() || _needed.count > 0) {
                return true;
            }
        }
    }
    for (const GridPoint cell : cells) {
        place(before[cell], cell);
    }
    return false;
}

bool FieldShuffleHelperMobile::exchangeAtRandom(std::size_t attempts) {
    bool hasChanged = false;
    for (std::size_t attempt = 0; attempt < attempts; ++attempt) {
        const GridPoint first = randomCell(_field->balls.size());
        const GridPoint second = randomCell(_field->balls.size());
        if (first != second && isMovable(first) && isMovable(second)) {
            BallMobile* ball = _field->balls[first];
            place(_field->balls[second], first);
            place(ball, second);
            hasChanged = true;
        }
    }
    return hasChanged;
}

void FieldShuffleHelperMobile::place(BallMobile* ball, GridPoint cell) {
    _field->balls.set(cell, ball);
    ball->setPosition(cell);
}

// Showing it

void FieldShuffleHelperMobile::putBallsUp() {
    for (const GridPoint cell : movableCells()) {
        putBallUp(_field->balls[cell]);
    }
    Clock& clock = _field->animationClock();
    const double dropStart = _config->putBallUpDuration + _config->dropBallDownDelay;
    clock.delayCall(callback([] { GVars::setState(GameStates::IDLE); }), dropStart);
    clock.delayCall(callback([] {
                        announce();
                        FieldMatchChecker::checkThreeInLineMobile(false);
                    }),
                    dropStart + _config->dropBallDownDuration);
    clock.delayCall(callback(this, &FieldShuffleHelperMobile::showAnimation),
                    _config->putBallUpDuration - _config->animationShowDuration);
    clock.delayCall(callback(this, &FieldShuffleHelperMobile::hideAnimation),
                    dropStart + _config->animationShowDuration);
}

void FieldShuffleHelperMobile::putBallUp(BallMobile* ball) {
    const bool wasTouchable = ball->touchable();
    ball->setTouchable(false);
    const Point center = centerOfCells(*_field);
    const double x = center.x + ShowChance::between(-HUDDLE_RADIUS, HUDDLE_RADIUS);
    const double y = center.y + ShowChance::between(-HUDDLE_RADIUS, HUDDLE_RADIUS);
    _field->animationClock()
        .tween(ball, _config->putBallUpDuration, Transitions::EASE_OUT)
        .moveTo(x, y)
        .fadeTo(_config->ballUpAlpha)
        .setOnComplete(callback(this, [this, risen = Ref(ball), wasTouchable] { dropBallDown(risen, wasTouchable); }));
}

void FieldShuffleHelperMobile::dropBallDown(BallMobile* ball, bool wasTouchable) {
    if (_needed.count > 0 && ball->colorId() != _needed.color) {
        --_needed.count;
        ball = CreateManager::replaceBall(as<BallMobile>(ChipTypes::getChipByType(ball->type(), _needed.color)), ball,
                                          {}, true);
        wasTouchable = wasTouchable || ball->touchable();
        ball->setTouchable(false);
    }
    const Point corner = FieldMobile::config()->cornerOf(ball->position());
    _field->animationClock()
        .tween(ball, _config->dropBallDownDuration, Transitions::EASE_OUT)
        .setDelay(_config->dropBallDownDelay)
        .moveTo(std::trunc(corner.x), std::trunc(corner.y))
        .fadeTo(1)
        .setOnComplete(callback(ball, [ball, wasTouchable] { ball->setTouchable(wasTouchable); }));
}

void FieldShuffleHelperMobile::showAnimation() {
    DisplayObject* view = _animation && _animation->isReady() ? _animation->view() : nullptr;
    if (!view) {
        return;
    }
    _animation->setToSetupPose();
    view->setAlpha(0);
    _animation->playOnce(_config->animationName);
    view->setScale(_config->animationScale * DisplayManager::textScale());
    const Point center = centerOfCells(*_field);
    view->moveTo(center.x, center.y);
    _field->layerForeground->addChild(view);
    _field->animationClock().tween(view, _config->animationShowDuration).fadeTo(1);
}

void FieldShuffleHelperMobile::hideAnimation() {
    if (!_animation) {
        return;
    }
    if (!_config->animationName.empty()) {
        _animation->gotoAndStop(_config->animationName);
    }
    _animation->view()->removeFromParent();
}

void FieldShuffleHelperMobile::disposeAnimation() {
    if (const auto animation = std::exchange(_animation, nullptr)) {
        animation->view()->removeFromParent();
        animation->dispose();
    }
}

} // namespace skyrowan
