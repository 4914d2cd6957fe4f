/*
 * Builds a reward popup from names and templates in the view's config, choosing a container by the
 * number of rewards and placing a copied template at each of its slots. The config must be loaded
 * before anything else, since the slot, template and button names come from it, with defaults as a
 * fallback. Collecting leads from closeDialog through the view's tween group to
 * onRewardsGetAnimationComplete, and onHideComplete then runs the caller's action.
 * LevelRewardFlexible adds the payment of coins and soft currency to that path, guarded so that it
 * happens once.
 */
#include "game/realms/dialogs/ExtraEpisodeRewardFlexible.h"

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/text/TextField.h"
#include "engine/time/Clock.h"
#include "game/player/AppUserModel.h"
#include "game/records/rewards/ItemData.h"
#include "game/records/rewards/getRewardsVector.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/rules/boosters/BoosterRegistry.h"
#include "game/rules/goals/flow/EndReply.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/shell/sound/Sounds.h"
#include "game/shell/views/records/BaseUIProperties.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/views/UIElement.h"
#include "game/ui/views/builder/DialogUIBuilder.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {

void ExtraEpisodeRewardFlexible::construct(const std::string& realm, bool isAdditionalName) {
    // Without isAdditionalName the argument is used as the view name itself, with no alias lookup.
    DialogMobile::construct(isAdditionalName ? Realms::getRealmAlias(realm) : realm, isAdditionalName);
}

std::string ExtraEpisodeRewardFlexible::viewConfigName() const {
    std::string configName = DialogMobile::viewConfigName();
    // The name is replaced only if it is set and has no config entry. The flag limits this to one
    // try, so later calls return whatever name was settled then.
    if (_hasCheckedName || customViewName().empty() || !DialogView::configOf(configName).isNull()) {
        return configName;
    }
    _hasCheckedName = true;
    // A realm without an entry of its own takes the one of the realm being shown; the main map the plain one.
    auto* self = const_cast<ExtraEpisodeRewardFlexible*>(this);
    const std::string shownAlias = Realms::isRegular() ? std::string() : Realms::getRealmAlias(context().flags().realm);
    const std::string className = name();
    // Keeps the form of the name: one that contained the class name becomes the class name plus
    // the shown realm's alias, and any other becomes the alias alone. On the main map the alias is
    // empty, which leaves the bare class name in the first case.
    self->setCustomViewName(customViewName().find(className) != std::string::npos ? className + shownAlias
                                                                                  : shownAlias);
    return DialogMobile::viewConfigName();
}

Value ExtraEpisodeRewardFlexible::getConfigValue(std::string_view key, const Value& fallback) const {
    // Only null falls back; a configured zero or false counts as a value.
    const Value value = _config.isMap() ? _config[key] : Value();
    return value.isNull() ? fallback : value;
}

std::string ExtraEpisodeRewardFlexible::configText(std::string_view key, std::string_view fallback) const {
    return getConfigValue(key, std::string(fallback)).toString();
}

void ExtraEpisodeRewardFlexible::initConfig() {
    // Without a view the config is null, and each lookup then gives its default.
    _config = _view ? DialogView::configOf(_view->configName())["config"] : Value();
}

// Walks a dotted path one name at a time, from the given container or, without one, from the view.
// For "icon.frame" the first step takes characters 0 to 3 and the second starts at 5; after it
// begin is 11, past the length of 10, and the loop ends. A missing child, or a step into something
// that is not a container, gives null.
DisplayObject* ExtraEpisodeRewardFlexible::getChildByName(std::string_view path, DisplayObject* container) const {
    DisplayObject* current = container ? container : static_cast<DisplayObject*>(_view.get());
    std::size_t begin = 0;
    while (current && begin <= path.size()) {
        const std::size_t end = std::min(path.find('.', begin), path.size());
        const auto* parent = as<DisplayObjectContainer>(current);
        current = parent ? parent->getChildByName(path.substr(begin, end - begin)) : nullptr;
        begin = end + 1;
    }
    return current;
}

