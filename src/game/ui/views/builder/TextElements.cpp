// The builders of the elements that are texts: text fields and buttons.

#include "engine/display/text/TextField.h"
#include "foundation/config/Config.h"
#include "game/shell/display/TextFieldConfig.h"
#include "game/shell/display/TextFieldHelper.h"
#include "game/shell/texts/Language.h"
#include "game/shell/views/records/ButtonUIProperties.h"
#include "game/ui/views/builder/ElementKinds.h"
#include "game/ui/views/builder/ElementPicture.h"
#include "game/ui/widgets/SelectableButton.h"

#include <array>

namespace skyrowan {
namespace {

using Look = ButtonRecreatable::Look;

// The record's text is a key for the language lookup; an empty one skips the lookup and gives an
// empty string.
std::string localised(const TextUIProperties& record) {
    return record.text.empty() ? "" : Language::getText(record.text);
}

/// The plainest class that can do what the record asks for.
Ref<ButtonRecreatable> buttonFor(const ButtonUIProperties& record, const Rectangle& units, const auto&... arguments) {
    // The order of the tests decides for a record that fits several classes: a selectable record
    // becomes a SelectableButton even if it also has animations or padding. Animations win over
    // padding because an AnimatedButton is itself a FatButton and can still take the padding.
    if (const auto* selectable = as<ButtonSelectableUIProperties>(&record)) {
        const auto button = make<SelectableButton>(arguments..., selectable->selected);
        button->setSelectedTextProperties(selectable->textSelected, units);
        button->setSectableGroup(selectable->selectableGroup);
        return button;
    }
    if (!record.stateAnimationProperties.empty()) {
        return make<AnimatedButton>(arguments...);
    }
    if (record.paddingProperties) {
        return make<FatButton>(arguments...);
    }
    return make<ButtonRecreatable>(arguments...);
}

/// In the order of the looks.
constexpr std::array HANDLER_SETTERS = {
    &ButtonRecreatable::setGetUpTextureHandler, &ButtonRecreatable::setGetDownTextureHandler,
    &ButtonRecreatable::setGetOverTextureHandler, &ButtonRecreatable::setGetDisableTextureHandler};

// Gives the button a way to redraw one look, then asks for the picture behind it. The handler must
// be in place before the request, because the reply goes through recreateState, which gets its
// texture from that handler. The handler holds its own copy of the recipe, as it outlives this
// call.
void attachRecipe(ButtonRecreatable& button, Look look, const ElementPicture& recipe) {
    (button.*HANDLER_SETTERS[static_cast<std::size_t>(look)])([recipe] { return recipe.getResizedRenderTexture(); });
    recipe.requestTexture(callback([look, waiting = Weak(&button)] {
        // The button may be gone when the reply comes; the weak reference is then empty and
        // nothing is redrawn.
        if (waiting) {
            waiting->recreateState(look);
        }
    }));
}

void applyBehaviour(ButtonRecreatable& button, const ButtonUIProperties& record) {
    if (auto* fat = as<FatButton>(&button)) {
        fat->setPadding(record.paddingProperties);
    }
    if (auto* animated = as<AnimatedButton>(&button)) {
        animated->setAnimationsProperties(record.stateAnimationProperties);
    }
    // Zero or a negative scale means that the record sets none, and the button's own value stays.
    if (record.scaleWhenOver > 0) {
        button.setScaleWhenOver(record.scaleWhenOver);
    }
    if (record.scaleWhenDown > 0) {
        button.setScaleWhenDown(record.scaleWhenDown);
    }
    // Zero is a real colour, black, so the test lets it through; -1, for instance, leaves the
    // colour alone.
    if (record.color >= 0) {
        button.setColor(record.color);
    }
}

void applyLabel(Button& button, const TextUIProperties& label, const Rectangle& units) {
    button.setTextFormat(label.labelFormat(button.textFormat()));
    button.setText(localised(label));
    button.setTextBounds(label.bounds ? inPoints(*label.bounds, units) : Rectangle(button.textBounds()));
    button.label()->setBorder(label.border);
}

} // namespace

// Gives null for a record without an up texture. Otherwise the button starts with textures drawn
// at once, and each look then gets a recipe that redraws it when its picture arrives.
Ref<DisplayObject> createButton(ButtonUIProperties& record, ViewSize view) {
    requireSize(record, "createButton");
    if (record.texture.empty()) {
        return nullptr;
    }
    const Rectangle units = getMultRect(record, view);
    const auto recipeOf = [&](const std::string& texture) {
        return ElementPicture{texture, record.atlasName, units, *record.bounds, record.scale9Rect};
    };
    const auto drawn = [&](const std::string& texture) { return recipeOf(texture).getResizedRenderTexture(); };
    const auto button = buttonFor(record, units, drawn(record.texture), "", drawn(record.textureDown),
                                  drawn(record.textureOver), drawn(record.textureDisabled));
    attachRecipe(*button, Look::Up, recipeOf(record.texture));
    attachRecipe(*button, Look::Down, recipeOf(record.textureDown));
    attachRecipe(*button, Look::Over, recipeOf(record.textureOver));
    attachRecipe(*button, Look::Disabled, recipeOf(record.textureDisabled));
    // Placement comes before behaviour because setAnimationsProperties records the button's scale
    // at that moment as the base for its tweens; a scale set later would be left out of it.
    placeElement(*button, record, units);
    applyBehaviour(*button, record);
    if (record.text) {
        applyLabel(*button, *record.text, units);
    }
    return button;
}

// Null means that the style names no config, or that the name gave a null value; createTextField
// then uses the record's own style.
Ref<TextFieldConfig> getTextConfig(const TextUIProperties& style) {
    const Value format = style.configName.empty() ? Value() : Config::getDisplayConfig(style.configName);
    return format.isNull() ? nullptr : make<TextFieldConfig>(format);
}

Ref<DisplayObject> createTextField(TextFieldUIProperties& record, ViewSize view) {
    requireSize(record, "createTextField");
    const Rectangle box = inPoints(*record.bounds, getMultRect(record, view));
    const TextUIProperties& style = *record.text();
    const bool hasFormat = getTextConfig(style) != nullptr;
    const auto field = TextFieldHelper::createTF(box.width, box.height, style.configName,
                                                 {.fitToScreen = true,
                                                  .fontSize = static_cast<double>(style.size),
                                                  .fontName = style.fontName,
                                                  .hAlign = std::string(Align::validateHAlign(style.hAlign())),
                                                  .vAlign = std::string(Align::validateVAlign(style.vAlign())),
                                                  .text = localised(style),
                                                  .sizeMin = style.sizeMin,
                                                  .sizeMax = style.sizeMax,
                                                  .forceFormat = hasFormat});
    // A format from the config takes precedence, so these settings come from the record when none
    // was found. The style's alignment, passed above, is for the text inside the field, while the
    // record's alignment here sets the field's pivot.
    if (!hasFormat) {
        field->format().setBold(style.bold);
        field->format().setColor(style.color);
        field->format().setItalic(style.italic);
        field->setBorder(style.border);
        field->alignPivot(Align::validateHAlign(record.hAlign()), Align::validateVAlign(record.vAlign()));
    }
    field->setName(record.name);
    field->setRotation(record.rotation());
    // Adds the box's corner to the position instead of replacing it, so an offset that the field
    // already has survives: a field at x 4 with a box at x 100 ends at 104.
    field->moveTo(field->x() + box.x, field->y() + box.y);
    field->setWordWrap(record.wordWrap);
    field->setAutoSize(textAutoSizeNamed(record.autosize));
    field->setAutoScale(record.autoscale);
    return field;
}

} // namespace skyrowan
