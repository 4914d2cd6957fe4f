#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Scope.h"
#include "engine/core/Value.h"
#include "foundation/records/Record.h"
#include "game/records/levels/TaskConditionModel.h"
#include "game/ui/panels/PanelController.h"

#include <optional>
#include <vector>

namespace skyrowan {

class GameHelpersSlot;

/// The timing of the in-level helpers panel, from the animation settings' entry "GameHelpersPanel".
class GameHelpersPanelConfig : public Record<GameHelpersPanelConfig> {
public:
    static void describe(Members<GameHelpersPanelConfig>& members) {
        members.field("startAnimDelay", &GameHelpersPanelConfig::startAnimDelay);
        members.field("startAnimWithPreviewDelay", &GameHelpersPanelConfig::startAnimWithPreviewDelay);
        members.field("lockedAnimDelay", &GameHelpersPanelConfig::lockedAnimDelay);
    }

    double startAnimDelay = 0;
    double startAnimWithPreviewDelay = 0;
    double lockedAnimDelay = 4.5;
};

/// The level's helpers: a slot for each enabled helper, which charges, fires on a tap, or sells the helper's use. A
/// helper that the player has not unlocked is not shown.
class GameHelpersPanel : public PanelController {
public:
    static constexpr auto PANEL_NAME = "GameHelpersPanel";
    static constexpr auto SLOT_PATH = "helpers.helperSlot_";
    static constexpr auto BOTTOM_SLOT_PATH = "decorationsBottom.helperSlot_";
    static constexpr auto TOP_SLOT_PATH = "decorationsTop.helperSlot_";
    /// Where the shown slots stand, the first for a helper that the level charges.
    static constexpr auto PLACE_PATH = "places.slot";
    /// What a slot measures before it is fitted to its place.
    static constexpr auto PLACE_UNIT_PATH = "places.unit";
    static constexpr int MAX_COUNT_SHOWING_READY_ANIMATIONS = 2;

    /// Without a name it registers as "GameHelpersPanel".
    void construct(std::string name = {}, bool needStartStateDelay = true);

    void initViewElements() override;
    /// Builds the slots again.
    void update() override;
    void updateOrientation(bool isLandscape) override;
    void activate() override;
    void deactivate() override;
    void destroy() override;

    /// Asks for the slots' start states; the level screen calls it when the helper preview closes.
    void updateHelperStartStates();
    /// By goal key, task flag or helper id: the bounds of the last slot that matches.
    std::optional<Rectangle> getTargetPosition(const std::string& key, int taskFlag = -1, int helperId = -1);
    const std::vector<Ref<GameHelpersSlot>>& slots() const { return _helpersSlots; }

protected:
    void onViewTouch(TouchEvent&) override {}

private:
    const GameHelpersPanelConfig& config();
    void buildSlots();
    void disposeSlots();
    void arrangeSlots();
    void setHelperStartStates(const std::optional<TaskConditions>& conditions = std::nullopt);
    void onConditionChanged(const Value& data);
    void updateHelperTaskCondition(TaskConditionModel* condition);
    void onReadyAnimation(const Value& helperId);
    /// A helper that strikes by itself shows on its slot as one fired by a touch.
    void onHelperAction(const Value& data);
    void startRepeatedAnimation(int lastIndex = -1);

    std::vector<Ref<GameHelpersSlot>> _helpersSlots;
    Ref<GameHelpersPanelConfig> _config;
    bool _needStartStateDelay = true;
    bool _initStartStates = false;
    int _countShowingReadyAnimations = 0;
    Scope _whileActive;
    Scope _startStates;
    Scope _rotation;
};

} // namespace skyrowan
