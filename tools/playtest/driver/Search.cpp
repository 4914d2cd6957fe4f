/*
 * Finds objects in the shown part of a display tree and works out where a finger could touch one.
 * The object list, the bounds and the outline come from one depth-first walk, while touchPoint
 * asks the stage what lies under a point. Results describe the tree as it stands at the call.
 */
#include "playtest/driver/Search.h"

#include "engine/display/Extent.h"
#include "engine/display/Stage.h"
#include "engine/display/text/TextField.h"

#include <fmt/format.h>

#include <array>

namespace skyrowan {
namespace {

/// Fractions of an object's width and height at which to try it, from the middle outwards.
constexpr std::array PROBES{0.5, 0.35, 0.65, 0.2, 0.8, 0.05, 0.95};

// A hidden or fully transparent object ends the walk for its whole branch. A parent is visited
// before its children, and these in the container's order.
template <class Visitor>
void visitShown(DisplayObject* object, int depth, const Visitor& visit) {
    if (!object || !object->visible() || object->alpha() <= 0) {
        return;
    }
    visit(*object, depth);
    if (const auto* container = as<DisplayObjectContainer>(object)) {
        for (const auto& child : container->children()) {
            visitShown(child.get(), depth + 1, visit);
        }
    }
}

// Climbs from the object through its parents. The ancestor counts as within itself; null, as from
// a hit test that found nothing, does not.
bool liesWithin(const DisplayObject* object, const DisplayObject& ancestor) {
    while (object && object != &ancestor) {
        object = object->parent();
    }
    return object != nullptr;
}

bool isReachedAt(DisplayObject& object, Stage& stage, Point point) {
    if (!Rectangle{0, 0, stage.stageWidth(), stage.stageHeight()}.contains(point)) {
        return false;
    }
    const DisplayObject* hit = stage.hitTest(point);
    const auto* group = as<DisplayObjectContainer>(hit);
    // A hit on a part of the object counts, and so does one on a touch group around it, where the
    // hit names the group and not the member.
    return liesWithin(hit, object) || (group && group->touchGroup() && group->contains(&object));
}

std::string describe(const DisplayObject& object) {
    const Rectangle bounds = object.getBounds(nullptr);
    const auto* field = as<TextField>(&object);
    return fmt::format("{} {} [{:.0f},{:.0f} {:.0f}x{:.0f}]{}", object.className().name(), object.name(), bounds.x,
                       bounds.y, bounds.width, bounds.height, field ? fmt::format(" \"{}\"", field->text()) : "");
}

} // namespace

Ref<DisplayObject> Search::named(std::string_view path) const {
    const std::size_t dot = path.find('.');
    const std::string_view name = path.substr(0, dot);
    auto candidates = all<DisplayObject>(
        [name](const DisplayObject& object) { return object.name() == name || object.className().name() == name; });
    // Tries candidates from the back of the list and falls back to an earlier one when the rest of
    // the path is not found inside: for "menu.close", a last "menu" without a "close" gives way to
    // the one before.
    for (; !candidates.empty(); candidates.pop_back()) {
        if (dot == std::string_view::npos) {
            return candidates.back();
        }
        if (auto inner = Search(candidates.back()).named(path.substr(dot + 1))) {
            return inner;
        }
    }
    return nullptr;
}

Ref<TextField> Search::text(std::string_view words) const {
    return topmost<TextField>(
        [words](const TextField& field) { return field.text().find(words) != std::string::npos; });
}

std::vector<std::string> Search::texts() const {
    std::vector<std::string> found;
    for (const auto& field : all<TextField>([](const TextField& field) { return !field.text().empty(); })) {
        found.push_back(field->text());
    }
    return found;
}

Rectangle Search::shownBounds() const {
    Extent extent;
    for (const DisplayObject* part : shownObjects()) {
        // Containers are passed over, as the walk brings their shown children one by one.
        if (!is<DisplayObjectContainer>(part)) {
            extent.include(part->getBounds(nullptr));
        }
    }
    return extent.rectangle();
}

std::string Search::outline() const {
    std::string lines;
    visitShown(_top.get(), 0, [&lines](const DisplayObject& object, int depth) {
        lines += fmt::format("{:{}}{}\n", "", 2 * depth, describe(object));
    });
    return lines;
}

std::optional<Point> Search::touchPoint(DisplayObject& object) {
    Stage* stage = object.stage();
    if (!stage) {
        return std::nullopt;
    }
    const Rectangle own = object.getBounds(&object);
    // The middle row is tried across its whole width first: for bounds of 100 by 40 from 0,0 the
    // points begin with 50,20, then 35,20 and 65,20.
    for (const double down : PROBES) {
        for (const double across : PROBES) {
            const Point point = object.localToGlobal({own.x + across * own.width, own.y + down * own.height});
            if (isReachedAt(object, *stage, point)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

std::vector<DisplayObject*> Search::shownObjects() const {
    std::vector<DisplayObject*> objects;
    visitShown(_top.get(), 0, [&objects](DisplayObject& object, int) { objects.push_back(&object); });
    return objects;
}

} // namespace skyrowan
