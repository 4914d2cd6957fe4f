/*
 * Fills the icon and texts of the helper bubbles by element name. A view that lacks an element, or
 * a texture that is not found, is passed over silently.
 */
#include "game/farm/dialogs/HelperTooltipViews.h"

#include "engine/display/Image.h"
#include "engine/display/text/TextField.h"
#include "game/shell/DisplayManager.h"

namespace skyrowan {

namespace {

// The field is looked up at each call, so nothing is cached between updates.
void setTextOf(const DialogView& view, std::string_view name, const std::string& text) {
    if (const Ref<TextField> field = view.getTextFieldByName(name)) {
        field->setText(text);
    }
}

} // namespace

void HelperSkillTooltipDialogView::construct(const Value& config) {
    DialogView::construct(config);
    setTouchable(false);
}

void HelperSkillTooltipDialogView::setSkillItemIconTextureName(std::string_view textureName) {
    const Ref<Image> icon = getImageByName(ICON);
    // An empty name skips the lookup and ends like a missing texture.
    const Ref<Texture> texture = textureName.empty() ? nullptr : DisplayManager::getTexture(textureName);
    if (icon && texture) {
        icon->setTexture(texture);
    }
}

void HelperSkillTooltipDialogView::setDescription(const std::string& text) {
    setTextOf(*this, DESCRIPTION, text);
}

void HelperAvailabilityTooltipDialogView::setDescription(const std::string& text) {
    setTextOf(*this, DESCRIPTION, text);
}

} // namespace skyrowan