void ExtraEpisodeRewardFlexible::prepare(const Value& params) {
    initConfig();
    // Hides the numbered containers before updateRewardSlots shows one, so a repeated prepare with
    // another number of rewards does not leave two visible.
    initRewardSlots();
    _mainButtonAction = params[0].isCallback() ? params[0].to<Callback<>>() : nullptr;
    _rewards = prepareRewards(params[1]);
    updateRewardSlots();
    DialogMobile::prepare(params);
}

std::vector<Ref<ItemData>> ExtraEpisodeRewardFlexible::prepareRewards(const Value& rewards) {
    std::vector<Ref<ItemData>> items = getRewardsVector(rewards);
    if (!rewards.isList()) {
        // A list keeps the order it was given in. Other forms are sorted by falling id, and equal
        // ids keep their order: 3, 7, 3 becomes 7, 3, 3.
        std::ranges::stable_sort(items, [](const Ref<ItemData>& a, const Ref<ItemData>& b) { return a->id > b->id; });
    }
    return items;
}

void ExtraEpisodeRewardFlexible::initRewardSlots() {
    if (!_view) {
        return;
    }
    const int slots = getConfigValue("maxSlotsCount", DEFAULT_MAX_SLOTS).toInt();
    const std::string containers = configText("containerNameTemplate", "interactiveLayer.container{0}");
    for (int count = 1; count <= slots; ++count) {
        _view->setElementVisible(getParametredString(containers, count), false);
    }
}

void ExtraEpisodeRewardFlexible::updateRewardSlots() {
    const int count = static_cast<int>(_rewards.size());
    if (count == 0 || !_view) {
        return;
    }
    // The number of rewards selects the layout. With the default names, three rewards use
    // interactiveLayer.container3 and its slots slot1 to slot3.
    const std::string container =
        getParametredString(configText("containerNameTemplate", "interactiveLayer.container{0}"), count);
    // A count with no container of its own shows no rewards, but the dialog can still be collected
    // and closed.
    if (!_view->getDisplayByName(container)) {
        return;
    }
    const std::string slots = configText("slotNameTemplate", "interactiveLayer.container{0}.slot{1}");
    for (int k = 1; k <= count; ++k) {
        const Ref<DisplayObject> slot = _view->getDisplayByName(getParametredString(slots, count, k));
        // A missing slot drops only its own reward from the display; the others are still placed.
        if (!slot || !slot->parent()) {
            continue;
        }
        // The slot only marks a position and size, so it stays hidden even if no copy can be made.
        slot->setVisible(false);
        const ItemData& reward = *_rewards[k - 1];
        const std::string fallback = configText("rewardDefault", "interactiveLayer.rewardDefault");
        // Coins and soft currency have named keys, and other ids go by number: id 12 looks up
        // reward12 and falls back to the default template.
        const std::string key = reward.id == ItemData::REWARD_TYPE_COINS  ? std::string("rewardCoins")
                                : reward.id == ItemData::REWARD_TYPE_SOFT ? std::string("rewardSoft")
                                                                          : "reward" + std::to_string(reward.id);
        const std::string templateName = configText(key, fallback);
        const Ref<DisplayObject> copy = DialogUIBuilder::createElementByName(_view, templateName);
        if (!copy) {
            continue;
        }
        // Works in the coordinates of the slot's parent, which is right because the copy is added
        // to that same parent next.
        setRewardViewPosition(copy, slot, templateName);
        DisplayObjectContainer* parent = slot->parent();
        // Inserting at the slot's own index keeps the copy at the slot's depth among its siblings.
        parent->addChildAt(copy, parent->getChildIndex(slot));
        setRewardCount(copy, reward);
        setRewardIcon(copy, reward);
        copy->setVisible(true);
    }
    _view->setElementVisible(container, true);
}

