#include "game/level/dialogs/realm/RealmPopupProgresItem.h"

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/text/TextField.h"
#include "game/player/AppUserModel.h"
#include "game/player/contracts/RealmContract.h"
#include "game/session/GVars.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/views/builder/DialogUIBuilder.h"

namespace skyrowan {
namespace {

void showChild(DisplayObject* element, const char* name, bool shown) {
    auto* holder = as<DisplayObjectContainer>(element);
    if (DisplayObject* child = holder ? holder->getChildByName(name) : nullptr) {
        child->setVisible(shown);
    }
}

const RealmServerContract* currentRealmData() {
    AppUserModel& player = *Main::userModel();
    if (Realms::isAdditionalEpisodeServer(GVars::realm())) {
        return player.realmAdditionalServerUserData().get();
    }
    if (Realms::isBackgroundEpisodeServer(GVars::realm())) {
        return player.realmBackgroundServerUserData().get();
    }
    return player.realmServerUserData().get();
}

} // namespace

void RealmPopupProgresItem::construct(DisplayObject* element, int levelNumber, const std::string& status) {
    Object::construct();
    _element = element;
    _status = status;
    showChild(element, "bgChecked", status == CHECKED_STATUS);
    showChild(element, "check", status == CHECKED_STATUS);
    showChild(element, "bgCompleted", status == COMPLETED_STATUS);
    showChild(element, "bgNotActive", status == NOT_ACTIVE_STATUS);
    auto* holder = as<DisplayObjectContainer>(element);
    if (auto* number = holder ? as<TextField>(holder->getChildByName("number")) : nullptr) {
        number->setText(std::to_string(levelNumber));
        number->setVisible(status != CHECKED_STATUS);
    }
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
        if (!placeholder) {
            continue;
        }
        placeholder->setVisible(false);
        const Ref<DisplayObject> element =
            DialogUIBuilder::createElementByName(view, std::string(ITEM_CONT_PREFIX) + "0");
        if (!element) {
            continue;
        }
        element->setTouchable(false);
        const bool hasEntry = history && index < static_cast<int>(history->size()) && (*history)[index];
        const char* status = !hasEntry                      ? RealmPopupProgresItem::NOT_ACTIVE_STATUS
                             : (*history)[index]->stars > 0 ? RealmPopupProgresItem::CHECKED_STATUS
                                                            : RealmPopupProgresItem::COMPLETED_STATUS;
        items.push_back(make<RealmPopupProgresItem>(element.get(), index + 1, status));
        element->moveTo(placeholder->x(), placeholder->y());
        element->setVisible(true);
        container->addChild(element);
    }
    return items;
}

} // namespace skyrowan
