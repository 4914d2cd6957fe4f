#pragma once

#include "engine/core/Scope.h"
#include "game/level/hud/BoosterSlot.h"
#include "game/rules/boosters/BoosterSlotView.h"
#include "game/ui/panels/PanelController.h"

#include <string_view>
#include <vector>

namespace skyrowan {

class BoosterMobile;
class DisplayObject;
class BoostersPanelConfig;

/// The boosters that the player may arm in a level, in order of the levels that unlock them.
class BoostersPanel : public PanelController, public BoosterSlots {
public:
    static constexpr std::string_view BACKGROUND_NAME = "background";
    static constexpr std::string_view BOOSTER_SLOT_NAME = "interactiveLayer.boosterSlot";

    /// None for a negative id, or when no slot holds it.
    BoosterSlot* getSlotByBoosterId(int boosterId) const override;
    const std::vector<Ref<BoosterSlot>>& slots() const { return _slots; }

    void activate() override;
    void deactivate() override;
    void destroy() override;
    void initViewElements() override;

protected:
    void releaseViewElements() override;
    void onViewTouch(TouchEvent&) override {}
    /// The boosters that the slots offer, in their order.
    virtual void chooseBoosters();

    std::vector<Ref<BoosterMobile>> _enabledBoosters;

private:
    void readConfig();
    void initSlots();
    std::vector<Ref<DisplayObject>> createSlotViews() const;
    bool fillsBackwards() const;
    void initBackground();
    void fitBackground(DisplayObject& background) const;
    void removeSlots();
    void restoreSelection();

    void onBoosterActivated(BoosterMobile* booster);
    void onBoosterDeactivated(BoosterMobile* booster);
    void onBoosterUpdateCount(BoosterMobile* booster);
    void onBoosterSelected(BoosterMobile* booster);
    void onBoosterCanceled(BoosterMobile* booster);

    Ref<BoostersPanelConfig> _config;
    std::vector<Ref<BoosterSlot>> _slots;
    std::vector<Ref<BoosterMobile>> _selectedBoosters;
    Scope _whileActive;
};

/// The boosters panel of the jigsaw screen, configured under its own name: the picture's preview and the border
/// pieces.
class JigsawBoostersPanel : public BoostersPanel {
protected:
    void chooseBoosters() override;
};

} // namespace skyrowan
