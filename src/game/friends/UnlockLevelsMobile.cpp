/*
 * Fills the gate dialog, wires its touches and carries out whichever way past the gate the player
 * picks. prepare settles the episode and the locker level, and fill draws the price, helpers,
 * timer, video slots and bonus from them. activate wires taps according to what fill left visible,
 * so filling has to come first. The ways through end in UnlockLevelsController or LevelWinHelper,
 * and the dialog closes when NEW_LEVELS_UNLOCKED arrives on the bus. onHideComplete then takes
 * down what was added or looked up for this showing.
 */
#include "game/friends/UnlockLevelsMobile.h"

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "engine/time/Activity.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "foundation/utils/StringUtils.h"
#include "game/ads/Ads.h"
#include "game/animation/actions/TweenPackage.h"
#include "game/player/AppUserModel.h"
#include "game/player/MergeManager.h"
#include "game/player/UnlockLevelsController.h"
#include "game/records/rewards/ItemData.h"
#include "game/rewards/LevelWinHelper.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/rules/boosters/BoosterRegistry.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/shell/UserModel.h"
#include "game/shell/sound/Sounds.h"
#include "game/shell/texts/Language.h"
#include "game/shell/views/MaskingSprite.h"
#include "game/shell/views/records/TextUIProperties.h"
#include "game/shop/Shop.h"
#include "game/shop/ShopMobile.h"
#include "game/shop/UnlockLevelsItem.h"
#include "game/social/AskForHelpDialog.h"
#include "game/social/AskForHelpMobile.h"
#include "game/social/FriendsModelData.h"
#include "game/social/SocialController.h"
#include "game/tracking/EconomyReports.h"
#include "game/tracking/TrackedLevel.h"
#include "game/ui/dialogs/AlertMobile.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/views/UIElement.h"
#include "game/ui/widgets/DisplayObjectLoader.h"

#include <fmt/format.h>

