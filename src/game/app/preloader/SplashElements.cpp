/*
 * Turns entries of the preloader's configuration into display objects, in steps that share no
 * state: one set of descriptions is picked for the screen, an object is built from an entry by its
 * type, and its scale and centre are then worked out from fractions of the stage. An aligned
 * element has to be sized before it is placed, because its own width and height decide how far its
 * centre lies from the edge. Labels and text fields get their words from the configuration's own
 * language tables.
 */
#include "game/app/preloader/SplashElements.h"

#include "engine/core/Error.h"
#include "engine/display/Image.h"
#include "engine/display/text/TextField.h"
#include "engine/host/Host.h"
#include "foundation/config/Config.h"
#include "game/app/preloader/PreloaderRecords.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/ui/widgets/AnimatedButton.h"

namespace skyrowan {
namespace {

constexpr auto DEFAULT_LANGUAGE = "en";

// Widths, heights, text boxes and offsets from the centre are fractions of this one length, the
// stage's width.
double shorterSide() {
    return DisplayManager::stageWidth();
}

// Rounds down to a whole number, so 101 gives 50.
double half(double length) {
    return std::floor(length / 2);
}

// A label without a positive size leaves the button's own font and size alone, even when it names
// a font.
void setLabel(Button& button, const PreloaderTextProperties& label) {
    const double scale = DisplayManager::textScale();
    if (label.size > 0) {
        button.textFormat().setFont(label.font.empty() ? button.textFormat().font() : label.font);
        button.textFormat().setSize(label.size * scale);
    }
    button.textFormat().setColor(label.color);
    button.setText(SplashElements::localizedText(label.text));
    // NaN marks a fraction that was not given, and the fallback is then used unscaled. A width of
    // 0.5 on a button 200 wide at a text scale of 1.5 gives 150.
    const auto part = [scale](double fraction, double whole, double fallback) {
        return std::isnan(fraction) ? fallback : fraction * whole * scale;
    };
    const Rectangle box = button.textBounds();
    // The label's x and y shift the button's present text box, while its width and height replace
    // those of the box.
    button.setTextBounds({box.x + part(label.x, button.width(), 0), box.y + part(label.y, button.height(), 0),
                          part(label.width, button.width(), box.width),
                          part(label.height, button.height(), box.height)});
}

Ref<DisplayObject> createButton(const Value& description) {
    const auto properties = make<PreloaderButtonProperties>(description);
    const Ref<Texture> texture = DisplayManager::getTexture(properties->texture);
    if (!texture) {
        return nullptr;
    }
    const bool isAnimated = !properties->stateAnimationProperties.empty();
    const Ref<Button> button = isAnimated ? Ref<Button>(make<AnimatedButton>(texture)) : make<Button>(texture);
    if (auto* animated = as<AnimatedButton>(button)) {
        SplashElements::size(*animated, description);
        animated->setAnimationsProperties(properties->stateAnimationProperties);
    }
    if (properties->text && !properties->text->text.empty()) {
        setLabel(*button, *properties->text);
    }
    button->setVisible(false);
    return button;
}

// The field starts as a square of half the stage's width. An unknown alignment word falls back to
// left or centre here, whereas one in an element's "align" throws.
Ref<DisplayObject> createText(const Value& description) {
    const std::string horizontal = description["horizontalAlign"].toString();
    const std::string vertical = description["verticalAlign"].toString();
    const TextFormat format(description["font"].toString(),
                            description["size"].toNumber() * DisplayManager::textScale(),
                            description["color"].valueOr(0xffffff).toUint(),
                            Align::isValidHorizontal(horizontal) ? horizontal : Align::LEFT,
                            Align::isValidVertical(vertical) ? vertical : Align::CENTER);
    const auto field = make<TextField>(half(shorterSide()), half(shorterSide()),
                                       SplashElements::localizedText(description["text"].toString()), format);
    field->setAutoSize(textAutoSizeNamed(description["autoSize"].valueOr("bothDirections").toString()));
    field->setBorder(description["border"].toBool());
    return field;
}

// Expects a horizontal and a vertical word parted by a comma, with no space between.
Point alignedCentre(const DisplayObject& element, const std::string& align, Point stage, double margin) {
    const std::string horizontal = align.substr(0, align.find(','));
    // The limit keeps substr within range when there is no comma; the vertical word is then empty.
    const std::string vertical = align.substr(std::min(horizontal.size() + 1, align.size()));
    if (!Align::isValidHorizontal(horizontal)) {
        throw Error("Invalid hAlign value of {}. Check preloaderConfig.json", element.name());
    }
    if (!Align::isValidVertical(vertical)) {
        throw Error("Invalid vAlign value of {}. Check preloaderConfig.json", element.name());
    }
    // The margin pushes the element outwards. With a side of 800, an extent of 200 and a margin of
    // 40 the inset is 60, so the centre lies at 60 or at 740.
    const auto along = [margin](const std::string& word, double side, double extent) {
        const double inset = half(extent) - margin;
        return word == Align::CENTER ? half(side) : Align::fraction(word) == 0 ? inset : side - inset;
    };
    return {along(horizontal, stage.x, element.width()), along(vertical, stage.y, element.height())};
}

// An empty list of allowed locales admits every language, but the language must still have texts
// of its own, or the default's are used.
Value textsOfLanguage() {
    const std::string& language = context().host().language();
    const Value allowed = Config::getPreloaderConfig("allowedLocale");
    const Value texts = Config::getPreloaderConfig("locale");
    const bool isAllowed = allowed.size() == 0 || std::ranges::count(allowed.items(), Value(language)) > 0;
    return texts[isAllowed && texts.has(language) ? language : DEFAULT_LANGUAGE];
}

} // namespace

Value SplashElements::descriptions() {
    const std::string aspect = "_" + DisplayManager::aspectRatioString();
    const std::string orientation = DisplayManager::isLandscapeOrientation() ? "" : "_portrait";
    // The first entry found is used whole, without merging. In portrait, an entry for the
    // orientation alone comes before one for the aspect alone.
    for (const std::string& suffix : {aspect + orientation, orientation, aspect, std::string()}) {
        if (const Value entry = Config::getPreloaderConfig("elements" + suffix)) {
            return entry;
        }
    }
    return {};
}

Ref<DisplayObject> SplashElements::create(const Value& description) {
    const Value type = description["type"];
    if (type == "button") {
        return createButton(description);
    }
    if (type == "text") {
        return createText(description);
    }
    if (type == "image") {
        const Ref<Texture> texture = DisplayManager::getTexture(description["texture"].toString());
        return texture ? make<Image>(texture) : nullptr;
    }
    // A type that is present but unknown is an error in the configuration, unlike an absent one.
    if (!type.isAbsent()) {
        throw Error("Invalid element type. Check preloaderConfog.json");
    }
    return nullptr;
}

// One given side sets both scales, so a picture of 400 by 100 made 200 wide becomes 50 high. With
// neither, the scale stays as it was.
void SplashElements::size(DisplayObject& element, const Value& description) {
    if (description.has("width")) {
        element.setWidth(shorterSide() * description["width"].toNumber());
        element.setScaleY(element.scaleX());
    }
    if (description.has("height")) {
        element.setHeight(shorterSide() * description["height"].toNumber());
        // When both sides are given the width's scale is kept, so the element may be stretched.
        element.setScaleX(description.has("width") ? element.scaleX() : element.scaleY());
    }
    if (auto* button = as<AnimatedButton>(&element)) {
        button->updateScale();
    }
}

void SplashElements::position(DisplayObject& element, const Value& description, double scale) {
    const Point stage{shorterSide(), 1.0 * DisplayManager::stageHeight()};
    const Point given{description["x"].valueOr(0).toNumber(), description["y"].valueOr(0).toNumber()};
    Point centre{given.x * stage.x, given.y * stage.y};
    // An offset from the centre wins over "align", and "align" ignores x and y. Here y too is
    // measured by the stage's width, so equal offsets cover equal distances on both axes.
    if (description["fromCenter"]) {
        centre = Point{half(stage.x), half(stage.y)} + given * shorterSide();
    } else if (description.has("align")) {
        // A frame 1.2 times a stage 800 wide reaches 80 beyond each edge.
        centre = alignedCentre(element, description["align"].toString(), stage, (scale - 1) / 2 * shorterSide());
    }
    element.moveTo(centre.x, centre.y);
}

// A key without a text is returned as it stands, with no arguments filled in.
std::string SplashElements::localizedText(const std::string& key, const ValueList& arguments) {
    const Value found = textsOfLanguage()[key];
    if (found.isNull()) {
        return key;
    }
    std::string text = found.toString();
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        // The doubled braces are literal ones, so index 0 looks for "{0}"; its first occurrence is
        // replaced.
        const std::string placeholder = fmt::format("{{{}}}", index);
        if (const std::size_t at = text.find(placeholder); at != std::string::npos) {
            text.replace(at, placeholder.size(), arguments[index].toString());
        }
    }
    // The configuration writes a line break as a slash and an n. This runs after the arguments are
    // filled in, so it converts those inside them too.
    for (std::size_t at = 0; (at = text.find("/n", at)) != std::string::npos;) {
        text.replace(at, 2, "\n");
    }
    return text;
}

} // namespace skyrowan
