/*
 * Carries a booster from being armed to taking effect. `activate` starts listening for the touched
 * cell, or offers the booster for sale when none is owned. A click on a chip then runs `onClick`,
 * `touchHandler` and `startApply` in turn, and the unit is charged before the effect, which may
 * wait for a configured delay. The charge is answered in `usedRespond`, which reads the count anew
 * from the player's items. The cheat and level-start flags are shared by all boosters through the
 * context, while the clicked chip and its offset belong to one booster.
 */
#include "game/rules/boosters/BoosterMobile.h"

#include "engine/core/Error.h"
#include "engine/core/Faults.h"
#include "engine/display/Image.h"
#include "engine/display/input/TouchEvent.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "game/board/TurnState.h"
#include "game/field/blockers/ICompositeChip.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/CellMobile.h"
#include "game/field/model/GameChip.h"
#include "game/player/achievements/AchievementsHelper.h"
#include "game/records/levels/LevelInfo.h"
#include "game/rules/boosters/BoosterDecoration.h"
#include "game/rules/boosters/BoosterHighlight.h"
#include "game/rules/goals/GameActionsController.h"
#include "game/server/Server.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/texts/Language.h"
#include "game/shop/Shop.h"
#include "game/tracking/EconomyReports.h"
#include "game/tracking/LevelReports.h"
#include "game/tracking/Reports.h"
#include "game/tracking/TrackMapping.h"
#include "game/ui/dialogs/DialogRegistry.h"
#include "game/ui/dialogs/Dialogs.h"

#include <algorithm>

