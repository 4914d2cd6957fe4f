#pragma once

#include "game/animation/particles/IParticleAnimation.h"
#include "game/farm/dialogs/HelperTooltipController.h"
#include "game/rules/farm/FarmAnimationsConfig.h"

namespace skyrowan {

class Button;
class DialogView;
class HelperAvailabilityTooltipDialogView;
class IHelperUpgrader;
class Image;

/// The helper of one farm zone: on top of its skill bubble, the unlock and upgrade buttons, the mark that calls for
/// an upgrade, and the bubble that tells when the helper can be unlocked. Taps go on to the zone.
class FarmHelperController : public HelperTooltipController {
public:
    static constexpr auto TAG = "[FarmHelperController]";
    static constexpr auto SPEND_SOUND_1 = "sound_helper_ice_cream_appears_1";
    static constexpr auto SPEND_SOUND_2 = "sound_helper_ice_cream_appears_2";

    /// Plays the flight of spent soft currency over the view; the seconds until its last flight ends, 0 for none.
    static double runSpendSoftCurrencyAnimation(int amount, DialogView* view);
    /// Read anew at every call; none without the entry.
    static Ref<SpendCurrencyAnimationConfig> spendCurrencyAnimationConfig();

    void setupElements(DialogView* view, const FarmAnimationsConfig* config, const std::string& reachedTooltipName,
                       const std::string& notReachedTooltipName, IHelperUpgrader* upgrader);
    void setUnlockButtonVisibility(bool visible);
    void setUpgradeButtonVisibility(bool visible);
    void showReachedTooltip(const std::string& text);
    void showNotReachedTooltip(const std::string& text);
    void showAvailibilityTooltip(const std::string& text, UIElement* placeHolder, const std::string& tooltipName);
    void hideAvailibilityTooltip();
    void updateIndicator();
    void setHelperData(GameHelperData* helper, GameHelperUpgradesConfig* upgrades,
                       bool displayNextUpgrade = false) override;
    void dispose() override;

    Button* unlockButton() const { return _unlockButton; }
    Button* upgradeButton() const { return _upgradeButton; }
    Image* indicator() const { return _indicator; }
    HelperAvailabilityTooltipDialogView* availabilityTooltip() const { return _availabilityTooltip; }

private:
    static void runSpendStep(const SpendCurrencyAnimationConfig& config, DialogView* view);
    void setButtonVisibility(Button* button, bool visible, void (FarmHelperController::*onTouch)(TouchEvent&));
    void onUnlockTouch(TouchEvent& event);
    void onUpgradeTouch(TouchEvent& event);

    Ref<Button> _unlockButton;
    Ref<Button> _upgradeButton;
    Ref<Image> _indicator;
    std::string _reachedTooltipName;
    std::string _notReachedTooltipName;
    Ref<UIElement> _reachedPlaceHolder;
    Ref<UIElement> _notReachedPlaceHolder;
    Ref<HelperAvailabilityTooltipDialogView> _availabilityTooltip;
    /// The zone, which owns this controller and outlives it.
    IHelperUpgrader* _upgrader = nullptr;
};

/// The particle effects placed in one element of a zone, played as one.
class FarmZoneHelperItemParticleController : public Object, public IParticleAnimation {
public:
    /// Keeps the particle animations that the element's layout blocks hold, in their order.
    void construct(UIElement* container);
    void play() override;
    void stop() override;
    void dispose() override;
    /// Those of the first one.
    bool playing() const override;
    double duration() const override;
    /// The completion is not told.
    void setOnComplete(Callback<>) override {}

private:
    std::vector<Ref<IParticleAnimation>> _particles;
};

} // namespace skyrowan
