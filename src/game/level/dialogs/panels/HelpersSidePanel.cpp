/*
 * Fills the list of helpers beside a level dialog. The inherited list is built from the view
 * first, with placeRows turning the settings into sizes and gaps. After that, update makes a new
 * item for each enabled helper, sorts the items by unlock level and scrolls to where the unlocked
 * ones end. The orientation decides the settings, the sort direction and the index to scroll to,
 * so these three have to change together. A tap comes back through onItemTouched.
 */
#include "game/level/dialogs/panels/HelpersSidePanel.h"

#include "engine/display/Sprite.h"
#include "foundation/config/Config.h"
#include "game/level/dialogs/panels/HelperScrollItemData.h"
#include "game/level/dialogs/panels/HelperScrollItemView.h"
#include "game/player/Histories.h"
#include "game/player/helpers/GameHelperData.h"
#include "game/player/helpers/GameHelpersManager.h"
#include "game/player/helpers/GameHelpersUpgradeConfigWrapper.h"
#include "game/player/levels/WinProgress.h"
#include "game/rules/farm/HelperUnlockPopup.h"
#include "game/rules/helpers/GameHelperActions.h"
#include "game/rules/helpers/GameHelperAnimationsConfig.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/Realms.h"
#include "game/shell/views/records/BaseUIProperties.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/views/UIElement.h"
#include "game/ui/widgets/scroll/ScrollBar.h"
#include "game/ui/widgets/scroll/VirtualScrollContainer.h"

#include <algorithm>
#include <climits>

