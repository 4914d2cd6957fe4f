/*
 * Draws one entry of the helpers' list and passes its taps on to the bound item. The parts of the
 * laid-out view are looked up once in construct; update then binds an item and redraws part after
 * part from it, so that the same entry can serve another helper later. A part that the layout
 * lacks is null and is skipped. The settings by helper id and the grey filter live in the context
 * and are shared by the entries, so updateConfig has to run before figures and skill icons can
 * follow the settings.
 */
#include "game/level/dialogs/panels/HelperScrollItemView.h"

#include "engine/display/Image.h"
#include "engine/display/filters/ColorMatrixFilter.h"
#include "engine/display/input/TouchEvent.h"
#include "engine/display/text/TextField.h"
#include "foundation/utils/FatFingersUtil.h"
#include "foundation/utils/StringUtils.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/level/dialogs/panels/HelperScrollItemData.h"
#include "game/player/helpers/GameHelperData.h"
#include "game/records/levels/LevelInfo.h"
#include "game/rules/helpers/GameHelperConditionsConverter.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/layout/LayoutBlock.h"
#include "game/shell/texts/Language.h"
#include "game/ui/dialogs/DialogMobile.h"

#include <algorithm>

namespace skyrowan {
namespace {

/// The helpers' list items' settings as the game in play first read them.
struct ItemViewConfig {
    Ref<HelperScrollItemViewConfig> config;
};

ItemViewConfig& itemViewConfig() {
    return context().one<ItemViewConfig>();
}

/// The filter that greys the locked helpers' pictures, one for all of the game's.
struct GreyFilter {
    Ref<ColorMatrixFilter> filter;
};
constexpr auto HINT_KEY = "helper_levels_to_unlock";

constexpr auto PICTURE_TEXTURE = "helperLeaderBoard_";

void setShown(DisplayObject* object, bool shown) {
    if (object) {
        object->setVisible(shown);
    }
}

/// The picture of an image element, which may also be a container whose first child it is.
Image* imageIn(DisplayObject* element) {
    if (auto* image = as<Image>(element)) {
        return image;
    }
    auto* holder = as<DisplayObjectContainer>(element);
    return holder && holder->numChildren() > 0 ? as<Image>(holder->getChildAt(0)) : nullptr;
}

// The maps are keyed by the id in decimal, so helper 7 is found under "7". An unknown id gives an
// empty string, which the callers take as nothing to set.
std::string valueIn(const std::map<std::string, std::string>& map, int id) {
    const auto found = map.find(std::to_string(id));
    return found == map.end() ? std::string() : found->second;
}

} // namespace

void HelperScrollItemView::updateConfig(const Value& settings) {
    // Null settings leave those read earlier in force.
    if (settings.isNull()) {
        return;
    }
    // Later settings are read into the record that already exists, so there is still one record
    // for all entries.
    if (itemViewConfig().config) {
        itemViewConfig().config->fromObject(settings);
    } else {
        itemViewConfig().config = make<HelperScrollItemViewConfig>(settings);
    }
}

const Ref<ColorMatrixFilter>& HelperScrollItemView::greyFilter() {
    Ref<ColorMatrixFilter>& grey = context().one<GreyFilter>().filter;
    if (!grey) {
        grey = make<ColorMatrixFilter>();
        // A saturation of -1 takes out all colour. The filter is made on first need and then
        // reused for each locked picture.
        grey->adjustSaturation(-1);
    }
    return grey;
}

void HelperScrollItemView::construct(DisplayObject* display) {
    // The lookups below start from _view, so it has to be taken first.
    takeView(display, "view must be glintra.display.Sprite and can not be null.");
    _pictureContainer = as<DisplayObjectContainer>(at("helperPersonage.helperIconContainer"));
    if (_pictureContainer && _pictureContainer->numChildren() > 0) {
        // The laid-out first child only marks the place and size of the picture: it stays hidden,
        // and drawPicture fits the real picture to it.
        _pictureContainer->getChildAt(0)->setVisible(false);
    }
    _figureBlock = at("helperPersonage.helperContainer.helperDragon");
    if (auto* block = as<LayoutBlock>(_figureBlock.get())) {
        _figure = as<IBoneAnimation>(block->element());
    }
    _levels = at("helperLevel");
    _progress = at("progressBar");
    _skill = at("helperAbility");
    _skillText = as<TextField>(at("helperAbility.descriptionSkill"));
    // The text is kept with its "{0}", because drawing overwrites the field and the next helper
    // needs the placeholder again.
    _skillTemplate = _skillText ? _skillText->text() : std::string();
    _hint = at("tooltipHelper");
    _hintText = as<TextField>(at("tooltipHelper.description"));
    _hintTemplate = _hintText ? _hintText->text() : std::string();
}

DisplayObject* HelperScrollItemView::at(std::string_view path) const {
    DisplayObject* found = _view.get();
    // Walks down one name at a time, so "helperLevel.levelMax" is the child levelMax of the child
    // helperLevel. A missing name, or a step into something that is not a container, gives null,
    // and the remaining steps keep it null.
    for (const std::string& name : StringUtils::split(path, ".")) {
        auto* holder = as<DisplayObjectContainer>(found);
        found = holder ? holder->getChildByName(name) : nullptr;
    }
    return found;
}

void HelperScrollItemView::onTouch(TouchEvent& event) {
    if (!DialogMobile::isTouchPhaseValid(event) || !_item || !_view->visible() || !_view->touchable()) {
        return;
    }
    const Touch* touch = event.getTouch(_view.get());
    if (touch && FatFingersUtil::isInPaddingAreaOfDisplayObject(_view.get(), touch, 0)) {
        _item->touched();
    }
}

void HelperScrollItemView::update(IScrollItem* item) {
    // The draw methods read the item and its record relying on _valid alone, so it has to be
    // settled before them. An item without a record leaves the entry blank.
    _valid = bind(item) && _item->helperData();
    drawFigure();
    drawPicture();
    drawLevels();
    drawProgress();
    drawSkill();
    drawHint();
    drawChoice();
}

void HelperScrollItemView::drawChoice() {
    // The dragon that the shown level charges has the marked card, so that the dialog tells who helps there.
    const Ref<LevelInfo>& level = context().flags().currentLevel;
    // The order of the tests matters, as each one guards the reads to its right: without a valid
    // item or a current level nothing further is touched.
    const bool isChosen =
        _valid && _item->isUnlocked() && level && !level->gameHelperConditions().isNull() &&
        GameHelperConditionsConverter::getHelperID(level->gameHelperConditions()) == _item->helperData()->id;
    setShown(at("cardChosen"), isChosen);
}

void HelperScrollItemView::drawFigure() {
    if (!_figureBlock) {
        return;
    }
    _figureBlock->setVisible(_valid);
    if (!_valid || !_figure || !itemViewConfig().config) {
        return;
    }
    const std::string& animation =
        _item->isUnlocked() ? itemViewConfig().config->animActive : itemViewConfig().config->animInactive;
    // An empty name in the settings leaves the figure with the animation that it has.
    if (!animation.empty()) {
        _figure->setCurrentAnimationName(animation);
    }
    const std::string skeleton = valueIn(itemViewConfig().config->skeletons, _item->helperData()->id);
    // A figure still waiting for its names only gets the skeleton's name and is released from the
    // wait. Afterwards a different skeleton, as when the entry passes to another helper, also
    // needs init, while the same one just goes on playing.
    if (!skeleton.empty() && _figure->waitForAssetsNames()) {
        _figure->setSkeletonName(skeleton);
        _figure->setWaitForAssetsNames(false);
    } else if (!skeleton.empty() && skeleton != _figure->skeletonName()) {
        _figure->setSkeletonName(skeleton);
        _figure->init();
    }
    _figure->playAnimation(_figure->currentAnimationName());
}

void HelperScrollItemView::drawPicture() {
    if (!_pictureContainer) {
        return;
    }
    if (!_valid) {
        _pictureContainer->setVisible(false);
        return;
    }
    // The old picture leaves before the placeholder is chosen, so that child 0 is the laid-out one
    // again. Its filter comes off first, since other locked pictures share the grey filter and it
    // must outlive this one.
    if (const auto old = std::exchange(_picture, nullptr)) {
        old->setFilter(nullptr);
        old->removeFromParent(true);
    }
    // A container with no child of its own serves as the measure itself.
    const DisplayObject* placeholder =
        _pictureContainer->numChildren() > 0 ? _pictureContainer->getChildAt(0) : _pictureContainer.get();
    if (const auto texture = DisplayManager::getTexture(PICTURE_TEXTURE + std::to_string(_item->helperData()->id))) {
        _picture = make<Image>(texture);
        DialogMobile::fitObject(_picture, placeholder);
        if (!_item->isUnlocked()) {
            _picture->setFilter(greyFilter());
        }
        _pictureContainer->addChild(_picture);
    }
    _pictureContainer->setVisible(true);
}

void HelperScrollItemView::drawLevels() {
    if (!_levels) {
        return;
    }
    const bool shown = _valid && _item->isUnlocked();
    _levels->setVisible(shown);
    if (!shown) {
        return;
    }
    setShown(at("helperLevel.levelMax"), _item->maxUpgraded());
    // At skill 2 the marks 1 and 2 turn yellow and mark 3 does not. Once everything is upgraded
    // the three marks give way to the single levelMax.
    for (int mark = 1; mark <= LEVEL_MARKS; ++mark) {
        const std::string path = "helperLevel.level_" + std::to_string(mark);
        setShown(at(path), !_item->maxUpgraded());
        setShown(at(path + ".yellowHelperLevelState_2"), _item->helperData()->helperSkillLevel >= mark);
    }
}

void HelperScrollItemView::drawProgress() {
    if (!_progress) {
        return;
    }
    const bool shown = _valid && _item->isUnlocked() && !_item->maxUpgraded();
    _progress->setVisible(shown);
    if (!shown) {
        return;
    }
    // Level 7 gives 7 % 5 = 2, so steps 1 and 2 are filled and step 3 is the current one. Level 5
    // gives 0: the row starts again with step 1 as the current one.
    const int steps = _item->helperData()->itemLevel % MAX_LEVEL;
    for (int mark = 1; mark <= PROGRESS_MARKS; ++mark) {
        setShown(at("progressBar.progress_" + std::to_string(mark)), mark <= steps);
        setShown(at("progressBar.current_" + std::to_string(mark)), mark == steps + 1);
    }
}

void HelperScrollItemView::drawSkill() {
    if (!_skill) {
        return;
    }
    _skill->setVisible(_valid);
    if (!_valid) {
        return;
    }
    if (_skillText) {
        // The settings name a text key; shown raw it would be the key itself.
        const std::string& key = _item->actionDescription();
        _skillText->setText(
            StringUtils::replaceFirst(_skillTemplate, "{0}", key.empty() ? key : Language::getText(key)));
    }
    const bool unlocked = _item->isUnlocked();
    setShown(at("helperAbility.helperAbilityActive"), unlocked);
    setShown(at("helperAbility.helperAbilityLocked"), !unlocked);
    // The active and the locked child each hold a skillIcon, so the texture has to go to the one
    // that was just shown.
    const std::string shownChild = unlocked ? "helperAbility.helperAbilityActive" : "helperAbility.helperAbilityLocked";
    const int id = _item->helperData()->id;
    const std::string textureName =
        itemViewConfig().config
            ? valueIn(unlocked ? itemViewConfig().config->iconsActive : itemViewConfig().config->iconsInactive, id)
            : "";
    Image* icon = imageIn(at(shownChild + ".skillIcon"));
    if (const auto texture = textureName.empty() ? nullptr : DisplayManager::getTexture(textureName); icon && texture) {
        icon->setTexture(texture);
    }
}

void HelperScrollItemView::drawHint() {
    if (!_hint) {
        return;
    }
    const bool shown = _valid && _item->showHint();
    _hint->setVisible(shown);
    if (shown && _hintText) {
        _hintText->setText(Language::getText(HINT_KEY, _item->levelsToUnlock()));
    }
}

} // namespace skyrowan
