/*
 * Shows a promotion as a dialog around a picture that is loaded first. requestForDataAndShow()
 * queues the dialog halted, and onPicture() releases it, or closes it for good when the picture
 * comes too late or during a game. An optional countdown ends in a forced state, in which closing
 * opens the link and leaves the dialog standing. PromotionDialog follows the same path and adds an
 * install button.
 */
#include "game/shop/banners/NewAdventureMobile.h"

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "engine/host/Host.h"
#include "engine/host/Http.h"
#include "engine/time/SystemTime.h"
#include "engine/time/Timer.h"
#include "foundation/time/TimeUtil.h"
#include "game/ads/marketing/MarketingHooks.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/views/MaskingSprite.h"
#include "game/tracking/PopupReports.h"
#include "game/tracking/Reports.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/widgets/DisplayObjectLoader.h"

#include <algorithm>

namespace skyrowan {
namespace {

constexpr Milliseconds TICK = 1000;

using PromotionTrack = void (PopupReports::*)(unsigned, std::string_view, std::string_view, std::string_view);

// The event is chosen by a pointer to a member function, so all share one set of arguments.
// Without a current level nothing is sent.
void trackPromotion(PromotionTrack send, const std::string& location) {
    if (const LevelInfo* level = context().flags().currentLevel) {
        (context().get<PopupReports>().*send)(level->id(), context().flags().realm, level->levelType(), location);
    }
}

} // namespace

bool NewAdventureMobile::hasInstance() {
    const auto* shown = context().get<Dialogs>().getDialogByClass<NewAdventureMobile>(false);
    // A dialog that is closed for good may still be found while it hides, so it does not count as
    // an instance.
    return shown && !shown->isClosedForGood();
}

bool NewAdventureMobile::isOpenableLink(std::string_view link) {
    const bool isPlain =
        std::ranges::none_of(link, [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; });
    return isPlain && Http::isWebAddress(link) && link.find("://") + 3 < link.size();
}

void NewAdventureMobile::openCrossPromotion(const BannerRequest& banner) {
    const auto window = make<NewAdventureMobile>();
    window->setCallbackAfterShow(banner.afterShow);
    window->updateLocation(banner.location)
        .requestForDataAndShow(banner.link, banner.picture, banner.withMainButton, banner.forceTime);
}

void NewAdventureMobile::openPromotion(const BannerRequest& banner) {
    make<PromotionDialog>()->updateLocation(banner.location).requestForDataAndShow(banner.link, banner.picture);
}

NewAdventureMobile& NewAdventureMobile::updateLocation(std::string location) {
    _location = std::move(location);
    return *this;
}

void NewAdventureMobile::requestForDataAndShow(const std::string& link, const std::string& pictureUrl,
                                               bool withMainButton, int forceTime) {
    if (pictureUrl.empty()) {
        return;
    }
    // Everything from an earlier request is reset here, because prepare() may send the same dialog
    // through this method again.
    _isHalted = true;
    _link = link;
    _pictureUrl = pictureUrl;
    _withMainButton = withMainButton;
    _forceTime = forceTime;
    _picture = nullptr;
    _hasArrived = false;
    _isClosedForGood = false;
    _killView = false;
    initializeView();
    if (!_view) {
        return;
    }
    _requestTime = SystemTime::now();
    prepareHolders();
    // While this is set, a picture that arrives inside load() is only put aside; it is handled
    // below, once the dialog is in the queue.
    _isRequesting = true;
    // The picture is placed on its arrival, so the loader is given no holder.
    DisplayObjectLoader::load(_pictureUrl, nullptr, callback(this, &NewAdventureMobile::onPicture));
    _isRequesting = false;
    context().get<Dialogs>().addDialog(this);
    trackPromotion(&PopupReports::popupPromotionShow, _location);
    // A package's picture comes at once, before the dialog stood in the queue.
    if (const Ref<MaskingSprite> early = std::exchange(_earlyPicture, nullptr)) {
        onPicture(early);
    }
}

void NewAdventureMobile::prepareHolders() {
    _view->setElementVisible(AD_HOLDER, false);
    // A countdown left from an earlier request would go on ticking and force the redirect too
    // soon.
    if (_countdown) {
        std::exchange(_countdown, nullptr)->cancel();
    }
    _isForcedRedirect = false;
    // A negative time means no countdown, and a view without the element for it gets none either,
    // whatever the time.
    const bool hasCountdown = _forceTime >= 0 && _view->getDisplayByName(ADDITIONAL_INFO);
    _view->setElementVisible(ADDITIONAL_INFO, hasCountdown);
    if (hasCountdown) {
        _view->setElementVisible(TITLE, false);
        startCountdown();
    }
    if (!_withMainButton) {
        const Ref<DisplayObject> holder = _view->getDisplayByName(AD_HOLDER);
        const Ref<DisplayObject> button = _view->getDisplayByName(BUTTON_MAIN);
        if (holder && button) {
            const Rectangle buttonBounds = button->getBounds(holder->parent());
            // The holder grows down to the middle of the button that is about to be hidden, and
            // never shrinks. With the holder at y 100 and 300 high, and the button at y 420 and 60
            // high, the height becomes 420 + 30 - 100 = 350. The bounds are taken in the holder's
            // parent so that both use the same coordinates.
            holder->setHeight(std::max(holder->height(), buttonBounds.y + buttonBounds.height / 2 - holder->y()));
        }
        _view->setElementVisible(BUTTON_MAIN, false);
    }
}

void NewAdventureMobile::startCountdown() {
    _remaining = _forceTime;
    _countdown = make<Timer>(TICK, _forceTime);
    _countdown->addEventListener(Timer::TIMER, callback(this, &NewAdventureMobile::onCountdownTick));
    _countdown->start();
}

void NewAdventureMobile::onCountdownTick() {
    _remaining = std::max(0, _remaining - 1);
    if (_view) {
        if (const auto text = _view->getTextFieldByName(COUNT_TIMER)) {
            text->setText(TimeUtil::secondsToTimecode(_remaining));
        }
    }
    // A time of 3 shows 2, 1 and 0 and is over at the third tick. A time of 0 is over at the first
    // tick, which also cancels the timer.
    const bool isOver = _remaining == 0 || (_countdown && _countdown->repeatCount() > 0 &&
                                            _countdown->currentCount() >= _countdown->repeatCount());
    if (isOver) {
        _isForcedRedirect = true;
        if (_countdown) {
            std::exchange(_countdown, nullptr)->cancel();
        }
    }
}

void NewAdventureMobile::onPicture(MaskingSprite* picture) {
    if (_isRequesting) {
        _earlyPicture = picture;
        return;
    }
    takePicture(picture);
    // Only the first picture decides whether the dialog is shown; a later one just replaces the
    // picture in the holder.
    if (std::exchange(_hasArrived, true)) {
        return;
    }
    const bool isInTime = SystemTime::now() - _requestTime < WAITING_INTERVAL;
    // Both are checked on arrival, since a game may have begun while the picture was loading.
    if (!isInTime || MobileRoot::isInGameState()) {
        closeForGood();
        return;
    }
    _isHalted = false;
    // Added once more now that the dialog is no longer halted; the first time it only took its
    // place in the queue.
    context().get<Dialogs>().addDialog(this);
    if (_afterShow) {
        _afterShow();
    }
}

void NewAdventureMobile::takePicture(MaskingSprite* picture) {
    const Ref<Sprite> holder = _view ? _view->getSpriteByName(AD_HOLDER) : nullptr;
    // Without a picture or a holder, the view stays as it is.
    if (!picture || !holder) {
        return;
    }
    _picture = picture;
    // The scale is reset before measuring, so that the area is in the holder's own units, the ones
    // its child is fitted in.
    holder->setScale(1);
    // The holder is as large as what it holds: the view's placeholder, or the picture already shown.
    const Point area{holder->width(), holder->height()};
    holder->removeChildren(0, -1, true);
    _picture->setScale(1);
    DisplayObjectLoader::fit(*_picture, area, ScaleMode::SHOW_ALL);
    holder->addChild(_picture);
    holder->setVisible(true);
}

void NewAdventureMobile::prepare(const Value& params) {
    // The parameters are the link, the picture and the time, and count only while the dialog still
    // waits for its picture. A time that is not a number becomes -1, for no countdown.
    if (params.isList() && params.size() > 0 && _isHalted) {
        const std::string link = params[0].toString();
        const std::string picture = params[1].toString();
        const int forceTime = params[2].isNumber() ? params[2].toInt() : -1;
        if (picture.empty()) {
            closeForGood();
            return;
        }
        requestForDataAndShow(link, picture, _withMainButton, forceTime);
    }
    DialogMobile::prepare(params);
}

void NewAdventureMobile::activate() {
    DialogMobile::activate();
    onTap(AD_HOLDER, callback(this, &NewAdventureMobile::onPictureTouch));
    onTap(BUTTON_CLOSE, callback(this, &NewAdventureMobile::onCloseButton));
    onTap(BUTTON_MAIN, callback(this, &NewAdventureMobile::onMainButton));
}

bool NewAdventureMobile::openLink() {
    if (!isOpenableLink(_link)) {
        return false;
    }
    DisplayManager::setFullscreen(false);
    context().host().openUrl(_link);
    return true;
}

void NewAdventureMobile::onPictureTouch() {
    // After the countdown a tap still opens the link, but the dialog stays. The tap is tracked in
    // either case, even when the link cannot be opened.
    if (openLink() && !_isForcedRedirect) {
        DialogMobile::closeDialog();
    }
    context().get<Reports>().popupActivity(name(), "ok");
    trackPromotion(&PopupReports::popupPromotionClickBanner, _location);
}

void NewAdventureMobile::onCloseButton() {
    // Without a main button, closing stands for it and is also reported as "skip"; with one, only
    // the promotion's close is tracked.
    if (!_withMainButton) {
        onMainButton();
        return;
    }
    trackPromotion(&PopupReports::popupPromotionClose, _location);
    closeDialog();
}

void NewAdventureMobile::onMainButton() {
    trackPromotion(&PopupReports::popupPromotionClose, _location);
    context().get<Reports>().popupActivity(name(), "skip");
    closeDialog();
}

void NewAdventureMobile::closeDialog() {
    // After the countdown the banner insists, as long as it has a link to show.
    if (_isForcedRedirect && openLink()) {
        return;
    }
    DialogMobile::closeDialog();
}

void NewAdventureMobile::closeForGood() {
    _isClosedForGood = true;
    if (_countdown) {
        std::exchange(_countdown, nullptr)->cancel();
    }
    if (isShown()) {
        // A shown dialog closes through the base class, past the redirect in closeDialog(), and
        // the flag marks its view to be discarded. One that is not shown leaves the queue and
        // disposes of its view at once.
        _killView = true;
        DialogMobile::closeDialog();
        return;
    }
    context().get<Dialogs>().removeDialog(this);
    if (_view) {
        std::exchange(_view, nullptr)->dispose();
    }
}

void NewAdventureMobile::onHideComplete() {
    _picture = nullptr;
    // The flags are set before the base class finishes hiding, and the timer is stopped so that it
    // does not tick on for a finished dialog.
    if (closeOnHide()) {
        _isClosedForGood = true;
        _killView = true;
        if (_countdown) {
            std::exchange(_countdown, nullptr)->cancel();
        }
    }
    DialogMobile::onHideComplete();
}

void PromotionDialog::activate() {
    NewAdventureMobile::activate();
    onTap(BUTTON_INSTALL, callback(this, &PromotionDialog::onInstall));
}

void PromotionDialog::onInstall() {
    // Behaves like a tap on the picture, but is tracked as a click on the button.
    if (openLink() && !_isForcedRedirect) {
        DialogMobile::closeDialog();
    }
    trackPromotion(&PopupReports::popupPromotionClickButton, location());
}

} // namespace skyrowan
