#pragma once

#include "engine/core/Object.h"

#include <map>
#include <string_view>

namespace skyrowan {

class DisplayObject;
class DisplayObjectContainer;

/// Keeps decorations in numbered layers at the bottom of a container, below whatever else is added to it.
class IngameDecorationLayerController : public Object {
public:
    static constexpr std::string_view BASE_CHIP_LAYER_KEY = "baseChip";
    static constexpr std::string_view BLOCKER_CHIP_LAYER_KEY = "blockerChip";
    static constexpr std::string_view COMBO_CHIP_LAYER_KEY = "comboChip";
    static constexpr std::string_view BOOST_CHIP_LAYER_KEY = "boostChip";

    void construct(DisplayObjectContainer* container);

    /// On top of its layer. Returns the child; null, and nothing added, for a negative layer.
    DisplayObject* addChildAtLayer(DisplayObject* child, int layer);
    DisplayObject* removeChild(DisplayObject* child);
    bool hasChild(const DisplayObject* child) const;

private:
    int layerOfIndex(int index) const;

    Weak<DisplayObjectContainer> _container;
    /// The number of children by layer.
    std::map<int, int> _counts;
};

} // namespace skyrowan