void ExtraEpisodeRewardFlexible::setRewardViewPosition(DisplayObject* copy, const DisplayObject* slot,
                                                       std::string_view templateName) {
    const Ref<UIElement> element = _view->getElementByName(templateName);
    const auto& bounds = element && element->properties() ? element->properties()->bounds : std::nullopt;
    // Without configured bounds the copy is fitted by its actual size, and the slot's position is
    // then added to the offset this leaves.
    if (!bounds) {
        fitObject(copy, slot);
        copy->setX(copy->x() + slot->x());
        copy->setY(copy->y() + slot->y());
        return;
    }
    // Bounds are fractions of the view's unscaled size, so the products are the template's full
    // size. The smaller ratio makes both sides fit, and the rest is split evenly: a 200 by 100
    // template in a 100 by 100 slot gets scale 0.5 and moves down by 25.
    const double w = bounds->width * _view->unscaledWidth();
    const double h = bounds->height * _view->unscaledHeight();
    const double scale = std::min(slot->width() / w, slot->height() / h);
    copy->setScale(scale);
    copy->setX(slot->x() + (slot->width() - w * scale) / 2);
    copy->setY(slot->y() + (slot->height() - h * scale) / 2);
    initNewElementTweens(copy, templateName);
}

void ExtraEpisodeRewardFlexible::initNewElementTweens(DisplayObject* copy, std::string_view templateName) {
    if (const Ref<UIElement> element = _view->getElementByName(templateName); element && element->properties()) {
        _view->addTween(element->properties()->tween, copy, templateName);
    }
    // The template's children are the elements under its path; the copy's are found by the same names.
    const std::string prefix = std::string(templateName) + ".";
    const ElementMap& elements = _view->elements();
    // The map is ordered by path, so the template's children lie next to each other, and the loop
    // can stop at the first path without the prefix. The dot at the end of the prefix keeps
    // reward12 out of a search for reward1.
    for (auto entry = elements.lower_bound(prefix); entry != elements.end() && entry->first.starts_with(prefix);
         ++entry) {
        const Ref<UIElement>& child = entry->second;
        if (!child || !child->properties() || !child->properties()->tween) {
            continue;
        }
        // Cutting off the prefix turns the template's full path into one relative to the copy. The
        // tween is still registered under the full path.
        if (DisplayObject* target = getChildByName(std::string_view(entry->first).substr(prefix.size()), copy)) {
            _view->addTween(child->properties()->tween, target, entry->first);
        }
    }
}

void ExtraEpisodeRewardFlexible::setRewardCount(DisplayObject* copy, const ItemData& reward) {
    auto* text = as<TextField>(getChildByName(configText("itemCountTFName", "count"), copy));
    // The template's text is its own pattern. One without the placeholder is left as it is, so a
    // template may carry fixed text.
    if (text && text->text().find("{0}") != std::string::npos) {
        text->setText(getParametredString(text->text(), reward.count));
    }
}

// An empty result means there is no icon to draw, as for an unknown booster or an id with no
// texture.
std::string ExtraEpisodeRewardFlexible::getRewardIconTextureName(const ItemData& reward) const {
    if (reward.id > 0) {
        const auto booster = BoosterRegistry::getBoosterByType(reward.id);
        return booster ? booster->icon() : std::string();
    }
    if (reward.id == ItemData::REWARD_TYPE_COINS) {
        return configText("textureCoins", "fiveCoinsBig");
    }
    if (reward.id == ItemData::REWARD_TYPE_SOFT) {
        return configText("textureSoft", "softCurrencyPanel");
    }
    return {};
}

