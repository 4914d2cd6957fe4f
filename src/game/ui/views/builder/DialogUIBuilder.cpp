/*
 * Builds a display tree from element records, depth first: each level is sorted by layer, each
 * record becomes a display, and that display is filed under its dotted path and put into its
 * parent before its children are built. The map of filed elements is shared by the whole build,
 * and the bindings between elements are made from it once the tree is complete. Single elements
 * take the same path without a parent and without that binding step. The helper at the end finds a
 * record in the popups configuration by walking the names of a path.
 */
#include "game/ui/views/builder/DialogUIBuilder.h"

#include "engine/core/ClassKnown.h"
#include "engine/core/Error.h"
#include "engine/display/Button.h"
#include "engine/host/Host.h"
#include "foundation/config/Config.h"
#include "foundation/utils/StringUtils.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/views/LightsDecorationsManager.h"
#include "game/shell/views/TooltipProperties.h"
#include "game/ui/tooltips/TooltipManager.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/views/builder/ElementBindings.h"
#include "game/ui/views/builder/ElementKinds.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {
namespace {

// An alpha of 0.96 is shown as 1, while 0.95 itself is kept.
constexpr double OPAQUE_ABOVE = 0.95;

/// Layer 0 lies right above the parent's own picture.
void insert(DisplayObjectContainer& parent, DisplayObject* display, int layer) {
    // A first child that is an Image counts as the parent's picture and shifts the layers up by
    // one. Layer 2 then means index 3, or the end if the parent has fewer children. A negative
    // layer appends.
    const bool hasPicture = parent.numChildren() > 0 && asKnown<Image>(parent.getChildAt(0));
    const int index = layer + (hasPicture ? 1 : 0);
    parent.addChildAt(display, layer < 0 ? parent.numChildren() : std::min(index, parent.numChildren()));
}

DisplayObjectContainer* containerForChildren(DisplayObject* display) {
    // A button takes its children in its overlay, not directly.
    if (auto* button = asKnown<Button>(display)) {
        return button->overlay();
    }
    return as<DisplayObjectContainer>(display);
}

/// One build: its size, and the elements filed so far.
struct TreeBuild {
    ViewSize size;
    ElementMap elements = {};

    void createAll(ElementRecords& records, DisplayObjectContainer* parent, const std::string& prefix) {
        // Ascending order matters to insert(): records with a negative layer are appended first,
        // and those of layer 0 and up are then slipped in at their index, beneath them. The list
        // is sorted in place, so a record's own children stay reordered after the build.
        DialogUIBuilder::sortOnLayer(records);
        for (const auto& record : records) {
            createUIElement(record, parent, prefix);
        }
    }

    Ref<DisplayObject> createUIElement(BaseUIProperties* record, DisplayObjectContainer* parent,
                                       const std::string& prefix) {
        // A null record and an unknown kind both end here: nothing is filed and the children are
        // not visited.
        const auto display = record ? getUIElementByProperty(*record, size) : nullptr;
        if (!display) {
            return nullptr;
        }
        // A tooltip meant for the parent falls back to the element itself when there is no parent,
        // as in createElement().
        if (record->tooltip) {
            context().one<TooltipManager>().addTooltip(record->tooltip,
                                                       record->tooltip->toParent && parent ? parent : display.get());
        }
        // A child "icon" of "panel" is filed as "panel.icon". When two siblings share a name, the
        // later one replaces the earlier in the map, though both displays stay in the tree.
        const std::string path = prefix + record->name;
        elements[path] = make<UIElement>(display, record);
        if (parent) {
            insert(*parent, display, record->layer);
        }
        if (!record->children.empty()) {
            createAll(record->children, containerForChildren(display), path + ".");
        }
        context().one<LightsDecorationsManager>().addLights(display, record->lights);
        // Set after the builder has returned, so these values override whatever visibility and
        // alpha the builder left on the outer display.
        display->setVisible(record->visible);
        display->setAlpha(record->alpha() > OPAQUE_ABOVE ? 1 : record->alpha());
        display->setTouchable(record->touchable);
        return display;
    }
};

/// The child of that name, of a raw or a bound entry or element.
Value getSubObject(const Value& owner, const std::string& name) {
    // A bound record gives its children directly; a raw value is read by "children" if it has that
    // key, else by "elements".
    const auto* record = owner.toObject<BaseUIProperties>();
    const Value list = record ? Value(record->children) : owner[owner.has("children") ? "children" : "elements"];
    for (const Value& item : list.items()) {
        const auto* bound = item.toObject<BaseUIProperties>();
        if ((bound ? bound->name : item["name"].toString()) == name) {
            return item;
        }
    }
    // No item carries the name, so it is tried as a key of the list itself, which serves lists
    // keyed by element name.
    return list[name];
}

} // namespace

