/*
 * Shows how far the player has come in the current server episode as a short row of level marks.
 * The builder picks the episode's saved data, turns each history entry into a status and makes one
 * item for each placeholder it can fill. An item translates its status into one visible background
 * plus either a check or a number. Only the won look runs a tween, and its completion hook is
 * called even when there is nothing to play.
 */
#include "game/level/dialogs/realm/RealmPopupProgresItem.h"

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/text/TextField.h"
#include "game/animation/actions/TweenPackage.h"
#include "game/player/AppUserModel.h"
#include "game/records/save/RealmContract.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/views/builder/DialogUIBuilder.h"

namespace skyrowan {
namespace {

// The realm's kind decides which save is read: additional episodes are tested first, then
// background ones, and any other realm uses the ordinary server data. The result can be null,
// which build() checks.
const RealmServerContract* currentRealmData() {
    AppUserModel& player = *Main::userModel();
    if (Realms::isAdditionalEpisodeServer(context().flags().realm)) {
        return player.realmAdditionalServerUserData().get();
    }
    if (Realms::isBackgroundEpisodeServer(context().flags().realm)) {
        return player.realmBackgroundServerUserData().get();
    }
    return player.realmServerUserData().get();
}

} // namespace

void RealmPopupProgresItem::construct(DisplayObject* view, const Value& config) {
    Object::construct();
    _view = view;
    // Without a configuration the display keeps the look of its layout until init() or setStatus()
    // is called.
    if (!config.isNull() && !config.isAbsent()) {
        init(config);
    }
}

void RealmPopupProgresItem::init(const Value& config) {
    if (!_view || !config.isMap()) {
        return;
    }
    // The tween's name must be read before the status, because a won status starts the tween at
    // once.
    if (config.has(TWEEN_NAME)) {
        _tweenName = config[TWEEN_NAME].toString();
    }
    // A status without a level, or a level without a status, changes nothing.
    if (config.has(STATUS) && config.has(LEVEL)) {
        setStatus(config[STATUS].toString(), config[LEVEL].toString());
    }
}

void RealmPopupProgresItem::setStatus(const std::string& status, const std::string& text) {
    if (status == PROGRESS_STATUS_COMPLETE) {
        // The text is not used here, since a won level shows the check in place of its number.
        setComplete();
    } else if (status == PROGRESS_STATUS_CURRENT) {
        setCurrent(text);
    } else {
        setInactive(status == PROGRESS_STATUS_INACTIVE ? text : "0");
    }
}

// Returns the child whether it was shown or hidden, so that setComplete() can pass the check
// straight on to its tween. The result is null if the view is no container or has no such child.
DisplayObject* RealmPopupProgresItem::setChildVisible(const char* name, bool visible) const {
    auto* holder = as<DisplayObjectContainer>(_view.get());
    DisplayObject* child = holder ? holder->getChildByName(name) : nullptr;
    if (child) {
        child->setVisible(visible);
    }
    return child;
}

void RealmPopupProgresItem::updateTextField(const std::optional<std::string>& text) const {
    auto* holder = as<DisplayObjectContainer>(_view.get());
    auto* field = holder ? as<TextField>(holder->getChildByName(TEXT_FIELD)) : nullptr;
    if (!field) {
        return;
    }
    // Without a text the field is hidden but keeps its old content; an empty string still counts
    // as a text and leaves the field visible.
    if (text) {
        field->setText(*text);
    }
    field->setVisible(text.has_value());
}

void RealmPopupProgresItem::setComplete() {
    // All three backgrounds are set in every look, so an item can change from any status to any
    // other.
    setChildVisible(BLUE_BG, true);
    setChildVisible(GREEN_BG, false);
    setChildVisible(GREY_BG, false);
    updateTextField(std::nullopt);
    startTween(setChildVisible(CHECK_SIGN, true));
}

void RealmPopupProgresItem::setCurrent(const std::string& text) {
    setChildVisible(BLUE_BG, false);
    setChildVisible(GREEN_BG, true);
    setChildVisible(GREY_BG, false);
    setChildVisible(CHECK_SIGN, false);
    updateTextField(text);
}

void RealmPopupProgresItem::setInactive(const std::string& text) {
    setChildVisible(BLUE_BG, false);
    setChildVisible(GREEN_BG, false);
    setChildVisible(GREY_BG, true);
    setChildVisible(CHECK_SIGN, false);
    updateTextField(text);
}

void RealmPopupProgresItem::startTween(DisplayObject* target) {
    // With no check or no tween name the completion is called directly, so an override of
    // onTweenComplete() hears of the end in both cases.
    if (!target || _tweenName.empty()) {
        onTweenComplete();
        return;
    }
    _tween = TweenPackage::tween(target, _tweenName, callback(this, &RealmPopupProgresItem::onTweenComplete));
}

std::vector<Ref<RealmPopupProgresItem>> RealmProgressItems::build(DialogView* view) {
    std::vector<Ref<RealmPopupProgresItem>> items;
    const RealmServerContract* realm = currentRealmData();
    const auto container = view ? view->getSpriteByName(ITEM_CONTAINER_NAME) : nullptr;
    if (!realm || !container) {
        return items;
    }
    const History& history = realm->history();
    for (int index = 0; index < MAX_ITEMS_COUNT; ++index) {
        const auto placeholder = view->getDisplayByName(ITEM_CONT_PREFIX + std::to_string(index));
        // A missing placeholder is skipped, so a position in the result need not match the level:
        // without placeholder 2 the items stand for levels 1, 2, 4 and 5.
        if (!placeholder) {
            continue;
        }
        // The placeholder gives just its position and stays hidden, even if no element can be made
        // for it.
        placeholder->setVisible(false);
        // Every element is created from the first placeholder's name, so all the marks share one
        // design whatever their index.
        const Ref<DisplayObject> element =
            DialogUIBuilder::createElementByName(view, std::string(ITEM_CONT_PREFIX) + "0");
        if (!element) {
            continue;
        }
        element->setTouchable(false);
        // The order of the tests matters: the history may be absent, shorter than the index, or
        // hold a null entry, and each case counts as not reached. Entries with 3 and 0 stars give
        // a won level 1, a reached level 2 and inactive levels 3 to 5.
        const bool hasEntry = history && index < static_cast<int>(history->size()) && (*history)[index];
        const char* status = !hasEntry                        ? RealmPopupProgresItem::PROGRESS_STATUS_INACTIVE
                             : (*history)[index]->stars() > 0 ? RealmPopupProgresItem::PROGRESS_STATUS_COMPLETE
                                                              : RealmPopupProgresItem::PROGRESS_STATUS_CURRENT;
        // Levels are shown counting from 1, so index 0 reads "1". No tween is named here, so the
        // check of a won level appears without one.
        const Value config =
            Value::map({{RealmPopupProgresItem::LEVEL, index + 1}, {RealmPopupProgresItem::STATUS, status}});
        items.push_back(make<RealmPopupProgresItem>(element.get(), config));
        // The placeholder's coordinates fit the element because its path puts it in the container
        // that the element joins below.
        element->moveTo(placeholder->x(), placeholder->y());
        element->setVisible(true);
        container->addChild(element);
    }
    return items;
}

} // namespace skyrowan
