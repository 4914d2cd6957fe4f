/*
 * Turns touches on the view into a selection, marks it with four border quads, and records moves
 * in the shared configuration value. construct hooks up the view and the stage; onViewTouch picks
 * the element, while onTargetTouch and onKeyDown move an object and pass it to store. store finds
 * the matching entry through entryOf and changes it in memory; only save touches the disk. The
 * border quads and _isActive go together: select sets both and removeBorders clears both. The view
 * and the target are weak references, so handlers fetch them anew at every event.
 */
#include "game/console/layout/ViewModel.h"

#include "engine/core/Json.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/display/input/KeyboardEvent.h"
#include "engine/display/input/TouchEvent.h"
#include "engine/host/Files.h"
#include "engine/host/Host.h"
#include "foundation/Log.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/map/QuadtreeSprite3D.h"
#include "game/map/markers/LevelView.h"
#include "game/records/map/LevelData.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/ui/views/DialogView.h"

#include <cmath>
#include <fstream>

namespace skyrowan {
namespace {

constexpr int KEY_S = 83;
constexpr std::string_view FILE_SCHEME = "file:///";

/// The file as the editor addresses it: the scheme, the install folder's native path, "/" and the path within it.
std::string fileAddressOf(const std::string& path) {
    return fmt::format("{}{}/{}", FILE_SCHEME, context().host().files().resolve("").string(), path);
}

// Drops the scheme's eight characters without looking at them, so the address has to begin with
// it, as those from fileAddressOf do. Normalising works on the text alone: "a//b/../c" becomes
// "a/c".
std::filesystem::path fileAt(std::string_view address) {
    address.remove_prefix(FILE_SCHEME.size());
    return std::filesystem::path(address).lexically_normal();
}

// Empty parts are kept: "a..b" gives "a", "" and "b", and an empty text gives one empty part, so
// the result always has at least one.
std::vector<std::string> splitAt(std::string_view text, char separator) {
    std::vector<std::string> parts;
    while (true) {
        const std::size_t at = text.find(separator);
        parts.emplace_back(text.substr(0, at));
        if (at == std::string_view::npos) {
            return parts;
        }
        text.remove_prefix(at + 1);
    }
}

/// Halves round upwards.
double rounded(double value) {
    // -2.5 becomes -2 this way, where std::round would give -3.
    return std::floor(value + 0.5);
}

// Null when there is no main container or it is not on a stage; construct and detach then leave
// the key listener alone.
Stage* nativeStage() {
    DisplayObjectContainer* stage = Main::m_stage();
    return stage ? stage->stage() : nullptr;
}

} // namespace

void ViewModel::construct(DisplayObjectContainer* view, const Value& config) {
    _view = view;
    _configObject = config;
    view->addEventListener(TouchEvent::TOUCH, callback(this, &ViewModel::onViewTouch));
    if (Stage* stage = nativeStage()) {
        stage->addEventListener(KeyboardEvent::KEY_DOWN, callback(this, &ViewModel::onKeyDown));
    }
}

void ViewModel::detach() {
    removeBorders();
    if (DisplayObjectContainer* view = _view.get()) {
        view->removeEventListener(TouchEvent::TOUCH, callback(this, &ViewModel::onViewTouch));
    }
    if (Stage* stage = nativeStage()) {
        stage->removeEventListener(KeyboardEvent::KEY_DOWN, callback(this, &ViewModel::onKeyDown));
    }
}

DisplayObjectContainer* ViewModel::currentTarget() const {
    return _currentTarget.get();
}

// The type of the view decides between the rules for the map and those for a dialog. A view that
// has gone counts as no map.
bool ViewModel::isMapView() const {
    return dynamic_cast<QuadtreeSprite3D*>(_view.get()) != nullptr;
}

bool ViewModel::isLevelChip(const DisplayObject* object) const {
    return dynamic_cast<const LevelView*>(object) != nullptr;
}

void ViewModel::removeBorders() {
    // The four quads are made and dropped together, so the top one speaks for all of them.
    if (!_topQuad) {
        return;
    }
    for (Ref<Quad>* quad : {&_topQuad, &_rightQuad, &_bottomQuad, &_leftQuad}) {
        (*quad)->removeFromParent(true);
        *quad = nullptr;
    }
    _isActive = false;
}

void ViewModel::onViewTouch(Event& event) {
    DisplayObjectContainer* view = _view.get();
    // The editor acts only on a view that is shown, and never on one that has gone.
    if (!view || !view->parent()) {
        return;
    }
    const auto& touches = static_cast<TouchEvent&>(event);
    const Touch* touch = touches.getTouch(view, TouchPhase::Ended);
    if (!touch || !touch->target() || touch->target() == view) {
        return;
    }
    DisplayObject* hit = touch->target();
    // The borders are added as children, so a hit that is no container gives way to its parent.
    auto* candidate = dynamic_cast<DisplayObjectContainer*>(hit);
    select(chipHolding(candidate ? candidate : hit->parent()));
}

DisplayObjectContainer* ViewModel::chipHolding(DisplayObjectContainer* object) const {
    // A level chip of the map is built of views of its own; any touch on it is taken as one on the chip.
    if (!isMapView()) {
        return object;
    }
    // Climbs towards the view, which is itself left out, and stops at the nearest chip.
    for (DisplayObjectContainer* above = object; above && above != _view.get(); above = above->parent()) {
        if (isLevelChip(above)) {
            return above;
        }
    }
    return object;
}

void ViewModel::select(DisplayObjectContainer* candidate) {
    if (!candidate) {
        return;
    }
    // Comes before the test below, so that an element being deselected stops reacting to drags as
    // well.
    if (DisplayObjectContainer* previous = _currentTarget.get()) {
        previous->removeEventListener(TouchEvent::TOUCH, callback(this, &ViewModel::onTargetTouch));
    }
    // A second tap deselects. With Ctrl held it does not, because letting go after a Ctrl drag
    // also arrives as an ended touch and would drop the selection.
    if (candidate == _currentTarget.get() && _isActive && !Keyboard::control) {
        removeBorders();
        return;
    }
    // Clears _isActive too, so it has to run before the flag is set.
    removeBorders();
    _currentTarget = candidate;
    _isActive = true;
    // Measured before the quads go in. They lie inside the edges: on a 100 by 40 element with a
    // border of 2, the right one starts at x 98 and the bottom one at y 38.
    const double width = candidate->width();
    const double height = candidate->height();
    const auto border = [&](double x, double y, double w, double h) {
        const Ref<Quad> quad = make<Quad>(w, h, BORDER_COLOR);
        quad->moveTo(x, y);
        candidate->addChild(quad);
        return quad;
    };
    _topQuad = border(0, 0, width, _borderSize);
    _rightQuad = border(width - _borderSize, 0, _borderSize, height);
    _bottomQuad = border(0, height - _borderSize, width, _borderSize);
    _leftQuad = border(0, 0, _borderSize, height);
    candidate->addEventListener(TouchEvent::TOUCH, callback(this, &ViewModel::onTargetTouch));
}

// A bone animation is moved through its parent, or through its grandparent when that has exactly
// the parent's size. With viaScrollContainer false, an animation lying directly in a
// QuadtreeSprite3D is returned itself. The result is null when the hit is neither a container nor
// inside one.
DisplayObjectContainer* ViewModel::movableOf(DisplayObject* hit, bool viaScrollContainer) const {
    auto* container = dynamic_cast<DisplayObjectContainer*>(hit);
    DisplayObjectContainer* object = container ? container : hit->parent();
    auto* bones = dynamic_cast<IBoneAnimation*>(object);
    DisplayObjectContainer* parent = object ? object->parent() : nullptr;
    if (!bones || !parent || (!viaScrollContainer && dynamic_cast<QuadtreeSprite3D*>(parent))) {
        return object;
    }
    DisplayObjectContainer* grandparent = parent->parent();
    if (grandparent && grandparent->width() == parent->width() && grandparent->height() == parent->height()) {
        return grandparent;
    }
    return parent;
}

void ViewModel::onTargetTouch(Event& event) {
    DisplayObjectContainer* view = _view.get();
    if (!view || !Keyboard::control) {
        return;
    }
    const auto& touches = static_cast<TouchEvent&>(event);
    const Touch* touch = touches.getTouch(_currentTarget.get(), TouchPhase::Moved);
    if (!touch || !touch->target() || touch->target() == view) {
        return;
    }
    // The object comes from what lies under the pointer, not from the selection, so a nested child
    // of the selected element can be the one that moves.
    DisplayObjectContainer* object = chipHolding(movableOf(touch->target(), false));
    if (!object || !object->parent()) {
        return;
    }
    // Taken in the parent's coordinates, since those are what moveTo works in. The object's origin
    // jumps to the pointer, as the distance to the grabbed spot is not kept.
    const Point place = touch->getLocation(object->parent());
    object->moveTo(place.x, place.y);
    store(object);
}

void ViewModel::onKeyDown(Event& event) {
    const auto& key = static_cast<KeyboardEvent&>(event);
    if (!_view.get()) {
        return;
    }
    // Needs an active selection, because save looks at the selected element to decide which part
    // of the configuration to write.
    if (key.keyCode() == KEY_S && Keyboard::control && _isActive) {
        save();
        return;
    }
    if (!_isActive || !_currentTarget.get()) {
        return;
    }
    const double step = Keyboard::shift ? SHIFTED_NUDGE : NUDGE;
    switch (key.keyCode()) {
    case Keyboard::UP:
        nudge(0, -step);
        break;
    case Keyboard::DOWN:
        nudge(0, step);
        break;
    case Keyboard::LEFT:
        nudge(-step, 0);
        break;
    case Keyboard::RIGHT:
        nudge(step, 0);
        break;
    default:
        break;
    }
}

// Relies on onKeyDown having found a living target, since the object is used unchecked. The entry
// stored is that of the object really moved, which for a bone animation may be its holder.
void ViewModel::nudge(double dx, double dy) {
    DisplayObjectContainer* object = _currentTarget.get();
    if (dynamic_cast<IBoneAnimation*>(object) && object->parent()) {
        object = movableOf(object, true);
    }
    object->moveTo(object->x() + dx, object->y() + dy);
    store(object);
}

// Finds the configuration entry that belongs to the object, or null when there is none. The result
// shares its data with _configObject, which is how a set in store reaches what save writes.
Value ViewModel::entryOf(DisplayObject* object) const {
    DisplayObjectContainer* view = _view.get();
    if (auto* dialog = dynamic_cast<DialogView*>(view)) {
        const std::string path = dialog->getNameByElement(object);
        if (path.empty()) {
            return {};
        }
        Value entry = _configObject["elements"];
        bool isFirst = true;
        // Names run from the outside in: "panel.ok" leads through "elements", "panel", "children"
        // and "ok". Only the first name is looked up directly, the later ones under "children".
        for (const std::string& part : splitAt(path, '.')) {
            entry = isFirst ? entry[part] : entry["children"][part];
            isFirst = false;
            if (entry.isNull()) {
                return {};
            }
        }
        return entry;
    }
    if (!isMapView()) {
        return {};
    }
    if (const auto* chip = dynamic_cast<const LevelView*>(object); chip && chip->levelData()) {
        return _configObject["Levels" + context().flags().realm][fmt::format("id{}", chip->levelData()->id)];
    }
    if (const auto* bones = dynamic_cast<const IBoneAnimation*>(object)) {
        // The first group with an entry for the atlas name wins, so two animations with the same
        // atlas name resolve to the same entry.
        for (const auto& [group, animations] : _configObject["MapAnimations" + context().flags().realm].members()) {
            if (const Value entry = animations[bones->atlasName()]; !entry.isNull()) {
                return entry;
            }
        }
    }
    return {};
}

void ViewModel::store(DisplayObject* object) {
    const Value entry = entryOf(object);
    DisplayObjectContainer* view = _view.get();
    if (entry.isNull() || !view) {
        return;
    }
    // The view's measured size can depend on how its contents are turned, so the rotation is set
    // aside for the measuring and put back afterwards.
    const double rotation = object->rotation();
    object->setRotation(0);
    // Dividing by the scale gives the view's own units: 400 wide at scale 0.5 is 800, so x 200 is
    // stored as 0.250. The absolute value keeps a mirrored view from giving a negative size.
    const double width = view->width() / std::abs(view->scaleX());
    const double height = view->height() / std::abs(view->scaleY());
    object->setRotation(rotation);
    if (entry.has("bounds")) {
        const std::vector<std::string> old = splitAt(entry["bounds"].toString(), ',');
        std::string bounds = fmt::format("{:.3f},{:.3f}", object->x() / width, object->y() / height);
        // Only the first two numbers are new, and up to two more are carried over as text:
        // "0.1,0.1,0.3,0.2" may become "0.250,0.125,0.3,0.2".
        for (std::size_t i = 2; i < std::min<std::size_t>(old.size(), 4); ++i) {
            bounds += "," + old[i];
        }
        entry.set("bounds", bounds);
    } else if (entry.has("x") && entry.has("y")) {
        const auto* chip = dynamic_cast<const LevelView*>(object);
        // The chip's y on the map includes the level's vertical offset, the stored one does not: y
        // 120 with an offset of 20 is stored as 100. An offset that is not finite counts as 0.
        const double offset = chip && chip->levelData() && std::isfinite(chip->levelData()->verticalOffset)
                                  ? chip->levelData()->verticalOffset
                                  : 0;
        entry.set("x", rounded(object->x()));
        entry.set("y", rounded(object->y() - offset));
    }
}

void ViewModel::save() {
    const bool isChip = isLevelChip(_currentTarget.get());
    // A selected chip saves just the current realm's levels, which carry a "name" and "path" of
    // their own; otherwise the whole configuration is written.
    const Value object = isChip ? _configObject["Levels" + context().flags().realm] : _configObject;
    if (object.isNull()) {
        Log::error("ViewModel | save | nothing to save");
        return;
    }
    const std::string name = object["name"].toString();
    const std::filesystem::path file = fileAt(fileAddressOf(object["path"].toString()));
    // Built as a new map, so that "path" and "name" stay out of the file yet remain in the
    // configuration for the next save.
    const Value entry = Value::map();
    for (const auto& [key, member] : object.members()) {
        if (key != "path" && key != "name") {
            entry.set(key, member);
        }
    }
    Value whole = Value::map();
    // The levels' file may hold other names, so its content is read and only this name replaced; a
    // missing or empty file starts from an empty map. Reading and parsing have to come before the
    // output stream below, which truncates the file.
    if (isChip) {
        std::ifstream in(file, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        if (!text.empty()) {
            whole = Json::parse(text);
        }
    }
    whole.set(name, entry);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << Json::write(whole);
    if (!out) {
        Log::error(fmt::format("ViewModel | save | {} cannot be written", file.string()));
    }
}

} // namespace skyrowan