namespace skyrowan {
namespace {

constexpr auto BONUS_PULSE = "BoosterOfferPanelPulse";

bool isLoggedIn() {
    // Being logged in means having a non-empty social id; the buttons and askFriends both go by
    // this.
    return !MergeManager::userSocialId().empty();
}

/// The photo's place in its slot, as shares of the slot: "x,y,width,height".
std::optional<Rectangle> photoBounds() {
    const Value bounds = UnlockLevelsMobile::cfg()["bounds"];
    // Bounds that are missing, not a string or not made of four parts let the photo fill the whole
    // slot. With "0.1,0.1,0.8,0.8" and a slot of 100 by 100, the photo sits at 10,10 and measures
    // 80 by 80.
    if (!bounds.isString()) {
        return Rectangle{0, 0, 1, 1};
    }
    const std::vector<std::string> parts = StringUtils::split(bounds.toString(), ",");
    if (parts.size() != 4) {
        return Rectangle{0, 0, 1, 1};
    }
    return Rectangle{Value(parts[0]).toNumber(), Value(parts[1]).toNumber(), Value(parts[2]).toNumber(),
                     Value(parts[3]).toNumber()};
}

} // namespace

const Value& UnlockLevelsMobile::cfg() {
    return Config::keptEntry(Config::DISPLAY_CONFIG, "UnlockLevelsMobile");
}

std::string UnlockLevelsMobile::slotName(const char* slot, int index, std::string_view child) {
    // VIDEO_SLOT, 1 and ".enableAdVideo" give "interactiveLayer.adVideoHolder1.enableAdVideo";
    // without a child the name is that of the slot itself.
    return fmt::format("{}{}{}", slot, index, child);
}

int UnlockLevelsMobile::videosWatched() const {
    return UnlockLevelsController::getVideoRewardObtainCount(_episodeId);
}

// Filling

void UnlockLevelsMobile::prepare(const Value& params) {
    _episodeId = Main::userModel()->episode();
    _lockerLevelId = LevelWinHelper::getLastWinLevelId(Realms::REGULAR);
    // The parameters are the episode and then the locker level. Either may be absent or null, and
    // then the default taken above stands.
    if (params.size() > 0 && !params[0].isNull()) {
        _episodeId = toInt32(params[0].toNumber());
    }
    if (params.size() > 1 && !params[1].isNull()) {
        _lockerLevelId = toInt32(params[1].toNumber());
    }
    if (_view) {
        fill();
    }
    DialogMobile::prepare(params);
}

void UnlockLevelsMobile::fill() {
    const int lastLevel = LevelWinHelper::maxLevelId();
    const TrackedLevel current = TrackedLevel::current();
    // At or past the highest level nothing is filled in and no window is reported: if that level
    // is 100, a locker level of 99 goes on and 100 stops here.
    if (_lockerLevelId >= lastLevel || current.id >= lastLevel) {
        return;
    }
    showPrice();
    // The timer caption starts hidden and comes back below only if the view has a timer and there
    // is time to show.
    for (const char* hidden : {DESCRIPTION, TIMER_CAPTION}) {
        if (_view->getDisplayByName(hidden)) {
            _view->setElementVisible(hidden, false);
        }
    }
    if (const Ref<UIElement> timer = _view->getElementByName(TIMER)) {
        _timer = as<TextField>(timer->display());
        const TextUIProperties* text = timer->properties()->textRecord();
        // The text key is taken from the element's properties, because showTimer replaces the
        // field's text at each update and needs the key again.
        _timerKey = text ? text->text : std::string();
        const std::string time = UnlockLevelsController::timeString();
        showTimer(time);
        if (_view->getDisplayByName(TIMER_CAPTION)) {
            _view->setElementVisible(TIMER_CAPTION, !time.empty());
        }
    }
    showVideoSlots();
    showButtons();
    showBonus();
    context().get<EconomyReports>().showContentLockerWindow(_lockerLevelId, context().flags().realm, current.type);
}

void UnlockLevelsMobile::showPrice() {
    const Ref<ShopItem> item = context().get<Shop>().getItemById(ShopMobile::ITEM_OPEN_EPISODE);
    // With no item on sale, or enough videos watched, the price text is left as it stands and only
    // the helpers are drawn.
    if (!item || videosWatched() >= FREE_UNLOCK_COUNT) {
        showHelpers();
        return;
    }
    // The item learns its level before its cost is read, so a cost that depends on the level is
    // the one for this gate.
    if (auto* unlock = as<UnlockLevelsItem>(item)) {
        unlock->setLevelId(_lockerLevelId);
    }
    const int cost = item->cost();
    if (_view->getTextFieldByName(PRICE)) {
        _view->setElementText(PRICE, std::to_string(cost));
    }
    if (cost != 0) {
        showHelpers();
    }
}

void UnlockLevelsMobile::showHelpers() {
    const auto helpers = FriendsModelData::getUnlockHelpers(_episodeId + 1, _lockerLevelId);
    // Every slot is visited, not just those with a helper, so that a slot left over is reset to
    // its empty look. Two helpers with users fill slots 0 and 1, and slot 2 gets an empty address.
    // A helper without a user counts as none.
    for (int index = 0; index < SLOTS; ++index) {
        const bool hasHelper = index < std::ssize(helpers) && helpers[index]->user;
        showHelperSlot(index, hasHelper ? helpers[index]->user->PhotoBig() : std::string());
    }
}

void UnlockLevelsMobile::showHelperSlot(int index, const std::string& photoUrl) {
    const Ref<Sprite> slot = _view->getSpriteByName(slotName(HELPER_SLOT, index));
    if (!slot || slot->numChildren() == 0) {
        return;
    }
    if (DisplayObject* marker = slot->getChildByName("addHelper")) {
        marker->setVisible(photoUrl.empty());
    }
    // Child 0 is the slot's empty picture. It gives the photo its size and place, and stays
    // visible until a photo has arrived.
    DisplayObject* empty = slot->getChildAt(0);
    empty->setVisible(true);
    if (DisplayObject* old = slot->getChildByName("avatarPlayer")) {
        old->removeFromParent(true);
    }
    const auto holder = make<Sprite>();
    // The transparent quad gives the holder the size of the empty picture. It must stay the
    // holder's child 0, since the photo is measured against it later.
    const auto area = make<Quad>(empty->width(), empty->height());
    area->setAlpha(0);
    holder->addChild(area);
    // Moves the holder to the empty picture's top left corner by taking out its scaled pivot: an x
    // of 50 with a pivotX of 40 and a scaleX of 0.5 gives 30.
    holder->moveTo(empty->x() - empty->pivotX() * empty->scaleX(), empty->y() - empty->pivotY() * empty->scaleY());
    slot->addChildAt(holder, 1);
    if (photoUrl.empty()) {
        return;
    }
    // The picture may arrive after the slot has been refilled or the view has gone, so the
    // callback keeps neither object alive and checks both.
    const Weak<Sprite> weakSlot = slot;
    const Weak<Sprite> weakHolder = holder;
    const auto onPicture = [weakSlot, weakHolder](MaskingSprite* picture) {
        Sprite* inSlot = weakSlot.get();
        Sprite* container = weakHolder.get();
        if (!container || !picture) {
            return;
        }
        // The photo takes the place of the placeholder that came first.
        while (container->numChildren() > 1 && container->getChildAt(container->numChildren() - 1) != picture) {
            // Stops at the measuring quad, or as soon as the new picture is on top, so neither of
            // them is removed.
            container->getChildAt(container->numChildren() - 1)->removeFromParent(true);
        }
        if (container->getChildIndex(picture) < 0) {
            container->addChild(picture);
        }
        // A holder that no longer sits in its slot must not hide that slot's empty picture.
        if (!inSlot || container->parent() != inSlot) {
            return;
        }
        // Without display settings the picture keeps the place and size it came with.
        if (!cfg().isNull()) {
            const Rectangle share = *photoBounds();
            const double width = container->getChildAt(0)->width();
            const double height = container->getChildAt(0)->height();
            picture->moveTo(share.x * width, share.y * height);
            picture->setWidth(share.width * width);
            picture->setHeight(share.height * height);
        }
        inSlot->getChildAt(0)->setVisible(false);
    };
    DisplayObjectLoader::load(photoUrl, holder.get(), callback(this, onPicture), true, ScaleMode::SHOW_ALL,
                              Config::getGameSettingsConfig(UserModel::DEFAULT_AVATAR_BIG_TEXTURE_NAME).toString());
}

void UnlockLevelsMobile::showTimer(const std::string& time) {
    // Runs from fill and again at each timer update. An empty time clears the field, and without a
    // text key the bare time is shown.
    if (!_timer) {
        return;
    }
    if (time.empty()) {
        _timer->setText({});
    } else {
        _timer->setText(_timerKey.empty() ? time : Language::getText(_timerKey, time));
    }
}

void UnlockLevelsMobile::showButtons() {
    // At most one of the two buttons is left visible, and activate wires only a visible one, so a
    // change of login needs both steps again.
    if (_view->getDisplayByName(ASK_BUTTON)) {
        _view->setElementVisible(ASK_BUTTON, isLoggedIn());
    }
    if (_view->getDisplayByName(LOGIN_BUTTON)) {
        _view->setElementVisible(LOGIN_BUTTON, !isLoggedIn());
    }
}

void UnlockLevelsMobile::showBonus() {
    const auto* unlock = as<UnlockLevelsItem>(context().get<Shop>().getItemById(ShopMobile::ITEM_OPEN_EPISODE));
    if (!unlock) {
        return;
    }
    // A second filling would otherwise stack a new icon on the old one.
    if (_bonusIcon) {
        std::exchange(_bonusIcon, nullptr)->removeFromParent(true);
    }
    const Ref<ItemData> bonus = unlock->bonusItem();
    Ref<Texture> texture;
    if (bonus && bonus->count > 0) {
        if (_view->getTextFieldByName(BONUS_COUNT)) {
            _view->setElementText(BONUS_COUNT, std::to_string(bonus->count));
        }
        if (const Ref<BoosterMobile> booster = BoosterRegistry::getBoosterByType(bonus->id)) {
            // The names are tried from the big icon to the in-game one, and the first that yields
            // a texture wins.
            for (const std::string& name : {booster->iconBig(), booster->icon(), booster->iconIngame()}) {
                if (!texture && !name.empty()) {
                    texture = DisplayManager::getTexture(name);
                }
            }
        }
    }
    // No bonus, an unknown booster or a missing texture all end here, with the bonus elements
    // removed from the view rather than hidden. The holder lies inside the panel, so it is looked
    // up before the panel goes.
    if (!texture) {
        for (const char* element : {BONUS_HOLDER, BONUS_PANEL, BONUS_COUNT}) {
            if (const auto display = _view->getDisplayByName(element)) {
                display->removeFromParent(true);
            }
        }
        return;
    }
    _bonusIcon = make<Image>(texture);
    _bonusIcon->alignPivot();
    if (const Ref<Sprite> holder = _view->getSpriteByName(BONUS_HOLDER)) {
        if (holder->numChildren() > 0) {
            DisplayObject* place = holder->getChildAt(0);
            place->setVisible(false);
            fitObject(_bonusIcon.get(), place);
            // Puts the icon's pivot, centred by alignPivot, on the middle of the placeholder: an x
            // of 10, a width of 80 and a pivotX of 0 give 50.
            _bonusIcon->moveTo(place->x() + place->width() / 2 - place->pivotX() * place->scaleX(),
                               place->y() + place->height() / 2 - place->pivotY() * place->scaleY());
        }
        holder->addChild(_bonusIcon);
        // The tween is kept so that onHideComplete can stop it before the icon is removed.
        _pulse = TweenPackage::tween(_bonusIcon.get(), BONUS_PULSE);
    }
}

void UnlockLevelsMobile::showVideoSlots() {
    const int watched = videosWatched();
    for (int index = 0; index < SLOTS; ++index) {
        const std::string slot = slotName(VIDEO_SLOT, index);
        if (!_view->getDisplayByName(slot)) {
            continue;
        }
        // Slots fill from the left: with one video watched, slot 0 shows its enabled picture and
        // slots 1 and 2 their disabled ones.
        const bool isWatched = index < watched;
        for (const auto& [child, shown] : {std::pair{".disableAdVideo", !isWatched}, {".enableAdVideo", isWatched}}) {
            if (_view->getDisplayByName(slot + child)) {
                _view->setElementVisible(slot + child, shown);
            }
        }
        // A watched slot loses its tap, so it can't start another video. The others get theirs
        // only while the dialog is active.
        if (isWatched) {
            offTap(slot);
        } else if (_isActive) {
            onTap(slot, callback(this, &UnlockLevelsMobile::watchVideo));
        }
    }
}

// Touches

void UnlockLevelsMobile::activate() {
    // None of the unlocking methods closes the dialog itself; this event does, whichever way the
    // levels were opened.
    _whileActive.listen(context().bus(), GameEvents::NEW_LEVELS_UNLOCKED, callback(this, [this] { closeDialog(); }));
    if (_view) {
        closeOnTap(CLOSE_BUTTON);
        onTap(MAIN_BUTTON, callback(this, &UnlockLevelsMobile::unlock));
        const auto ask = _view->getDisplayByName(ASK_BUTTON);
        if (ask && ask->visible()) {
            onTap(ASK_BUTTON, callback(this, &UnlockLevelsMobile::askFriends));
        }
        const auto login = _view->getDisplayByName(LOGIN_BUTTON);
        if (login && login->visible()) {
            onTap(LOGIN_BUTTON, callback(this, &UnlockLevelsMobile::logIn));
        }
        // Helper slots ask for help whether or not they hold a photo, and also for a player who
        // isn't logged in; askFriends sorts that out.
        for (int index = 0; index < SLOTS; ++index) {
            onTap(slotName(HELPER_SLOT, index), callback(this, &UnlockLevelsMobile::askFriends));
        }
        if (_timer) {
            _whileActive.listen(context().bus(), GameEvents::UNLOCK_LEVELS_TIMER_UPDATE,
                                callback(this, &UnlockLevelsMobile::showTimer));
        }
    }
    DialogMobile::activate();
    // The slots were first drawn during filling, before the dialog was active, so they are gone
    // through again here to receive their taps.
    if (_view) {
        showVideoSlots();
    }
}

void UnlockLevelsMobile::deactivate() {
    DialogMobile::deactivate();
}

void UnlockLevelsMobile::unlock() {
    context().get<Sounds>().playSound("sound_check_button");
    // Helpers and videos are counted apart: three of either open the gate free, while two helpers
    // and two videos still lead to buying.
    if (UnlockLevelsController::getUnlockHelpersCount(Realms::REGULAR) >= FREE_UNLOCK_COUNT ||
        videosWatched() >= FREE_UNLOCK_COUNT) {
        UnlockLevelsController::unlockLevels();
        return;
    }
    LevelWinHelper::buyUnlockLevels();
}

void UnlockLevelsMobile::askFriends() {
    context().get<Sounds>().playSound("sound_check_button");
    // A player without a social id is sent to log in instead of to the request. The dialog hides
    // in both cases.
    if (isLoggedIn()) {
        context().one<AskForHelpDialog>().dialog().askForLevels();
    } else {
        Main::loginSocial();
    }
    hide();
}

void UnlockLevelsMobile::logIn() {
    context().get<Sounds>().playSound("sound_check_button");
    SocialController::logIn();
    hide();
}

void UnlockLevelsMobile::watchVideo() {
    // Ads that aren't allowed here and an ad that can't be shown give different messages; neither
    // counts as a watched video.
    if (!context().get<Ads>().isAllowedInLocation(AD_EVENT)) {
        AlertMobile::showText("no_connection");
        return;
    }
    context().get<Ads>().showRewardVideoByEventType(AD_EVENT, callback(this, &UnlockLevelsMobile::onVideoEnd),
                                                    callback([] { AlertMobile::showText("popup_no_ads"); }));
}

void UnlockLevelsMobile::onVideoEnd(bool isRewarded) {
    if (!isRewarded) {
        return;
    }
    // The reward is recorded before the slots are redrawn, because they read the count back
    // through videosWatched.
    UnlockLevelsController::onUnlockVideoRewardObtain(_episodeId);
    if (_view) {
        showVideoSlots();
    }
    // A video plays over the game: its pause is counted only once the player is back in it.
    Activity::whenActive(callback(this, [this] {
        _pending.hold(Clock::main().delayCall(callback(this, &UnlockLevelsMobile::afterVideo), AFTER_VIDEO_DELAY));
    }));
}

void UnlockLevelsMobile::afterVideo() {
    // A second video only announces the new count. The third sets the price to 0 and unlocks
    // without a further tap.
    if (videosWatched() < FREE_UNLOCK_COUNT) {
        context().bus().dispatch(GameEvents::UNLOCK_LEVELS_UPDATE);
        return;
    }
    if (_view && _view->getTextFieldByName(PRICE)) {
        _view->setElementText(PRICE, "0");
    }
    UnlockLevelsController::unlockLevels();
}

void UnlockLevelsMobile::onHideComplete() {
    // The tween goes first, since it works on the icon removed next. Each field is emptied as its
    // object is handed over, so a repeated call finds nothing to remove.
    if (_pulse) {
        std::exchange(_pulse, nullptr)->stop(false, true);
    }
    if (_bonusIcon) {
        std::exchange(_bonusIcon, nullptr)->removeFromParent(true);
    }
    if (_view) {
        // These buttons leave the view altogether, which is why showButtons and activate look each
        // one up before using it.
        for (const char* button : {ASK_BUTTON, LOGIN_BUTTON}) {
            if (const auto display = _view->getDisplayByName(button)) {
                display->removeFromParent(true);
            }
        }
    }
    if (_timer) {
        std::exchange(_timer, nullptr)->removeFromParent(true);
    }
    _timerKey.clear();
    DialogMobile::onHideComplete();
}

} // namespace skyrowan
