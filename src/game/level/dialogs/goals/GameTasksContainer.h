#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

class DisplayObject;
class DisplayObjectContainer;
class GameTaskSlot;
class TaskConditionModel;
class UIElement;

/// The goals of the current level, as a row or a column of slots in an element of a dialog.
class GameTasksContainer : public Object {
public:
    using Conditions = std::vector<Ref<TaskConditionModel>>;

    static constexpr int MAX_SLOTS_COUNT = 4;
    static constexpr auto HEALTH_BAR_PLACE_HOLDER = "placeholderLifeBar";

    /// Replaces what was built before. The background lies outside the holder and shows with the goals.
    virtual void initView(DisplayObjectContainer* holder, DisplayObject* background = nullptr);
    /// Shows goals done over goals set; for one call right after `initView`, while a level runs.
    void updateView();
    virtual void remove();

    /// Takes the slots' template from another view entry.
    void setCustomSlotView(std::string configName, std::string elementName);
    /// "center"; "right" and "bottom" pack the slots to the far end, anything else to the near one.
    void setItemsAlign(std::string align) { _align = std::move(align); }
    /// Takes the alignment from the display entry of a dialog, if it has one.
    void alignAsConfigured(std::string_view dialogName);
    void setIsBonusLevel(bool isBonusLevel) { _isBonusLevel = isBonusLevel; }
    /// Whether a goal is a picture to piece together.
    bool isSingleTask();
    /// Whether the level has nothing to collect or to clear.
    bool isEmpty() { return levelConditions().empty(); }

protected:
    virtual void clearNotUsed();
    const Conditions& levelConditions();
    void removeSlots();

    Ref<DisplayObjectContainer> _holder;
    Rectangle _containerBounds;

private:
    static constexpr auto SLOT_VIEW_CONFIG_NAME_DEFAULT = "GameTaskPanel";
    /// Taken from the default configuration when its template is missing.
    static constexpr auto SLOT_VIEW_ELEMENT_NAME_RESERVE = "interactiveLayer.taskCounter0.task0";

    Ref<UIElement> createSlotElement(bool isInteractive) const;
    void addSlot(TaskConditionModel* condition);
    double length() const { return _isHorisontal ? _containerBounds.width : _containerBounds.height; }
    double pitch() const;
    double start(double pitch);
    void layOut();
    void respace();

    std::optional<Conditions> _levelConditions;
    std::vector<Ref<GameTaskSlot>> _slots;
    bool _isHorisontal = true;
    bool _isBonusLevel = false;
    std::string _align = "center";
    std::string _slotViewConfigName = SLOT_VIEW_CONFIG_NAME_DEFAULT;
    std::string _slotViewElementName = "interactiveLayer.task0";
    /// The template of a picture to piece together.
    std::string _slotSingleViewElementName = "interactiveLayer.taskSingle";
};

/// The goals of a level with a helper.
class GameTaskContainerHelper : public GameTasksContainer {
public:
    /// Dresses an animation element as the helper of the current level.
    static void updateHelperAnimation(UIElement* element);

private:
    /// The helper of the current level's helper goal, 0 without one.
    static int helperID();
};

} // namespace skyrowan
