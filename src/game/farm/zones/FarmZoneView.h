#pragma once

#include "engine/core/Scope.h"
#include "game/farm/zones/IHelperUpgrader.h"
#include "game/ui/views/DialogView.h"

#include <functional>
#include <vector>

namespace skyrowan {

class ColorMatrixFilter;
class FarmAnimationsConfig;
class FarmHelperController;
class FarmZoneData;
class FarmZoneHelperItemParticleController;
class FarmZoneNuancesConfig;
class FarmZoneViewContainer;
class GameHelperData;
class GameHelperUpgradesConfig;
class IBoneAnimation;
class Image;
class ImageTemplate;
class TouchEvent;
class UIElement;

/// One helper's zone of the farm: the helper, its item in the look of its item level, the boss who bars the way to
/// the next zone with his chain, the unlock and upgrade buttons and the bubbles of availability. What the player owns
/// decides the zone's state, and what is out of reach shows in grey. Zone.cpp builds and colours it, Item.cpp holds
/// the item and the unlock and upgrade flows.
class FarmZoneView : public DialogView, public IHelperUpgrader {
public:
    static constexpr auto TAG = "[FarmZoneView]";
    static constexpr auto BACKGROUND_LOW = "backgroundLow";
    static constexpr auto BACKGROUND_ATLAS_KEY = "backgroundAtlas";
    static constexpr auto BACKGROUND_TEXTURE_KEY = "backgroundTexture";
    static constexpr auto SCROLL_TO_ITEM = "FARM::ScorllToHelperItem";
    static constexpr auto ITEM_PERSONAGE = "GameHelperItemPersonage";
    static constexpr auto UPGRADE_SOUND = "sound_helper_update";
    static constexpr double SECOND_POPUP_DELAY = 0.5;

    /// Builds the view from the zone's configuration, under the zone's name.
    void construct(const Value& config, const std::string& id);
    /// Binds the zone to its container's configurations and to the player's data.
    void setUp(FarmZoneViewContainer* container);
    void setTutorialMode(const std::string& mode);
    void onShow();
    void onHide();
    void setBgAvailability(bool available);
    void setHelperAvailability(bool available);
    void setBossAvailability(bool available);
    void dispose() override;

    // The upgrade dialog and the zone's buttons ask through these.
    void upgradeHelper(int helperId, Callback<bool> onComplete = nullptr, bool isLvlUp = false) override;
    void showUpgradePopup() override;
    void unlockHelper(int helperId) override;
    void showItemUpgrade() override;
    void hideTutorials() override;
    void reInitHelperItemAnimation() override;
    bool tutorialUpgrade() const override { return _isUpgradeMode; }
    bool isLvLUpUpgradeAvailable() const override;

    GameHelperData* gameHelperData() const { return _gameHelperData; }
    GameHelperUpgradesConfig* gameHelperUpgradesConfig() const { return _gameHelperUpgradesConfig; }
    ImageTemplate* backGround() const { return _backGround; }

    // What tests and the gallery read.
    FarmHelperController* helperController() const { return _helperController; }
    IBoneAnimation* helperAnimation() const { return _helper; }
    IBoneAnimation* itemAnimation() const { return _item; }
    IBoneAnimation* bossAnimation() const { return _boss; }
    bool isItemPlaying() const { return _isItemPlaying; }
    bool isUnlockMode() const { return _isUnlockMode; }
    bool isBackgroundGrey() const;
    bool isHelperGrey() const;
    bool isBossGrey() const;
    bool hasBoss() const { return static_cast<bool>(_boss); }

private:
    using Step = std::function<void()>;

    // Zone.cpp
    void buildBackground(const std::string& atlas, const std::string& texture);
    bool readContainer(FarmZoneViewContainer* container);
    void refresh();
    void applyState();
    void updateBoss();
    void checkTutorialStart();
    void runTutorialStart();
    void whenReady(IBoneAnimation* animation, Step step);
    void runReadySteps(IBoneAnimation* animation);
    void setGrey(Ref<ColorMatrixFilter>& filter, DisplayObject* target, bool grey);
    void greyBackground();
    void greyAnimation(IBoneAnimation* animation, Ref<ColorMatrixFilter>& filter, const std::string& pose);
    void releaseBoss();
    static void loopCurrent(IBoneAnimation* animation);
    static void stopCurrent(IBoneAnimation* animation);

    // Item.cpp
    void findItem();
    void setHelperItem();
    void setHelperItemLevel(int level);
    void onItemTouch(TouchEvent& event);
    void listenToItem(bool listen);
    void playRandomHelperItemAnimation();
    void helperItemlUp(int level, Step onComplete);
    void showLevelUpFollowUp();
    void showTutorialFollowUp();
    void playUpgradeParticles();
    void runUnlockAction(int price);
    void onFirstTouchAfterUnlock(TouchEvent& event);
    void removePreviousItem();

    // From the container.
    Ref<FarmAnimationsConfig> _animationsConfig;
    Ref<FarmZoneNuancesConfig> _nuances;
    Ref<FarmZoneData> _zoneData;
    double _bgAspectRatio = 1;

    std::string _bgAtlasName;
    std::string _bgTextureName;
    Ref<ImageTemplate> _backGround;
    /// The display of the element "backgroundLow", which holds the background and takes its grey.
    Ref<DisplayObjectContainer> _backgroundHolder;
    Ref<ColorMatrixFilter> _bgFilter;
    Ref<IBoneAnimation> _helper;
    Ref<ColorMatrixFilter> _helperFilter;
    Ref<FarmHelperController> _helperController;
    Ref<UIElement> _itemElement;
    Ref<IBoneAnimation> _item;
    Ref<IBoneAnimation> _previousItem;
    bool _isItemPlaying = false;
    Ref<IBoneAnimation> _boss;
    Ref<ColorMatrixFilter> _bossFilter;
    Ref<DisplayObject> _chain;
    bool _isBossReleased = false;
    Ref<FarmZoneHelperItemParticleController> _particles;

    Ref<GameHelperData> _gameHelperData;
    Ref<GameHelperUpgradesConfig> _gameHelperUpgradesConfig;
    bool _isUnlockMode = false;
    bool _isUpgradeMode = false;
    bool _isUpgradeTutorialStarted = false;
    bool _isDisposed = false;

    /// The steps that wait for an animation to be ready, by the animation's id.
    std::vector<std::pair<ObjectId, Step>> _readySteps;
    /// Ends with the view: the waits, the delays and the listeners of the flows.
    Scope _whileAlive;
    Scope _tutorialStartWait;
    Scope _dialogWait;
};

} // namespace skyrowan
