#pragma once

#include "game/ui/dialogs/DialogMobile.h"

#include <string>

namespace skyrowan {

class Button;
class Image;
class TextField;
class TweenPackage;

/// The closed gate at the end of an episode and the four ways past it: coins, three friends' help, three videos,
/// or the time that opens it by itself.
class UnlockLevelsMobile : public DialogMobile {
public:
    static constexpr auto CLASS = ClassName{"dialogs.mobile::UnlockLevelsMobile"};

    static constexpr int SLOTS = 3;
    static constexpr int FREE_UNLOCK_COUNT = 3;
    static constexpr auto AD_EVENT = "unlock";
    static constexpr double AFTER_VIDEO_DELAY = 1;

    static constexpr auto CLOSE_BUTTON = "interactiveLayer.buttonClose";
    static constexpr auto MAIN_BUTTON = "interactiveLayer.buttonMain";
    static constexpr auto PRICE = "interactiveLayer.buttonMain.countOfCoins";
    static constexpr auto ASK_BUTTON = "interactiveLayer.buttonAsk";
    static constexpr auto LOGIN_BUTTON = "interactiveLayer.buttonAskFB";
    static constexpr auto HELPER_SLOT = "interactiveLayer.friendHolder";
    static constexpr auto VIDEO_SLOT = "interactiveLayer.adVideoHolder";
    static constexpr auto TIMER = "interactiveLayer.timer";
    static constexpr auto TIMER_CAPTION = "interactiveLayer.timerDescription";
    static constexpr auto DESCRIPTION = "background.description";
    static constexpr auto BONUS_PANEL = "background.bonusContainer";
    static constexpr auto BONUS_HOLDER = "background.bonusContainer.bonusContainerItem";
    static constexpr auto BONUS_COUNT = "interactiveLayer.tf_countBouns";

    /// The display settings of "UnlockLevelsMobile", read once.
    static const Value& cfg();

    int episodeId() const { return _episodeId; }
    int lockerLevelId() const { return _lockerLevelId; }

    void activate() override;
    void deactivate() override;

protected:
    void prepare(const Value& params) override;
    void onHideComplete() override;
    /// The end of a rewarded video that a slot asked for.
    void onVideoEnd(bool isRewarded);

private:
    static std::string slotName(const char* slot, int index, std::string_view child = {});

    void fill();
    void showPrice();
    void showHelpers();
    void showHelperSlot(int index, const std::string& photoUrl);
    void showTimer(const std::string& time);
    void showButtons();
    void showBonus();
    void showVideoSlots();
    int videosWatched() const;

    void unlock();
    void askFriends();
    void logIn();
    void watchVideo();
    void afterVideo();

    int _episodeId = 0;
    int _lockerLevelId = 0;
    std::string _timerKey;
    Ref<TextField> _timer;
    Ref<Image> _bonusIcon;
    Ref<TweenPackage> _pulse;
    Scope _pending;
};

} // namespace skyrowan