ElementMap DialogUIBuilder::createUIFromObject(DisplayObjectContainer* root, ElementRecords records, double width,
                                               double height) {
    TreeBuild build{{width, height}};
    // One missing side is enough to drop both: a call with 800 and 0 takes the root's width and
    // height. Without a root such a call throws below.
    if (root && !(width > 0 && height > 0)) {
        build.size = {root->width(), root->height()};
    }
    if (!(build.size.width > 0 && build.size.height > 0)) {
        throw Error("Invalid arguments");
    }
    // An empty list is only logged; the build goes on and returns an empty map.
    if (records.empty()) {
        Host::trace("[ERROR] DialogUIBuilder | createUIFromObject | Config is empty, nothing to create.");
    }
    build.createAll(records, root, "");
    // Bindings wait for the whole tree, since an element may refer to one that is built after it.
    checkDependencies(build.elements);
    checkForParticleTargetBone(build.elements);
    return std::move(build.elements);
}

Ref<DisplayObject> DialogUIBuilder::createElement(BaseUIProperties* record, double width, double height) {
    // The map of this temporary build is dropped with it, while the returned display keeps the
    // children inserted into it.
    return TreeBuild{{width, height}}.createUIElement(record, nullptr, "");
}

Ref<DisplayObject> DialogUIBuilder::createElementByName(const DialogView* view, std::string_view path) {
    const auto element = view ? view->getElementByName(path) : nullptr;
    return element ? createElement(element->properties(), view->unscaledWidth(), view->unscaledHeight()) : nullptr;
}

void DialogUIBuilder::sortOnLayer(ElementRecords& records) {
    std::ranges::stable_sort(records, {}, [](const auto& record) { return record ? record->layer : -1; });
}

Ref<UIElement> UICreateHelper::createElement(std::string_view entryName, std::string_view path) {
    const Value entry = Config::getPopupsConfig(entryName);
    const double width = entry[DialogView::WIDTH_PROPERTY].toNumber() * DisplayManager::stageWidth();
    const double height = entry[DialogView::HEIGHT_PROPERTY].toNumber() * DisplayManager::stageWidth();
    // Written as a negated test so that a size that is not a number is refused along with zero and
    // negative ones.
    if (path.empty() || !(width > 0 && height > 0)) {
        return nullptr;
    }
    const auto record = elementRecord(entryName, path);
    const auto display = DialogUIBuilder::createElement(record, width, height);
    return display ? make<UIElement>(display, record) : nullptr;
}

Ref<BaseUIProperties> UICreateHelper::elementRecord(std::string_view entryName, std::string_view path) {
    Value found = Config::getPopupsConfig(entryName);
    if (path.empty() || found.isNull()) {
        return nullptr;
    }
    const auto names = StringUtils::split(path, ".");
    // For "panel.icon" the first step finds "panel" in the entry and the second finds "icon" in
    // that result. The last name is also handed to the factory as the key.
    for (const std::string& name : names) {
        found = getSubObject(found, name);
    }
    return BaseUIProperties::factoryMethod({.value = found, .key = names.back()});
}

} // namespace skyrowan