namespace skyrowan {
namespace {

constexpr auto CLASS_NAME = "HelpersSidePanel";
constexpr auto PORTRAIT = "HelpersSidePanel_portrait";

/// Unlock level first, then id; never overflows.
std::int64_t orderOf(const IScrollItem* item) {
    const auto& helper = static_cast<const HelperScrollItemData*>(item)->helperData();
    // Level 20 with id 3 gives 20003, which sorts before level 21 with id 1 at 21001. Ids have to
    // stay below 1000 for the level to count first. The cast comes before the product because
    // INT_MAX, used for a helper with no known unlock level, would not fit an int when multiplied.
    return static_cast<std::int64_t>(helper->unlockLevel) * 1000 + helper->id;
}

void sortHelpers(std::vector<Ref<IScrollItem>>& items) {
    std::ranges::stable_sort(items, [](const auto& a, const auto& b) { return orderOf(a.get()) < orderOf(b.get()); });
}

void sortHelpersReversed(std::vector<Ref<IScrollItem>>& items) {
    std::ranges::stable_sort(items, [](const auto& a, const auto& b) { return orderOf(a.get()) > orderOf(b.get()); });
}

} // namespace

bool HelpersSidePanel::needToShow() {
    const std::string& realm = context().flags().realm;
    const bool isMapRealm = Realms::isRegular(realm) || Realms::isStoryEpisode(realm);
    // The name depends on the orientation, so the panel may be available in one orientation and
    // not in the other.
    const std::string entry = DialogView::getCorrectConfigName(CLASS_NAME, DisplayManager::isLandscapeOrientation());
    return !MobileRoot::isInGameState() && isMapRealm && !Config::getPopupsConfig(entry).isNull();
}

const Value& HelpersSidePanel::config() {
    if (_isLandscapeOrientation) {
        return SidePanel::config();
    }
    if (_portraitConfig.isNull()) {
        // From the most particular name to the plainest: portrait with the aspect ratio, portrait
        // alone, then the class name. The first entry that exists is kept for later calls; while
        // none is found, the search runs again each time.
        for (const std::string& name : {std::string(PORTRAIT) + "_" + DisplayManager::aspectRatioString(),
                                        std::string(PORTRAIT), std::string(CLASS_NAME)}) {
            if (const Value entry = Config::getDisplayConfig(name); !entry.isNull()) {
                _portraitConfig = entry;
                break;
            }
        }
    }
    return _portraitConfig;
}

void HelpersSidePanel::initViewElements() {
    buildScrollBar();
    buildList(LIST_NAME, ITEM_NAME);
}

void HelpersSidePanel::placeRows(ScrollContainerParams& params, const Rectangle& frame, Rectangle item) {
    const Value& settings = config();
    // The entries read their skeletons and icons from these settings, so they are handed over
    // before any entry is drawn.
    HelperScrollItemView::updateConfig(settings);
    double gapX = 0;
    double gapY = 0;
    // Scaling comes before the gaps, because the gaps are shares of the scaled size: a height of
    // 100 with a scale of 0.9 and a distance of 0.1 gives rows of 90 with 9 between them.
    if (settings.has("itemScaleX")) {
        item.width *= settings["itemScaleX"].toNumber();
    }
    if (settings.has("itemScaleY")) {
        item.height *= settings["itemScaleY"].toNumber();
    }
    if (settings.has("itemDistanceX")) {
        gapX = item.width * settings["itemDistanceX"].toNumber();
    }
    if (settings.has("itemDistanceY")) {
        gapY = item.height * settings["itemDistanceY"].toNumber();
    }
    // The key follows the direction in which the list scrolls, but the space is measured in item
    // heights either way.
    const char* firstKey = _isLandscapeOrientation ? "firstItemSpaceY" : "firstItemSpaceX";
    const char* lastKey = _isLandscapeOrientation ? "lastItemSpaceY" : "lastItemSpaceX";
    params.setItemParams<HelperScrollItemView>(item);
    params.setPositionsParams(frame, gapX, gapY, item.height * settings[firstKey].toNumber(),
                              item.height * settings[lastKey].toNumber(), settings["alignToCenter"].toBool());
    // Without the key the space is exactly 0, whatever number a missing value converts to above.
    params.firstSpace = settings.has(firstKey) ? params.firstSpace : 0;
    params.lastSpace = settings.has(lastKey) ? params.lastSpace : 0;
    if (settings.has("centerPos")) {
        params.centerPos = settings["centerPos"].toNumber();
    }
    if (settings.has("scrollCoef")) {
        params.scrollCoef = settings["scrollCoef"].toNumber();
    }
    if (settings.has("scrollDeltaMin")) {
        params.scrollDeltaMin = settings["scrollDeltaMin"].toNumber();
    }
    if (settings.has("activateItemsDelay")) {
        params.activateItemsDelay = settings["activateItemsDelay"].toNumber();
    }
    // Only a real true switches the mask off; a number or a text in the settings does not.
    params.disableMask = settings["disableMask"] == Value(true);
}

std::vector<Ref<IScrollItem>> HelpersSidePanel::buildItems() {
    std::vector<Ref<IScrollItem>> items;
    std::vector<int>* ids = GameHelperActions::enableHelperIds();
    if (!ids || ids->empty()) {
        return items;
    }
    // The settings' own list: every later reader sees it in this order.
    std::ranges::sort(*ids);
    // The first level still to be won: after level 12 the count towards an unlock starts at 13.
    const int nextLevel = WinProgress::getLastWinLevelId(Realms::REGULAR) + 1;
    for (const int id : *ids) {
        const auto owned = context().one<GameHelpersManager>().getHelperById(id);
        // A helper that the player does not own still gets a record, with level 0 and skill 0, so
        // that it can be listed as locked.
        const auto helper = context().one<GameHelpersManager>().generateHelperData(id, owned ? owned->itemLevel : 0,
                                                                                   owned ? owned->helperSkillLevel : 0);
        helper->unlockLevel = GameHelperActions::getHelperUnloclLvlById(id);
        // With no positive level from the actions, the upgrade table decides. Without a table the
        // level becomes INT_MAX, which sorts the helper behind all those with a known level.
        if (helper->unlockLevel <= 0) {
            const auto table = context().one<GameHelpersUpgradeConfigWrapper>().getHelperUpgradesConfig(id);
            helper->unlockLevel = table ? table->unlockLul : INT_MAX;
        }
        const auto item = make<HelperScrollItemData>(callback(this, &HelpersSidePanel::onItemTouched), helper);
        const bool available = GameHelperActions::isAvailableHelperById(id);
        // The hint about the levels left is asked for exactly when the helper is locked.
        item->setFlags(available, !available, HelperScrollItemView::MAX_LEVEL, HelperScrollItemView::MAX_SKILL);
        if (!available) {
            item->setLevelsToUnlock(context().get<Histories>().getLevelsAmountBetween(nextLevel, helper->unlockLevel));
        }
        // A helper that is not owned yet shows the skill that it will start with.
        const int skill = std::max(1, helper->helperSkillLevel);
        auto animation = GameHelperActions::getHelperAnimationsConfigByParams(id, skill);
        // The highest skill may have no entry of its own; an available helper at skill 4 then
        // shows the icon and text of skill 3.
        if (!animation && available && skill >= HelperScrollItemView::MAX_SKILL) {
            animation = GameHelperActions::getHelperAnimationsConfigByParams(id, skill - 1);
        }
        if (animation) {
            item->setActionData(animation->skillIconTexture, animation->skillDescription);
        }
        items.push_back(item);
    }
    // A horizontal list runs from the lowest unlock level, a vertical one from the highest.
    _isLandscapeOrientation ? sortHelpersReversed(items) : sortHelpers(items);
    return items;
}

void HelpersSidePanel::update() {
    if (!_list) {
        return;
    }
    // The old items go before new ones are made. Each update builds the whole list again, so
    // changes in levels and unlocks need no separate handling.
    _list->clear();
    auto items = buildItems();
    const int total = static_cast<int>(items.size());
    const int available = static_cast<int>(std::ranges::count_if(
        items, [](const auto& item) { return static_cast<HelperScrollItemData*>(item.get())->isUnlocked(); }));
    _list->setItems(std::move(items));
    // Aims at the unlocked helper with the highest unlock level. With 8 helpers, the 3 of lowest
    // level unlocked, the vertical list has the 5 locked ones first and goes to index 5, while the
    // horizontal one goes to index 2.
    _list->scrollToIndex(_isLandscapeOrientation ? total - available : available - 1);
}

void HelpersSidePanel::onItemTouched(HelperScrollItemData* item) {
    // Locked helpers do not react to a tap.
    if (!item || !item->isUnlocked() || !item->helperData()) {
        return;
    }
    context().get<Dialogs>().showDialog(make<HelperUnlockPopup>(std::to_string(item->helperData()->id), true));
}

} // namespace skyrowan
