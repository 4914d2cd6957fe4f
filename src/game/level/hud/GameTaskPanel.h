#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Scope.h"
#include "game/ui/panels/PanelController.h"

#include <optional>

namespace skyrowan {

class DisplayObject;
class GameTaskSlot;
class TaskConditionModel;

/// Shows the goals of the running level, one slot to a condition, and tells flying chips where to land.
class GameTaskPanel : public PanelController {
public:
    /// The icon of the last slot that has the key or the flag; none when no slot has.
    std::optional<Rectangle> getTargetPosition(std::string_view key, int taskFlag = -1, const Value& meta = {}) const;
    void animateTask(std::string_view key, int taskFlag = -1);

    void initViewElements() override;
    void update() override;
    void activate() override;
    void deactivate() override;
    void destroy() override;

protected:
    void releaseViewElements() override;

private:
    using Conditions = std::vector<Ref<TaskConditionModel>>;

    void initSlots();
    void buildSlots(const Conditions& conditions);
    void addSlot(Ref<GameTaskSlot> slot, DisplayObject* element, TaskConditionModel* condition);
    void releaseSlots();
    Ref<DisplayObject> slotElement(std::size_t goalCount, std::size_t index) const;
    std::vector<Ref<GameTaskSlot>> slotsOf(std::string_view key, int taskFlag) const;
    void onConditionChanged(const Value& data);

    std::vector<Ref<GameTaskSlot>> _slots;
    Scope _retry;
};

} // namespace skyrowan
