/*
 * Keeps a selected flag and maps the button's logical textures and label styles onto what the base
 * button shows. A tap reaches `dispatchEvent()`, which updates the selection through
 * `setSelected()`; that deselects the group, restyles the label and swaps the two textures. The
 * overridden setters consult the same flag, so a texture or bounds set at any time land in the
 * right slot.
 */
#include "game/ui/widgets/SelectableButton.h"

#include "engine/render/Texture.h"
#include "game/shell/views/records/TextUIProperties.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/views/UIUtil.h"
#include "game/ui/views/builder/ElementGeometry.h"

namespace skyrowan {

void SelectableButton::construct(Ref<Texture> upState, std::string text, Ref<Texture> downState, Ref<Texture> overState,
                                 Ref<Texture> disabledState, bool selected) {
    AnimatedButton::construct(upState, std::move(text), downState, std::move(overState), std::move(disabledState));
    // The flag must be set before the two setters, which choose the slot by it. Built as selected
    // with up texture A and down texture B, the button shows B at rest and A while pressed.
    _selected = selected;
    setUpState(upState);
    setDownState(downState);
}

void SelectableButton::dispose() {
    _sectableGroup.reset();
    _alterTextFormat = _mainTextFormat = std::nullopt;
    _alterTextBounds = _mainTextBounds = std::nullopt;
    AnimatedButton::dispose();
}

void SelectableButton::setSelected(bool selected) {
    if (std::exchange(_selected, selected) == selected) {
        return;
    }
    // Only selecting reaches out to the group. Deselecting the others does not, so the calls
    // cannot go round in circles.
    if (selected) {
        deselectGroup();
    }
    showLabel();
    if (const Ref<Texture> up = upState(), down = downState(); up && down) {
        // Uses the base setters, since the overridden ones would redirect the textures by the new
        // flag and undo the swap.
        Button::setUpState(down);
        Button::setDownState(up);
    }
}

void SelectableButton::deselectGroup() {
    const DialogView* view = UIUtil::getParentDialogView(this);
    if (!view || !_sectableGroup) {
        return;
    }
    for (const std::string& path : *_sectableGroup) {
        // The group may list this button's own path, which is skipped; so are paths that lead to
        // another kind of button.
        if (auto* other = as<SelectableButton>(view->getButtonByName(path)); other && other != this) {
            other->setSelected(false);
        }
    }
}

void SelectableButton::showLabel() {
    if (const auto& format = _selected ? _alterTextFormat : _mainTextFormat) {
        setTextFormat(*format);
    }
    if (const auto& bounds = _selected ? _alterTextBounds : _mainTextBounds) {
        Button::setTextBounds(*bounds);
    }
}

void SelectableButton::setSelectedTextProperties(const TextUIProperties* style, const Rectangle& units) {
    if (!style) {
        return;
    }
    // Built on the label's present format and only stored here; `showLabel()` applies it when the
    // selection changes.
    _alterTextFormat = style->labelFormat(textFormat());
    _alterTextFormat->setItalic(style->italic);
    if (style->bounds) {
        _alterTextBounds = inPoints(*style->bounds, units);
    }
}

void SelectableButton::setUpState(Ref<Texture> texture) {
    if (_selected) {
        Button::setDownState(std::move(texture));
    } else if (texture) {
        // A missing texture is ignored for the slot shown at rest, which keeps the picture it has;
        // the pressed slot may be emptied.
        Button::setUpState(std::move(texture));
    }
}

void SelectableButton::setDownState(Ref<Texture> texture) {
    if (!_selected) {
        Button::setDownState(std::move(texture));
    } else if (texture) {
        Button::setUpState(std::move(texture));
    }
}

void SelectableButton::setText(std::string text) {
    Button::setText(std::move(text));
    // The normal format is recorded once, at the first text set after a selected style was given.
    // Without it `showLabel()` has no format to go back to.
    if (_alterTextFormat && !_mainTextFormat) {
        _mainTextFormat = textFormat();
        if (_selected) {
            setTextFormat(*_alterTextFormat);
        }
    }
}

void SelectableButton::setTextBounds(const Rectangle& bounds) {
    _mainTextBounds = bounds;
    Button::setTextBounds(_selected ? _alterTextBounds.value_or(bounds) : bounds);
}

void SelectableButton::dispatchEvent(Event& event) {
    if (event.name() == TRIGGERED) {
        // In a group a tap always selects, so tapping the selected button again leaves it on. An
        // empty group still counts as one.
        setSelected(_sectableGroup || !_selected);
    }
    AnimatedButton::dispatchEvent(event);
}

} // namespace skyrowan
