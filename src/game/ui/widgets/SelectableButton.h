#pragma once

#include "game/ui/widgets/AnimatedButton.h"

#include <optional>

namespace skyrowan {

class TextUIProperties;

/// A check box, or in a group a radio button: while selected, its up and down textures have changed places.
class SelectableButton : public AnimatedButton {
public:
    using Group = std::optional<std::vector<std::string>>;

    void construct(Ref<Texture> upState, std::string text = {}, Ref<Texture> downState = {},
                   Ref<Texture> overState = {}, Ref<Texture> disabledState = {}, bool selected = false);
    void dispose() override;

    bool selected() const { return _selected; }
    void setSelected(bool selected);
    /// The paths, in the enclosing view, of the buttons that it deselects. Without a group a tap toggles it.
    const Group& sectableGroup() const { return _sectableGroup; }
    void setSectableGroup(Group paths) { _sectableGroup = std::move(paths); }
    /// The label's look while selected; its bounds are multiplied by the units.
    void setSelectedTextProperties(const TextUIProperties* style, const Rectangle& units);

    void setUpState(Ref<Texture> texture) override;
    void setDownState(Ref<Texture> texture) override;
    void setText(std::string text) override;
    void setTextBounds(const Rectangle& bounds) override;
    /// Changes its selection before any listener hears of the tap.
    void dispatchEvent(Event& event) override;

private:
    void deselectGroup();
    void showLabel();

    bool _selected = false;
    Group _sectableGroup;
    std::optional<TextFormat> _alterTextFormat;
    std::optional<TextFormat> _mainTextFormat;
    std::optional<Rectangle> _alterTextBounds;
    std::optional<Rectangle> _mainTextBounds;
};

} // namespace skyrowan
