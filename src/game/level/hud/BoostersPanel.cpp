/*
 * Builds a row or column of slots from a template in the layout, fills them with the boosters of
 * the level and keeps at most the tapped one armed. Each build reads the config, creates the
 * slots, fits the background to them and arms again what releaseViewElements() remembered. While
 * active, the panel hears booster events from the session's bus: a slot's tap activates its
 * booster, and the panel answers by cancelling or arming slots. The slots are thrown away and made
 * anew on each build, so pointers to them must not be kept across one.
 */
#include "game/level/hud/BoostersPanel.h"

#include "game/rules/boosters/BoosterJigsawMobile.h"

#include "foundation/config/Config.h"
#include "game/level/hud/BoosterSlot.h"
#include "game/level/hud/BoostersPanelConfig.h"
#include "game/player/AppUserModel.h"
#include "game/player/contracts/ItemContract.h"
#include "game/records/levels/LevelInfo.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/session/BoosterEvent.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/sound/Sounds.h"
#include "game/shell/views/records/ImageUIProperties.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/views/UIElement.h"
#include "game/ui/views/builder/DialogUIBuilder.h"

#include <algorithm>

namespace skyrowan {
namespace {

constexpr int NO_UNLOCK_LEVEL = -1;

// An empty entry gets -1, which sorts it before boosters whose unlock level is 0 or more.
int unlockLevelOf(const BoosterMobile* booster) {
    return booster ? booster->levelNeed() : NO_UNLOCK_LEVEL;
}

} // namespace

// The pointer is borrowed from _slots and ends with the next removeSlots(). Slots without a
// booster are passed over, and a negative id matches nothing.
BoosterSlot* BoostersPanel::getSlotByBoosterId(int boosterId) const {
    if (boosterId < 0) {
        return nullptr;
    }
    const auto found = std::ranges::find_if(
        _slots, [boosterId](const auto& slot) { return slot->booster() && slot->booster()->id() == boosterId; });
    return found == _slots.end() ? nullptr : found->get();
}

void BoostersPanel::activate() {
    EventDispatcher& bus = context().bus();
    // Cancelling first makes a repeated activation harmless; otherwise each event would be handled
    // twice.
    _whileActive.cancel();
    _whileActive.listen(bus, BoosterEvent::BOOSTER_ACTIVATED, callback(this, &BoostersPanel::onBoosterActivated));
    _whileActive.listen(bus, BoosterEvent::BOOSTER_DEACTIVATED, callback(this, &BoostersPanel::onBoosterDeactivated));
    _whileActive.listen(bus, BoosterEvent::BOOSTER_UPDATE_COUNT, callback(this, &BoostersPanel::onBoosterUpdateCount));
    _whileActive.listen(bus, BoosterEvent::BOOSTER_SELECTED, callback(this, &BoostersPanel::onBoosterSelected));
    _whileActive.listen(bus, BoosterEvent::BOOSTER_CANCELED, callback(this, &BoostersPanel::onBoosterCanceled));
    PanelController::activate();
}

void BoostersPanel::deactivate() {
    _whileActive.cancel();
    PanelController::deactivate();
}

void BoostersPanel::destroy() {
    // The slots go before the base class is destroyed, since their holders sit inside its view.
    removeSlots();
    PanelController::destroy();
}

// The order matters: the config gives the number and direction of the slots, the background is
// measured against the finished slots, and arming needs slots that already hold their boosters.
void BoostersPanel::initViewElements() {
    readConfig();
    initSlots();
    initBackground();
    restoreSelection();
}

/// A key that the entry of this orientation lacks keeps what an earlier one gave.
void BoostersPanel::readConfig() {
    if (!_config) {
        _config = make<BoostersPanelConfig>();
    }
    const std::string name =
        DialogView::getCorrectConfigName(_name, _isLandscapeOrientation, &Config::getDisplayConfig);
    _config->fromObject(Config::getDisplayConfig(name));
}

void BoostersPanel::initSlots() {
    removeSlots();
    if (!_view) {
        return;
    }
    const std::vector<Ref<DisplayObject>> views = createSlotViews();
    if (views.empty()) {
        return;
    }
    chooseBoosters();
    const std::size_t places = views.size();
    for (std::size_t index = 0; index < places; ++index) {
        // Boosters are dealt from the far end when filling backwards. With five places and three
        // boosters, indexes 0, 1 and 2 go to places 4, 3 and 2, while places 1 and 0 get a slot
        // without a booster.
        const std::size_t place = fillsBackwards() ? places - 1 - index : index;
        BoosterMobile* booster = index < _enabledBoosters.size() ? _enabledBoosters[index].get() : nullptr;
        if (auto* holder = as<DisplayObjectContainer>(views[place])) {
            // Slots are stored in the order of the boosters, not of the places, so front() holds
            // the first booster whichever way the panel fills.
            _slots.push_back(make<BoosterSlot>(holder, booster));
        }
    }
}

/// Copies of the template: one in its own place, and one in the place of each placeholder.
std::vector<Ref<DisplayObject>> BoostersPanel::createSlotViews() const {
    std::vector<Ref<DisplayObject>> views;
    const Ref<DisplayObject> slotTemplate = _view->getDisplayByName(BOOSTER_SLOT_NAME);
    if (!slotTemplate || !slotTemplate->parent()) {
        return views;
    }
    // The template is hidden and serves as the pattern. If no copy can be made it becomes the
    // first slot itself, and the slot makes its holder visible again when it binds it.
    slotTemplate->setVisible(false);
    const Ref<DisplayObject> first = DialogUIBuilder::createElementByName(_view, BOOSTER_SLOT_NAME);
    if (first) {
        slotTemplate->parent()->addChildAt(first, slotTemplate->parent()->getChildIndex(slotTemplate));
    }
    views.push_back(first ? first : slotTemplate);
    // The first slot is already there, so a slotsCount of 4 looks for the suffixes 1 to 3. A
    // missing placeholder is skipped, and the panel then has fewer slots than the config asks for.
    for (int place = 1; place < _config->slotsCount; ++place) {
        const Ref<DisplayObject> placeholder = _view->getDisplayByName(fmt::format("{}{}", BOOSTER_SLOT_NAME, place));
        if (!placeholder || !placeholder->parent()) {
            continue;
        }
        placeholder->setVisible(false);
        if (const auto copy = DialogUIBuilder::createElementByName(_view, BOOSTER_SLOT_NAME)) {
            copy->moveTo(placeholder->x(), placeholder->y());
            // The copy goes in at the placeholder's index to keep its depth among the neighbours.
            placeholder->parent()->addChildAt(copy, placeholder->parent()->getChildIndex(placeholder));
            views.push_back(copy);
        }
    }
    return views;
}

/// A level without goals keeps the boosters of the last one.
void BoostersPanel::chooseBoosters() {
    const LevelInfo* level = context().flags().currentLevel;
    // A bonus level takes precedence over the type of the current level.
    if (context().flags().isBonusLevel) {
        _enabledBoosters = BoosterMobile::getBoostersForBonusLevel(0, false);
    } else if (level && level->type() != 0) {
        _enabledBoosters = BoosterMobile::getEnabledBoosters(level->id(), false);
    }
    // Boosters that unlock earlier come first, and the stable sort keeps the given order among
    // equals: unlock levels 5, 3, 5 become 3, 5, 5 with the two fives unswapped. If there are more
    // boosters than places, the latest to unlock are left out.
    std::ranges::stable_sort(_enabledBoosters, {}, [](const auto& booster) { return unlockLevelOf(booster); });
}

// Landscape reads the vertical setting and portrait the horizontal one; a value other than the two
// named here fills forwards.
bool BoostersPanel::fillsBackwards() const {
    return _isLandscapeOrientation ? _config->slotsAlignVerticalMode == "bottom"
                                   : _config->slotsAlignHorizontalMode == "right";
}

void BoostersPanel::initBackground() {
    if (!_view) {
        return;
    }
    // An earlier build without slots may have hidden the view, so it is shown again before this
    // build decides.
    _view->setVisible(true);
    const Ref<UIElement> element = _view->getElementByName(BACKGROUND_NAME);
    if (element && element->display()) {
        if (const auto* image = as<ImageUIProperties>(element->properties())) {
            // A background whose record names no texture has nothing to draw and is hidden.
            element->display()->setVisible(!image->texture.empty());
        }
    }
    if (!_config->fitBackground) {
        return;
    }
    // Only a panel that fits its background disappears when it has no slots; without fitting the
    // method has returned above and the view stays visible.
    if (_slots.empty()) {
        _view->setVisible(false);
    } else if (element && element->display()) {
        fitBackground(*element->display());
    }
}

/// Stretches the background along the slots, keeping its margins before the first and after the last.
void BoostersPanel::fitBackground(DisplayObject& background) const {
    DisplayObject* firstHolder = _slots.front()->view();
    DisplayObject* lastHolder = _slots.back()->view();
    const Ref<UIElement> element = _view->getElementByName(BACKGROUND_NAME);
    if (!firstHolder || !lastHolder || !firstHolder->parent() || !lastHolder->parent()) {
        return;
    }
    // Both slots are measured in the view's own coordinates, so the sums below need no scaling.
    const Rectangle first = firstHolder->getBounds(_view);
    const Rectangle last = lastHolder->getBounds(_view);
    // The record's bounds are fractions of the view's size. Missing bounds count as zeros, which
    // leaves position and size to the slots alone.
    const Rectangle record = element->properties()->bounds.value_or(Rectangle{});
    if (_isLandscapeOrientation) {
        // The view's height includes its scale, while its children are placed in unscaled units:
        // 300 at scale 1.5 gives 200. It is read before the background is resized, as the
        // background may count towards it.
        const double unscaledHeight = _view->height() / _view->scaleY();
        background.setY(record.y * unscaledHeight);
        background.setHeight(record.height * unscaledHeight);
        if (_config->slotsAlignVerticalMode == "bottom") {
            background.setY(background.y() + first.top());
            // Suppose the record gives y -20 and height 320, with first.top() at 100 and
            // last.bottom() at 300. The background starts at 80 and gets 300 + 20 * 2 - 100 = 240,
            // so it ends at 320 with 20 to spare on both sides.
            background.setHeight(last.bottom() + (background.height() - last.bottom()) * 2 - first.top());
        } else {
            // The gap before the first slot is repeated after the last: a top of 10 and a bottom
            // of 210 give 230.
            background.setHeight(last.bottom() + first.top() * 2);
        }
        return;
    }
    // The same sums as for the column, along x and with the horizontal setting.
    const double unscaledWidth = _view->width() / _view->scaleX();
    background.setX(record.x * unscaledWidth);
    background.setWidth(record.width * unscaledWidth);
    if (_config->slotsAlignHorizontalMode == "right") {
        background.setX(background.x() + first.left());
        background.setWidth(last.right() + (background.width() - last.right()) * 2 - first.left());
    } else {
        background.setWidth(last.right() + first.left() * 2);
    }
}

/// The first holder may be the template itself, which stays with the view.
void BoostersPanel::removeSlots() {
    for (std::size_t index = 0; index < _slots.size(); ++index) {
        _slots[index]->remove(index > 0);
    }
    _slots.clear();
}

void BoostersPanel::restoreSelection() {
    for (const auto& slot : _slots) {
        if (slot->booster() && std::ranges::count(_selectedBoosters, Ref<BoosterMobile>(slot->booster())) > 0) {
            // Goes through the usual arming, so a booster whose count has fallen to zero meanwhile
            // is not armed, and listeners hear of each one that is.
            slot->setSelected(true);
        }
    }
}

void BoostersPanel::releaseViewElements() {
    // Cleared first, so that only what is armed now returns in the next build and not an older
    // choice.
    _selectedBoosters.clear();
    for (const auto& slot : _slots) {
        if (slot->selected() && slot->booster()) {
            _selectedBoosters.push_back(slot->booster());
        }
    }
}

/// Arming one booster cancels whichever was armed, also itself: a second tap disarms.
void BoostersPanel::onBoosterActivated(BoosterMobile* booster) {
    Ref<BoosterSlot> toArm;
    // The loop runs over a copy because cancelBooster() sends events whose listeners may rebuild
    // _slots; the copied references also keep the slots alive.
    for (const Ref<BoosterSlot>& slot : std::vector(_slots)) {
        if (!slot->booster()) {
            continue;
        }
        // An armed slot is cancelled whatever its booster and is not considered for arming. With A
        // armed, a tap on B cancels A and arms B, while a tap on A only cancels it.
        if (slot->selected()) {
            slot->cancelBooster();
        } else if (slot->booster()->id() == booster->id()) {
            toArm = slot;
        }
    }
    // Arming waits until the loop has cancelled the others, so the new slot's event comes after
    // theirs.
    if (toArm) {
        toArm->setSelected(true);
    }
}

void BoostersPanel::onBoosterDeactivated(BoosterMobile* booster) {
    for (const auto& slot : _slots) {
        if (slot->booster() && slot->booster()->id() == booster->id()) {
            // activate() also ends the pause after a tap, so the slot can be tapped again at once.
            slot->activate();
            slot->setSelected(false);
        }
    }
}

void BoostersPanel::onBoosterUpdateCount(BoosterMobile* booster) {
    // An event with a booster refreshes its one slot. Without one, the slots whose boosters appear
    // among the player's items are refreshed, each with the booster looked up again by id; the
    // rest keep what they show.
    if (booster) {
        if (BoosterSlot* slot = getSlotByBoosterId(booster->id())) {
            slot->setBooster(booster);
        }
        return;
    }
    for (const ItemContract* item : *Main::userModel()->items()) {
        for (const auto& slot : _slots) {
            if (item && slot->booster() && slot->booster()->id() == item->id) {
                slot->setBooster(BoosterMobile::getBoosterByType(item->id));
            }
        }
    }
}

void BoostersPanel::onBoosterSelected(BoosterMobile* booster) {
    if (booster) {
        context().get<Sounds>().playSound("sound_booster_selected");
    }
}

void BoostersPanel::onBoosterCanceled(BoosterMobile* booster) {
    if (booster) {
        context().get<Sounds>().playSound("sound_booster_cancel");
    }
}

// Takes a fixed list of ids in its own order, without regard to the level and without sorting. The
// list is emptied first because entries are appended, and ids without a booster leave no gap.
void JigsawBoostersPanel::chooseBoosters() {
    _enabledBoosters.clear();
    for (const int id : BoosterJigsawMobile::IDS) {
        if (const Ref<BoosterMobile> booster = BoosterMobile::getBoosterByType(id)) {
            _enabledBoosters.push_back(booster);
        }
    }
}

} // namespace skyrowan
