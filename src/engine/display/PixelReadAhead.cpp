/*
 * Asks for pixels before they are drawn, by walking display trees. `note` queues objects until
 * `startNoted` walks those shown on the stage, while `startWithin` walks at once without asking
 * for a stage. `letGoAllBut` walks hidden objects too, since they may still be drawn later.
 */
#include "engine/display/PixelReadAhead.h"

#include "engine/display/DisplayObjectContainer.h"
#include "engine/render/Texture.h"
#include "engine/render/TexturePage.h"

#include <vector>

namespace skyrowan {
namespace {

// Allocated once and never freed, so the list outlives every static object that might still use it
// at exit.
std::vector<Weak<DisplayObject>>& noted() {
    static auto& objects = *new std::vector<Weak<DisplayObject>>;
    return objects;
}

bool showsItself(const DisplayObject& object) {
    return object.visible() && object.alpha() > 0;
}

bool isShownOnStage(const DisplayObject& object) {
    if (!object.stage()) {
        return false;
    }
    // A single hidden or fully clear ancestor hides the object, so the whole chain of parents is
    // checked.
    for (const DisplayObject* each = &object; each; each = each->parent()) {
        if (!showsItself(*each)) {
            return false;
        }
    }
    return true;
}

/// What is hidden or clear may stay so for long, and is read when it is first drawn.
void startShown(const DisplayObject& object) {
    if (!showsItself(object)) {
        return;
    }
    object.prefetchPixels();
    if (const auto* container = as<DisplayObjectContainer>(&object)) {
        for (const DisplayObject* child : container->children()) {
            startShown(*child);
        }
    }
}

/// Everything that the object may draw, hidden or not.
void noteAll(const DisplayObject& object) {
    object.prefetchPixels();
    // A mask in a tree is reached as part of it.
    if (const DisplayObject* mask = object.mask().get(); mask && !mask->parent()) {
        noteAll(*mask);
    }
    if (const auto* container = as<DisplayObjectContainer>(&object)) {
        for (const DisplayObject* child : container->children()) {
            noteAll(*child);
        }
    }
}

} // namespace

void PixelReadAhead::note(DisplayObject& object) {
    if (TexturePage::readsAhead()) {
        noted().emplace_back(&object);
    }
}

void PixelReadAhead::startNoted() {
    // Emptied before the walk, so that an object noted meanwhile waits for the next call and
    // cannot disturb the loop.
    const std::vector<Weak<DisplayObject>> objects = std::exchange(noted(), {});
    for (const Weak<DisplayObject>& each : objects) {
        const DisplayObject* object = each.get();
        // The list holds weak references: an object gone since it was noted comes back null.
        if (object && isShownOnStage(*object)) {
            startShown(*object);
        }
    }
}

void PixelReadAhead::startWithin(const DisplayObject& object) {
    if (TexturePage::readsAhead()) {
        startShown(object);
    }
}

void PixelReadAhead::letGoAllBut(std::initializer_list<const DisplayObject*> roots,
                                 std::span<const Texture* const> kept) {
    // The callback refers to this call's parameters, so it must run before the call returns. Null
    // roots are skipped, but `kept` must hold no null.
    TexturePage::letGoAllBut([&] {
        for (const DisplayObject* root : roots) {
            if (root) {
                noteAll(*root);
            }
        }
        for (const Texture* texture : kept) {
            texture->prefetch();
        }
    });
}

} // namespace skyrowan
