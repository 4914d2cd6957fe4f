/*
 * Replaces each view by its full form, with styles and base entries merged in and pixel measures
 * turned into fractions. For each entry, styled resolves "like" at every level, entryNamed lays
 * the result over its base, and finishedView names and measures the outcome. Measuring comes last
 * because an heir may change the size or the positions it inherits. The views of guiConfig are
 * handled first, then those nested in other configurations, which may build on the same entries.
 */
#include "bake/steps/ViewStep.h"

#include "bake/support/Text.h"

#include <array>
#include <cstdlib>

namespace skyrowan::bake {

namespace {

constexpr auto VIEWS = "guiConfig";
constexpr auto STYLES = "styles";
constexpr double SCREEN_WIDTH = 720;
/// Deeper inheritance than this can only be a circle.
constexpr int MAX_DEPTH = 16;
/// Entries of other configurations that hold views by key, which are spelled out as those of the views are.
constexpr std::array<std::pair<const char*, const char*>, 1> NESTED_VIEWS = {{{"farmConfigVariant", "FarmZones"}}};

using Size = std::array<double, 2>;
/// x, y, width and height in pixels.
using Box = std::array<double, 4>;

// The pointer leads into the bundle's own configuration, so it holds only while that entry is not
// replaced.
const Json* find(const Bundle& bundle, const char* config, const std::string& name) {
    const auto file = bundle.configs.find(config);
    return file != bundle.configs.end() && file->second.contains(name) ? &file->second.at(name) : nullptr;
}

/// Null or an empty object removes a member, and a bare "text" changes only the key of a text record.
void overlay(Json& base, const Json& patch) {
    // A measure in fractions replaces the inherited one in pixels.
    if (patch.contains("bounds")) {
        // Left in place, the inherited "at" would make placeAll overwrite the new bounds.
        base.erase("at");
    }
    if (patch.contains("width") && patch.contains("height")) {
        base.erase("size");
    }
    for (const auto& member : patch.items()) {
        const std::string& key = member.key();
        const Json& value = member.value();
        // True only if the base already holds an object here. An empty object removes such a
        // member, but is stored as it is where there is none.
        const bool isInherited = base.contains(key) && base[key].is_object();
        if (value.is_null() || (isInherited && value == Json::object())) {
            base.erase(key);
        } else if (isInherited && value.is_object()) {
            overlay(base[key], value);
        } else if (isInherited && key == "text") {
            // Over {"text": "OK", "font": "big"}, a bare "Yes" gives {"text": "Yes", "font":
            // "big"}, so the styling survives.
            base[key]["text"] = value;
        } else {
            // Arrays are replaced whole, not merged item by item.
            base[key] = value;
        }
    }
}

/// A sum such as "100%-40", whose shares are of `whole`.
double lengthOf(const std::string& text, double whole) {
    double sum = 0;
    for (const char* at = text.c_str(); *at;) {
        char* end = nullptr;
        // strtod takes the sign with the number, so the terms simply add up: "100%-40" of 720
        // reads 100%, then -40, and gives 680. An empty text gives 0.
        const double term = std::strtod(at, &end);
        if (end == at) {
            refuse("\"{}\" is not a length", text);
        }
        const bool isShare = *end == '%';
        sum += isShare ? term * whole / 100 : term;
        at = end + (isShare ? 1 : 0);
    }
    return sum;
}

Box boxOf(const std::string& text, const Size& view) {
    const auto lengths = wordsOf(text, ", ");
    Box box{};
    if (lengths.size() != box.size()) {
        refuse("\"{}\" is not x, y, width and height", text);
    }
    for (std::size_t i = 0; i < box.size(); ++i) {
        // Even places, x and width, take shares of the view's width; odd ones, y and height, of
        // its height.
        box[i] = lengthOf(lengths[i], view[i % 2]);
    }
    return box;
}

std::string fractionsOf(const Box& box, const Size& view) {
    return fmt::format("{:.10f},{:.10f},{:.10f},{:.10f}", box[0] / view[0], box[1] / view[1], box[2] / view[0],
                       box[3] / view[1]);
}

/// The margins of "labelInset" are left, top, right and bottom.
void placeLabel(Json& button, const Box& box, const Size& view) {
    // Shares in the inset are of the button, but the result is divided by the view. A 200 by 80
    // button with margins 10, 5, 10, 5 has a label box of 10, 5, 180, 70, measured from the
    // button's corner; in a 400 by 400 view that is 0.025, 0.0125, 0.45, 0.175.
    const Box inset = boxOf(button["labelInset"].get<std::string>(), {box[2], box[3]});
    const Box label{inset[0], inset[1], box[2] - inset[0] - inset[2], box[3] - inset[1] - inset[3]};
    button["text"]["bounds"] = fractionsOf(label, view);
}

void placeAll(Json& json, const Size& view) {
    if (json.is_object() && json.contains("at")) {
        if (!(view[0] > 0 && view[1] > 0)) {
            refuse("\"at\" needs a view with a size");
        }
        const Box box = boxOf(json["at"].get<std::string>(), view);
        json["bounds"] = fractionsOf(box, view);
        if (json.contains("labelInset") && json.contains("text") && box[2] > 0 && box[3] > 0) {
            placeLabel(json, box, view);
        }
    }
    if (json.is_structured()) {
        for (auto& member : json) {
            // The same view is passed down, so a nested "at" is measured against the whole view
            // and not against its parent.
            placeAll(member, view);
        }
    }
}

void measure(Json& view) {
    if (view.contains("size")) {
        const auto size = view["size"].get<Size>();
        view["width"] = size[0] / SCREEN_WIDTH;
        // Height is also a fraction of the screen's width: a size of 360 by 540 gives 0.5 and
        // 0.75. The multiplication below turns both back into pixels, which also serves views that
        // state only width and height.
        view["height"] = size[1] / SCREEN_WIDTH;
    }
    placeAll(view, {view.value("width", 0.0) * SCREEN_WIDTH, view.value("height", 0.0) * SCREEN_WIDTH});
}

} // namespace

void ViewStep::run() {
    if (const auto file = _bundle.configs.find(VIEWS); file != _bundle.configs.end()) {
        // Results go into a copy, so that entryNamed keeps reading the unfinished entries. An heir
        // of a finished base would inherit its computed bounds and name.
        Json finished = file->second;
        for (const auto& entry : finished.items()) {
            _bakery.problems.guard(_bundle.source / "views" / entry.key(),
                                   [&] { entry.value() = finishedView(entryNamed(entry.key(), 0), entry.key()); });
        }
        file->second = std::move(finished);
    }
    for (const auto& [config, key] : NESTED_VIEWS) {
        const auto file = _bundle.configs.find(config);
        if (file == _bundle.configs.end() || !file->second.contains(key) || !file->second[key].is_object()) {
            continue;
        }
        for (auto& entry : file->second[key].items()) {
            _bakery.problems.guard(_bundle.source / "configs" / config, [&] {
                Json view = styled(entry.value(), 0);
                if (view.is_object() && view.contains("BASE")) {
                    Json base = entryNamed(view["BASE"].get<std::string>(), 1);
                    view.erase("BASE");
                    overlay(base, view);
                    view = std::move(base);
                }
                entry.value() = finishedView(std::move(view), entry.key());
            });
        }
    }
}

Json ViewStep::finishedView(Json view, const std::string& name) const {
    // An entry without elements gets neither name nor measures, and keeps its "at" as written.
    if (view.is_object() && view.contains("elements")) {
        view["name"] = name;
        measure(view);
    }
    return view;
}

Json ViewStep::entryNamed(const std::string& name, int depth) const {
    const Json* own = find(_bundle, VIEWS, name);
    // The bundle's own entry hides one of the same name in the first bundle.
    const Json* source = own ? own : find(_bakery.bundles.front(), VIEWS, name);
    if (!source) {
        // The reference check names the file that asks for it.
        return Json::object();
    }
    if (depth > MAX_DEPTH) {
        refuse("the entry \"{}\" is its own base", name);
    }
    // Styles are resolved before the test for BASE, so a style can also supply the base.
    Json entry = styled(*source, 0);
    if (!entry.is_object() || !entry.contains("BASE")) {
        return entry;
    }
    Json base = entryNamed(entry["BASE"].get<std::string>(), depth + 1);
    // Otherwise the overlay would carry BASE into the finished entry.
    entry.erase("BASE");
    overlay(base, entry);
    return base;
}

Json ViewStep::styled(const Json& json, int depth) const {
    Json result = json;
    if (result.is_structured()) {
        for (auto& member : result) {
            // The depth stays the same here, since it counts styles that refer to styles, not the
            // nesting of the JSON.
            member = styled(member, depth);
        }
    }
    if (!result.is_object() || !result.contains("like")) {
        return result;
    }
    const auto name = result["like"].get<std::string>();
    // Styles come from the first bundle alone, whichever bundle the view is in.
    const Json* style = find(_bakery.bundles.front(), STYLES, name);
    if (!style || depth > MAX_DEPTH) {
        refuse("the style \"{}\" is missing, or is like itself", name);
    }
    Json base = styled(*style, depth + 1);
    result.erase("like");
    overlay(base, result);
    return base;
}

} // namespace skyrowan::bake
