/*
 * Joins single dish blockers into dishes of four cells when a game starts, and passes every part's
 * hits to one main part. The main part keeps the slices, the view and the list of cells, while the
 * other three cells get components that point back to it. Marks on the parts' records tell a
 * repeated hit from a new one, and they're cleared at a new turn or when a booster is applied. The
 * Dishes rules decide what a hit takes and call back into the main part to show it.
 */
#include "game/field/blockers/BlockerDish.h"

#include "game/board/BoardRecords.h"
#include "game/field/effects/GameChipBlowAnimationManager.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/match/FieldRules.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/records/levelfiles/DishSquares.h"
#include "game/session/BoosterEvent.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/assets/ImageManagerMobile.h"
#include "game/shell/sound/Sounds.h"
#include "game/ui/views/DialogView.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {

namespace {

// Names the dialog config, the blow animation and the fly chip config alike.
constexpr auto VIEW_NAME = "BlockerDish";
constexpr auto PICTURE = "blockerDish_slice_1";
constexpr double VIEW_MARGIN = 10;
EventDispatcher& bus() {
    return context().bus();
}

} // namespace

void BlockerDish::construct() {
    BlockerMobile::construct();
    setType(ChipTypes::DISH);
    setTypeId("td");
}

void BlockerDish::addListeners() {
    BlockerMobile::addListeners();
    bus().addEventListener(BoosterEvent::BOOSTER_APPLIED, callback(this, &BlockerDish::componentBlowerChange));
    bus().addEventListener(GameEvents::NEW_TURN_READY, callback(this, &BlockerDish::componentBlowerChange));
    // Once a dish has been grouped, adding its listeners again must not bring it back into the
    // grouping.
    if (!_initialized) {
        bus().addEventListener(GameEvents::NEW_GAME_STARTED, callback(this, &BlockerDish::onGameStarted));
    }
}

void BlockerDish::removeListeners() {
    BlockerMobile::removeListeners();
    bus().removeEventListener(BoosterEvent::BOOSTER_APPLIED, callback(this, &BlockerDish::componentBlowerChange));
    bus().removeEventListener(GameEvents::NEW_TURN_READY, callback(this, &BlockerDish::componentBlowerChange));
    bus().removeEventListener(GameEvents::NEW_GAME_STARTED, callback(this, &BlockerDish::onGameStarted));
}

// The flag is needed beside the removed listener: one dish groups the whole field while the start
// event is still being sent, and any other dish that the event still reaches must do nothing.
void BlockerDish::setInitialized() {
    _initialized = true;
    bus().removeEventListener(GameEvents::NEW_GAME_STARTED, callback(this, &BlockerDish::onGameStarted));
}

void BlockerDish::onGameStarted() {
    if (!_initialized) {
        concatAndCreateDishes();
    }
}

void BlockerDish::concatAndCreateDishes() {
    FieldMobile& field = *context().level().field;
    Grid<bool> isDish(field.blockers.size());
    for (const GridPoint cell : field.blockers.points()) {
        const auto* dish = as<BlockerDish>(field.blockers[cell].get());
        // Dishes already grouped are left out, so they can't become part of a second square.
        isDish.set(cell, dish && !dish->_initialized);
    }
    for (const auto& square : DishSquares::group(isDish).squares) {
        std::vector<Ref<BlockerDish>> parts;
        for (const GridPoint cell : square) {
            parts.emplace_back(as<BlockerDish>(field.blockers[cell].get()));
        }
        // The main part is the one on the left column's upper cell, which lies at the top left on the screen.
        BlockerDish* main = parts.front();
        // A smaller x wins, then a larger y. For cells (3,4), (2,4), (3,5) and (2,5) the choice
        // moves from (3,4) to (2,4) and ends on (2,5).
        for (const auto& part : parts) {
            const GridPoint at = part->position();
            if (at.x < main->position().x || (at.x == main->position().x && at.y > main->position().y)) {
                main = part;
            }
        }
        main->initDish(parts);
    }
}

// Runs on the main part, which is itself among the given parts. Its own cell therefore lands in
// _positions too, but it gets no component.
void BlockerDish::initDish(const std::vector<Ref<BlockerDish>>& parts) {
    FieldMobile& field = *context().level().field;
    for (const auto& part : parts) {
        _positions.push_back(part->position());
    }
    setInitialized();
    initView();
    for (const auto& part : parts) {
        if (part == this) {
            continue;
        }
        const auto component = make<BlockerDishComponent>(this);
        component->moveTo(part->x(), part->y());
        component->setPosition(part->position());
        component->setScale(part->scaleX());
        _components.push_back(component);
        // The part is silenced before it leaves the field, so it no longer answers events. The
        // vector's reference keeps it alive after its grid cell has gone to the component.
        part->setInitialized();
        part->removeListeners();
        field.blockers.set(part->position(), component);
        part->removeFromParent(true);
    }
}