namespace skyrowan {
namespace {

constexpr int ALLOWED_BOOSTERS[] = {1, 120, 121, 2, 9, 5, 7};
/// Of the boosters that are chosen before a level, this level allows only one.
constexpr int RESTRICTED_LEVEL = 113;
constexpr int BOOSTER_OF_RESTRICTED_LEVEL = 9;
constexpr int OFFER_IN_LEVEL = 1;

// The in-level item wins over the general one. The result is null when the shop has neither, so
// callers check it before reading a count or cost.
Ref<ShopItem> packOf(int boosterId) {
    Shop& shop = context().get<Shop>();
    const Ref<ShopItem> inLevel = shop.getItemById(boosterId, true);
    return inLevel ? inLevel : shop.getItemById(boosterId, false);
}

/// From a chip's own cell to the one of its cells that is touched.
GridPoint touchedOffset(const GameChip& chip, const Touch& touch) {
    const auto* composite = as<ICompositeChip>(&chip);
    if (!composite) {
        return {};
    }
    // The touch and the cell bounds below are both taken in the chip's own coordinates, so they
    // can be compared directly.
    const Point location = touch.getLocation(&chip);
    for (const GridPoint position : composite->positions()) {
        const CellMobile* cell = context().level().field->cells[position];
        if (cell && cell->getBounds(&chip).contains(location)) {
            // For a composite chip at (2, 3) that is touched on its cell (3, 3), this gives (1,
            // 0). `getClickedCellPosition` adds the chip's position back.
            return position - chip.position();
        }
    }
    return {};
}

Touch* endedTouchOf(const TouchEvent& event) {
    return event.getTouch(as<DisplayObject>(event.currentTarget()), TouchPhase::Ended);
}

} // namespace

// `id` is what the shop, the server and the player's items know the booster by, while `entryId`
// picks its display entry and default title. Cached texts are dropped, so a title set earlier does
// not survive a second call.
void BoosterMobile::identify(int id, int levelNeed, bool chooseOnLevelStart, std::optional<int> entryId) {
    _id = id;
    _entryId = entryId.value_or(id);
    _levelNeed = levelNeed;
    _chooseOnLevelStart = chooseOnLevelStart;
    initBoosterConfig();
}

/// The entry and its texts are read when they are first needed: the registry may be older than they are.
void BoosterMobile::initBoosterConfig() {
    _boosterConfig = nullptr;
    _title.reset();
    _hintText.reset();
}

const BoosterConfig& BoosterMobile::boosterConfig() const {
    // Built on first use and kept until `initBoosterConfig` drops it, so a reference from here
    // should not be held across another `identify`.
    if (!_boosterConfig) {
        _boosterConfig = make<BoosterConfig>(Config::getDisplayConfig(CONFIG_NAME)[_entryId]);
    }
    return *_boosterConfig;
}

// A title that was set wins, then the entry's own key, then a key made from the entry id: entry
// 120 without a key asks for `booster_title_120`.
std::string BoosterMobile::title() const {
    if (_title) {
        return *_title;
    }
    const std::string& key = boosterConfig().title;
    return Language::getText(key.empty() ? fmt::format("booster_title_{}", _entryId) : key);
}

void BoosterMobile::setTitle(std::optional<std::string> title) {
    if (!title) {
        throw Error("Booster title must be not null ({} id={}). Check localization.", className().name(), _id);
    }
    _title = std::move(title);
}

std::string BoosterMobile::hintText() const {
    if (_hintText) {
        return *_hintText;
    }
    return boosterConfig().hint.empty() ? "" : Language::getText(boosterConfig().hint);
}

Ref<DisplayObject> BoosterMobile::flyingIcon() const {
    const Ref<Texture> texture = icon().empty() ? nullptr : DisplayManager::getTexture(icon());
    if (!texture) {
        return nullptr;
    }
    const auto image = make<Image>(texture);
    image->alignPivot();
    return image;
}

BoosterAnimConfig* BoosterMobile::animConfig() const {
    return boosterConfig().animConfig;
}

bool BoosterMobile::allowedOnLevel(int) const {
    const LevelInfo* level = context().flags().currentLevel;
    // The restriction concerns boosters chosen at the start. One that is not chosen there goes on
    // to the list check below, on this level as on others.
    if (level && level->id() == RESTRICTED_LEVEL && _chooseOnLevelStart && _id != BOOSTER_OF_RESTRICTED_LEVEL) {
        return false;
    }
    return std::ranges::count(ALLOWED_BOOSTERS, _id) > 0;
}

void BoosterMobile::send(EventName name) {
    BoosterEvent event(name, this);
    context().bus().dispatchEvent(event);
}

void BoosterMobile::updateCount() {
    send(BoosterEvent::BOOSTER_UPDATE_COUNT);
}

bool BoosterMobile::isTouchPhaseValid(const TouchEvent* event) {
    return !event || endedTouchOf(*event);
}

void BoosterMobile::activate(const TouchEvent* event) {
    if (!isTouchPhaseValid(event)) {
        return;
    }
    if (!canBeUsed()) {
        offerForSale();
        return;
    }
    // Reached with a unit or the cheat in hand, so a booster that goes to the offer adds no
    // listener.
    context().bus().addEventListener(GameEvents::TOUCHED_CELL_CHANGED,
                                     callback(this, &BoosterMobile::onTouchedCellChanged));
    showDecoration();
    activateRespond();
    send(BoosterEvent::BOOSTER_ACTIVATED);
}

void BoosterMobile::offerForSale() {
    const Ref<ShopItem> pack = packOf(_id);
    guarded([&] {
        // Outside a level there is nothing to report, but the offer is still made. Without a pack
        // the report carries a count of 1 and a cost of -1.
        if (const LevelInfo* level = context().flags().currentLevel) {
            context().get<EconomyReports>().clickBoosterBuy(level->id(), context().flags().effectiveRealm(),
                                                            level->levelType(), trackingName(pack ? pack->count : 1),
                                                            pack ? pack->cost() : -1);
        }
    });
    deactivate();
    if (const Ref<DialogMobile> offer = DialogRegistry::create("BoosterOfferMobile")) {
        context().get<Dialogs>().showDialog(offer, this, OFFER_IN_LEVEL);
    }
}

void BoosterMobile::deactivate(const TouchEvent* event) {
    if (!isTouchPhaseValid(event)) {
        return;
    }
    // `onUsed` returns early while this flag is set, so clearing it lets the next use be charged.
    _isWaitingForResponce = false;
    // This flag is shared, so disarming one booster ends the start-of-level exemption for all of
    // them.
    boostersCheat().isOnGameStart = false;
    // Must name the same object and method as the registration in `activate`.
    context().bus().removeEventListener(GameEvents::TOUCHED_CELL_CHANGED,
                                        callback(this, &BoosterMobile::onTouchedCellChanged));
    resetTargetCellsPositions();
    BoosterHighlight::unhighlightBoosterTargets();
    // The flag is only read here and is changed through `setActivated`. A booster that was not
    // armed is still cleaned up, but silently.
    if (_activated) {
        send(BoosterEvent::BOOSTER_DEACTIVATED);
    }
}

void BoosterMobile::showDecoration() {
    decoration().show(_id);
}

void BoosterMobile::onClick(TouchEvent& event) {
    const Touch* touch = endedTouchOf(event);
    if (!touch || TurnState::ofLevel().inputBlocked()) {
        return;
    }
    // Cleared first, so that an offset from an earlier composite chip cannot shift this click.
    _clickedPosition = {};
    event.stopImmediatePropagation();
    if (auto* chip = as<GameChip>(event.currentTarget())) {
        _clickedObject = chip;
        _clickedPosition = touchedOffset(*chip, *touch);
        touchHandler();
    }
}

void BoosterMobile::touchHandler() {
    onUsed();
    playUseSound();
    send(BoosterEvent::BOOSTER_USED_MANUAL);
    // A delay of 0 still goes through the clock, whereas a negative delay or a missing animation
    // entry applies the booster within this call. The scope lets `cancelPending` drop the delayed
    // effect, but not the charge, which `onUsed` has already started.
    if (const BoosterAnimConfig* animation = animConfig(); animation && animation->boostActionDelay >= 0) {
        _pendingApply.hold(
            Clock::main().delayCall(callback(this, &BoosterMobile::startApply), animation->boostActionDelay));
    } else {
        startApply();
    }
}

void BoosterMobile::startApply() {
    // The behaviour is looked up when the delay has run out, so one that is set during the wait
    // still takes effect.
    animationBehavior() ? animationBehavior()(this) : apply();
}

void BoosterMobile::apply() {
    GameActionsController::boosterApply(this);
    send(BoosterEvent::BOOSTER_APPLIED);
}

void BoosterMobile::onUsed() {
    // Read and cleared in one step, ahead of the early return, so the cheat is used up even by a
    // use that is not charged.
    const bool isFree = std::exchange(boostersCheat().cheat, false);
    if (boostersCheat().isOnGameStart || _isWaitingForResponce) {
        return;
    }
    // Set before the request because `usedRespond` clears it. Set afterwards, it would stay on if
    // the answer came within the call, and later uses would go uncharged.
    _isWaitingForResponce = true;
    AchievementsHelper::hitAchievementProgress(AchievementsHelper::getKeyForBooster(id(), false));
    if (isFree) {
        usedRespond();
    } else {
        context().get<Server>().setItem(callback(this, &BoosterMobile::usedRespond), _id);
    }
    guarded([this] { trackUse(); });
}

void BoosterMobile::usedRespond() {
    decoration().hide(_id);
    // The save has spent the unit by now, or kept it for a free use: the count is what it holds.
    setCount(BoosterRegistry::ownedCount(_id));
    // Comes after the new count is stored, so that listeners to the event read the fresh value.
    updateCount();
    _isWaitingForResponce = false;
}

// The count is the last part of the name: a special booster in a pack of 3 ends in `Special_3`, an
// ordinary one in `_3`.
std::string BoosterMobile::trackingName(int count) const {
    return fmt::format("{}{}_{}", context().one<TrackMapping>().getBoosters(_id), _isSpecial ? "Special" : "", count);
}

void BoosterMobile::trackUse() const {
    const LevelInfo* level = context().flags().currentLevel;
    if (!level) {
        return;
    }
    const std::string& realm = context().flags().effectiveRealm();
    context().get<LevelReports>().useBooster(level->id(), realm, level->levelType(), trackingName(1), "");
    context().get<EconomyReports>().boosterSpent(level->id(), realm, level->levelType(), 1,
                                                 context().one<TrackMapping>().getBoosters(_id), "use");
    // Reports the price of a single unit. A pack of 4 that costs 10 gives 2.5, as the factor 1.0
    // keeps the fraction, and a missing or empty pack gives 0 instead of dividing by zero.
    const Ref<ShopItem> pack = packOf(_id);
    context().get<Reports>().storageData().gotBenefitsInHCEquivalent(
        pack && pack->count != 0 ? 1.0 * pack->cost() / pack->count : 0);
}

void BoosterMobile::removeAnimation() {
    if (_animation) {
        _animation->removeFromParent();
    }
}

// Computed from the chip's present position, so the answer follows a chip that has moved since the
// click.
std::optional<GridPoint> BoosterMobile::getClickedCellPosition() const {
    return _clickedObject ? std::optional(_clickedObject->position() + _clickedPosition) : std::nullopt;
}

// Has no value before a chip is clicked, without a field, or where the field gives no bounds for
// the cell.
std::optional<Point> BoosterMobile::getApplyPoint() const {
    const std::optional<GridPoint> cell = getClickedCellPosition();
    const auto area =
        cell && context().level().field ? context().level().field->getCellBounds(cell->x, cell->y) : std::nullopt;
    return area ? std::optional(area->center()) : std::nullopt;
}

int BoosterMobile::clickedColorID() const {
    return _clickedObject ? _clickedObject->colorId() : GameChip::DEFAULT_COLOR_ID;
}

void BoosterMobile::updateTargetCellsPositions(GridPoint) {
    resetTargetCellsPositions();
}

// Runs while the listener from `activate` is in place. The virtual update refills the target list
// first, as the highlight is drawn from that list.
void BoosterMobile::onTouchedCellChanged(GridPoint cell) {
    updateTargetCellsPositions(cell);
    if (_targetCellsPositions.empty()) {
        BoosterHighlight::unhighlightBoosterTargets();
    }
    BoosterHighlight::setBoosterId(_id);
    BoosterHighlight::highlightBoosterTargets(_targetCellsPositions, cell);
}

BoosterMobile::BoostersCheat& BoosterMobile::boostersCheat() {
    return context().one<BoostersCheat>();
}

// The cheat makes a booster usable even at a count of zero. `count` is virtual, so a kind may
// supply its own number.
bool BoosterMobile::canBeUsed() const {
    return count() > 0 || boostersCheat().cheat;
}

} // namespace skyrowan
