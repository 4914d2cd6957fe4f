#pragma once

#include "game/ui/dialogs/DialogMobile.h"

namespace skyrowan {

class MaskingSprite;
class Timer;
struct BannerRequest;

/// A banner whose picture comes from an address: it waits in the queue, halted, until the picture has come, and
/// gives up when that takes too long. A touch on the picture opens the banner's link in the browser; after its
/// countdown, if it has one, every attempt to close it opens the link instead.
class NewAdventureMobile : public DialogMobile {
public:
    static constexpr auto CLASS = ClassName{"dialogs.mobile::NewAdventureMobile"};

    static constexpr Milliseconds WAITING_INTERVAL = 10'000;
    static constexpr auto AD_HOLDER = "background.adHolder";
    static constexpr auto TITLE = "background.title";
    static constexpr auto ADDITIONAL_INFO = "interactiveLayer.additionalInfo";
    static constexpr auto COUNT_TIMER = "interactiveLayer.additionalInfo.countTimer";
    static constexpr auto BUTTON_CLOSE = "interactiveLayer.buttonClose";
    static constexpr auto BUTTON_MAIN = "interactiveLayer.buttonMain";

    /// A cross-promotion window is queued or shown and not being closed for good; a promotion's does not count.
    static bool hasInstance();
    /// The cross-promotion window of the remarketing.
    static void openCrossPromotion(const BannerRequest& banner);
    /// A promotion's banner.
    static void openPromotion(const BannerRequest& banner);
    /// Only a web address opens, as one value; any other link counts as none.
    static bool isOpenableLink(std::string_view link);

    /// Sets the place for tracking, and gives the dialog back for the request.
    NewAdventureMobile& updateLocation(std::string location);
    /// A force time of -1 has no countdown; an empty picture address does nothing.
    void requestForDataAndShow(const std::string& link, const std::string& pictureUrl, bool withMainButton = true,
                               int forceTime = -1);
    void setCallbackAfterShow(Callback<> onShown) { _afterShow = std::move(onShown); }

    bool isHalted() const override { return _isHalted; }
    bool isForcedRedirect() const { return _isForcedRedirect; }
    bool isClosedForGood() const { return _isClosedForGood; }
    const std::string& location() const { return _location; }

    void activate() override;
    /// While the countdown is over, opens the link and stays.
    void closeDialog() override;

protected:
    /// Shown by the manager with [link, picture, force time], a halted banner starts over.
    void prepare(const Value& params) override;
    void onHideComplete() override;

    /// Opens the link, unless it is none; false then.
    bool openLink();
    void closeForGood();

    std::string _link;
    std::string _pictureUrl;
    bool _withMainButton = true;
    int _forceTime = -1;
    bool _isForcedRedirect = false;
    bool _isHalted = true;

private:
    void prepareHolders();
    void startCountdown();
    void onCountdownTick();
    void onPicture(MaskingSprite* picture);
    void takePicture(MaskingSprite* picture);
    void onPictureTouch();
    void onCloseButton();
    void onMainButton();

    Milliseconds _requestTime = 0;
    std::string _location;
    Callback<> _afterShow;
    Ref<MaskingSprite> _picture;
    Ref<Timer> _countdown;
    int _remaining = 0;
    bool _hasArrived = false;
    bool _isRequesting = false;
    bool _isClosedForGood = false;
    Ref<MaskingSprite> _earlyPicture;
};

/// A promotion's banner, with a button that installs what it promotes.
class PromotionDialog : public NewAdventureMobile {
public:
    static constexpr auto CLASS = ClassName{"dialogs.mobile::PromotionDialog"};
    static constexpr auto BUTTON_INSTALL = "interactiveLayer.buttonInstall";

    void activate() override;

private:
    void onInstall();
};

} // namespace skyrowan
