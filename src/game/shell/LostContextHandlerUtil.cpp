/*
 * Covers the screen with a picture while textures are rebuilt for a new graphics context, and
 * removes it once no registered element is left to rebuild. `onContextCreated` shows the cover and
 * tells the listeners; it is hidden when the last element is removed, or when the textures are
 * restored and none is registered. `setup` needs the display to exist, for otherwise no listener
 * is added and registering elements does nothing.
 */
#include "game/shell/LostContextHandlerUtil.h"

#include "engine/assets/AssetManager.h"
#include "engine/display/Display.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/display/StartupPicture.h"

#include <set>

namespace skyrowan {
namespace {

/// The cover that the game in play shows while it rebuilds its textures.
struct LostContext {
    Weak<DisplayObjectContainer> topLayer;
    Ref<DisplayObject> mask;
    // Absent and empty differ: empty means that nothing is left to rebuild, while absent, before
    // `setup`, never hides the cover.
    std::optional<std::set<ObjectId>> rebuilding;
};

LostContext& lostContext() {
    return context().one<LostContext>();
}

void showMask() {
    if (lostContext().topLayer && lostContext().mask) {
        // Fitted at every showing, as the screen may have changed size since the last one.
        StartupPicture::coverScreen(*lostContext().mask);
        lostContext().topLayer->addChild(lostContext().mask);
    }
}

void hideMaskWhenDone() {
    if (lostContext().mask && lostContext().rebuilding && lostContext().rebuilding->empty()) {
        lostContext().mask->removeFromParent();
    }
}

void onContextCreated() {
    // The cover goes up before the event, so a listener that finishes its rebuilding during the
    // dispatch can already take it down.
    showMask();
    DisplayManager::displayFramework()->dispatch(LostContextHandlerUtil::CONTEXT_UTIL_GPU_CONTEXT_CREATE);
}

void onTexturesRestored() {
    // Listeners are told first, so an element that one of them registers now still holds the cover
    // up.
    DisplayManager::assetManager()->dispatch(LostContextHandlerUtil::CONTEXT_UTIL_TEXTURES_RESTORED);
    hideMaskWhenDone();
}

} // namespace

void LostContextHandlerUtil::setup(DisplayObjectContainer* stage) {
    lostContext().topLayer = stage;
    if (Display* display = DisplayManager::displayFramework()) {
        display->addEventListener(Display::CONTEXT_CREATED, callback(&onContextCreated));
        display->addEventListener(Display::TEXTURES_RESTORED, callback(&onTexturesRestored));
        lostContext().rebuilding.emplace();
    }
}

void LostContextHandlerUtil::setMaskView(Ref<DisplayObject> picture) {
    lostContext().mask = std::move(picture);
}

void LostContextHandlerUtil::addRecreatableElement(const DisplayObject* element) {
    if (element && lostContext().rebuilding) {
        lostContext().rebuilding->insert(element->objectId());
    }
}

void LostContextHandlerUtil::removeRecreatableElement(const DisplayObject* element) {
    if (element && lostContext().rebuilding) {
        lostContext().rebuilding->erase(element->objectId());
        hideMaskWhenDone();
    }
}

} // namespace skyrowan
