#pragma once

#include "engine/core/Object.h"

#include <string>

namespace skyrowan {

class BankPositionsConfig;
class BaseUIProperties;
class DialogView;
class DisplayObjectContainer;
class UIElement;

/// Where a bank puts its rows: into the slots "NAME0" … "NAME9", each built like "NAME0", or, without those, as copies
/// of the template "NAME" stacked by the display configuration. Making one hides the template and the slots.
class BankRowLayout {
public:
    static constexpr int SLOT_COUNT = 10;

    BankRowLayout(DialogView* view, std::string name);

    /// False when the view has neither the first slot nor the template.
    bool hasRows() const { return _description != nullptr; }
    const BaseUIProperties* description() const;
    /// The view of the row that comes after `placed` others, in its place; none when there is no slot left for it or
    /// it cannot be built.
    Ref<DisplayObjectContainer> buildRow(int placed, const BankPositionsConfig& items) const;

private:
    std::string slotName(int index) const;

    DialogView* _view;
    std::string _name;
    Ref<UIElement> _description;
    bool _isSlotLayout = false;
};

} // namespace skyrowan
