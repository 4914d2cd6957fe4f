/*
 * Swaps the side of a tooltip's personage and sets its text, passing over either step when the
 * configured view lacks the elements for it.
 */
#include "game/ui/tooltips/TooltipView.h"

#include "engine/display/text/TextField.h"
#include "game/shell/texts/Language.h"
#include "game/ui/views/UIElement.h"

namespace skyrowan {

void TooltipView::setFlipX(bool flip) {
    if (std::exchange(_flipped, flip) == flip) {
        return;
    }
    const UIElement* personage = getElementByName(PERSONAGE);
    const UIElement* background = getElementByName(BACKGROUND);
    if (personage && background) {
        DisplayObject& figure = *personage->display();
        // With the background at x 100, a figure at 30 moves to 170, and the next flip brings it
        // back to 30.
        figure.setX(2 * background->display()->x() - figure.x());
        figure.setScaleX(-figure.scaleX());
    }
}

void TooltipView::setText(const std::string& key, const Value& arguments) {
    _text = Language::hasText(key) ? Language::getText(key, arguments) : key;
    if (TextField* field = getTextFieldByName(TEXT_FIELD)) {
        field->setText(_text);
    }
}

} // namespace skyrowan