void ExtraEpisodeRewardFlexible::setRewardIcon(DisplayObject* copy, const ItemData& reward) {
    auto* holder = as<DisplayObjectContainer>(getChildByName(configText("itemIconName", "icon"), copy));
    if (!holder) {
        return;
    }
    if (const std::string texture = getRewardIconTextureName(reward); !texture.empty()) {
        createImageOnHolder(texture, holder, 1);
    }
    // Child 0 is removed whether or not an icon was drawn, so a reward without a texture does not
    // keep the template's picture.
    if (holder->numChildren() > 0) {
        holder->removeChildAt(0, true);
    }
}

void ExtraEpisodeRewardFlexible::activate() {
    onTap(configText("buttonCloseName", "interactiveLayer.buttonClose"),
          callback(this, &ExtraEpisodeRewardFlexible::closeDialog));
    onTap(configText("buttonMainName", "interactiveLayer.buttonMain"),
          callback(this, &ExtraEpisodeRewardFlexible::onMainButtonTouch));
    DialogMobile::activate();
}

void ExtraEpisodeRewardFlexible::closeDialog() {
    // Lets the collect sequence start only once, even if both buttons are tapped.
    if (_isUserActed) {
        return;
    }
    deactivate();
    _isUserActed = true;
    context().get<Sounds>().playSound("sound_extra_episode_reward");
    animateRewardsGet(callback(this, &ExtraEpisodeRewardFlexible::onRewardsGetAnimationComplete));
}

void ExtraEpisodeRewardFlexible::animateRewardsGet(Callback<> onComplete) {
    // Without a view, or when the group has no positive length, completion runs at once in the
    // same call, so closing never waits for a tween that does not exist.
    const double seconds = _view ? _view->startTweensGroup("CollectReward") : -1;
    if (seconds > 0) {
        Clock::main().delayCall(std::move(onComplete), seconds);
    } else {
        onComplete();
    }
}

void ExtraEpisodeRewardFlexible::onRewardsGetAnimationComplete() {
    // The dialog manager may have taken the dialog away meanwhile.
    if (isShown() && !isHiding()) {
        // Goes to the base directly, because this class's closeDialog returns early once
        // _isUserActed is set.
        DialogMobile::closeDialog();
    }
}

void ExtraEpisodeRewardFlexible::onHideComplete() {
    // Depends on the tap and not on the animation, so the action also runs when the dialog was
    // removed before the tweens ended.
    const bool acted = _isUserActed;
    DialogMobile::onHideComplete();
    if (acted) {
        if (const Callback<> action = std::exchange(_mainButtonAction, nullptr)) {
            action();
        }
    }
}

void LevelRewardFlexible::onRewardsGetAnimationComplete() {
    if (!isShown() || isHiding()) {
        return;
    }
    // Pays before closing, so the balance has changed by the time the caller's action runs.
    creditRewards();
    ExtraEpisodeRewardFlexible::onRewardsGetAnimationComplete();
}

void LevelRewardFlexible::onHideComplete() {
    // Covers a dialog taken away during the animation, when the method above returns without
    // paying. It must come before the base call, which runs the caller's action.
    if (_isUserActed) {
        creditRewards();
    }
    ExtraEpisodeRewardFlexible::onHideComplete();
}

void LevelRewardFlexible::creditRewards() {
    // Both the end of the animation and the end of the hide lead here; the exchange lets only the
    // first one pay.
    if (std::exchange(_isCredited, true)) {
        return;
    }
    double coins = 0;
    double soft = 0;
    // Sums first, so coin entries of 50 and 20 make one payment of 70. Rewards with other ids add
    // nothing to either sum.
    for (const auto& reward : _rewards) {
        coins += reward->id == ItemData::REWARD_TYPE_COINS ? reward->count : 0;
        soft += reward->id == ItemData::REWARD_TYPE_SOFT ? reward->count : 0;
    }
    if (const Ref<AppUserModel>& player = Main::userModel()) {
        if (coins > 0) {
            player->presentCoins(coins);
        }
        if (soft > 0) {
            player->presentSoftCurrency(soft);
        }
    }
}

} // namespace skyrowan