void BlockerDish::initView() {
    const auto view = make<DialogView>(DialogView::configOf(VIEW_NAME));
    // An empty view would lead to a division by zero below. Returning here keeps the earlier
    // sprite and leaves _view null, which the other methods check for.
    if (view->width() == 0 || view->height() == 0) {
        view->dispose();
        return;
    }
    _view = view;
    const auto& config = *FieldMobile::config();
    // Two whole cells less a margin on each side. A cell of 70.5 at scale 1 gives 2 * 70 - 20 =
    // 120.
    const double boxWidth = 2 * std::trunc(config.cellSizeX * config.ballsScale) - 2 * VIEW_MARGIN;
    const double boxHeight = 2 * std::trunc(config.cellSizeY * config.ballsScale) - 2 * VIEW_MARGIN;
    // The smaller ratio keeps the proportions and fits both ways: a view of 240 by 200 in a box of
    // 120 by 120 gets 0.5, not 0.6.
    const double scale = std::min(boxWidth / view->width(), boxHeight / view->height());
    view->setScale(view->scaleX() * scale);
    view->alignPivot();
    // One cell across and one down from the main part's origin is the point where the four cells
    // meet.
    view->moveTo(config.cellSizeX, config.cellSizeY);
    if (const auto old = sprite()) {
        old->removeFromParent(true);
    }
    setSprite(view);
    addChild(view);
    setPosSprite(Point{view->x(), view->y()});
    setOriginScale(view->scaleX());
}

Ref<Texture> BlockerDish::texture() const {
    return ImageManagerMobile::getTexture(PICTURE);
}

// The list is built anew on each call, from pointers into the parts. The order matters, as the
// index of a record is what passMark() gets: the main part is 0, the second component 2.
Dishes::Parts BlockerDish::parts() {
    Dishes::Parts parts = {&record()};
    for (const auto& component : _components) {
        parts.push_back(&component->record());
    }
    return parts;
}

void BlockerDish::componentBlowerChange() {
    Dishes::clearMarks(parts());
}

void BlockerDish::blow() {
    Dishes::hit(parts(), _dish, *this);
}

void BlockerDish::componentBlow(BlockerDishComponent* component) {
    // This must be asked before the blow, while the marks still show what was hit earlier.
    if (Dishes::isHitAgain(parts())) {
        return;
    }
    blow();
    // Taken again after the blow: if the dish was destroyed by it, _components is empty, the
    // record isn't found and no mark is passed on.
    const auto all = parts();
    if (const auto at = std::ranges::find(all, &component->record()); at != all.end()) {
        Dishes::passMark(all, at - all.begin());
    }
}

// A ball's blow takes its slice through loseSlice() directly, not through hit() with its marks. A
// null ball is ignored.
void BlockerDish::onBallBlow(BallMobile* ball) {
    if (ball && Dishes::takesSlice(_dish, _positions, ball->record(), ball->record().chipId,
                                   BoardRecords::Reader(context().level().field->board))) {
        componentBlowerChange();
        blowPart();
    }
}

void BlockerDish::blowPart() {
    Dishes::loseSlice(record(), _dish, *this);
}

// Only the picture changes here. A missing view or piece is passed over, and the count of slices
// stays with _dish.
void BlockerDish::removeSlice(int slice) {
    if (_view) {
        if (const auto piece = _view->getDisplayByName(fmt::format("background.slice_{}", slice))) {
            piece->removeFromParent(true);
        }
    }
}

void BlockerDish::animateRemove() {
    if (!context().get<FieldRules>().isConditionComplete(typeId())) {
        context().get<Sounds>().playSound("sound_destroy_dish");
        return;
    }
    GameChipBlowAnimationProperties request;
    request.animName = VIEW_NAME;
    request.chip = this;
    const Point center = centerPosition();
    // Shifts the effect by a quarter of the view, so a width of 120 moves it by 30; without a view
    // there is no shift.
    const double quarterWidth = _view ? _view->width() / 4 : 0;
    const double quarterHeight = _view ? _view->height() / 4 : 0;
    request.position = Point{center.x + quarterWidth, center.y + quarterHeight};
    request.playCallback = callback([](DisplayObject*) { context().get<Sounds>().playSound("sound_destroy_dish"); });
    GameChipBlowAnimationManager::createBlowAnimation(request);
}

void BlockerDish::handToGoals() {
    context().level().field->taskBlockerBlow(this, getFlyChipConfig(VIEW_NAME, true).get());
}

void BlockerDish::destroy() {
    if (const auto view = std::exchange(_view, nullptr)) {
        view->dispose();
    }
    keepTexture();
    if (const auto picture = sprite()) {
        picture->removeFromParent(true);
    }
    if (const auto& field = context().level().field) {
        // All the cells are passed, so the components' places are cleared together with the main
        // part's.
        field->removeBlocker(this, _positions);
    }
    removeListeners();
    // The list is emptied first, so from here on parts() holds the main record alone.
    for (const auto& component : std::exchange(_components, {})) {
        component->detach();
    }
}

void BlockerDishComponent::construct(BlockerDish* mainComponent) {
    BlockerMobile::construct();
    record().offBoard = true;
    // The reference back is weak because the main part owns its components; two strong ones would
    // keep each other alive.
    _mainComponent = mainComponent;
}

void BlockerDishComponent::blow() {
    if (const auto main = _mainComponent.get()) {
        main->componentBlow(this);
    }
}

// The mark is set with the whole dish in view. The first component of a dish has index 1. If the
// main part is gone, the list starts empty, this record is added and gets index 0, so there's a
// valid index in either case.
void BlockerDishComponent::setBlower(std::string_view type) {
    const auto main = _mainComponent.get();
    auto parts = main ? main->parts() : Dishes::Parts{};
    auto at = std::ranges::find(parts, &record());
    if (at == parts.end()) {
        at = parts.insert(parts.end(), &record());
    }
    Dishes::mark(parts, at - parts.begin(), type);
}

const std::vector<GridPoint>& BlockerDishComponent::positions() const {
    // The result is a reference, so the case without a main part needs an empty list that outlives
    // the call.
    static const std::vector<GridPoint> NONE;
    const auto main = _mainComponent.get();
    return main ? main->positions() : NONE;
}

} // namespace skyrowan
