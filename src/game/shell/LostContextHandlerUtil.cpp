#include "game/shell/LostContextHandlerUtil.h"

#include "engine/assets/AssetManager.h"
#include "engine/display/Display.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/display/StartupPicture.h"

#include <set>

namespace skyrowan {
namespace {

Weak<DisplayObjectContainer> topLayer;
Ref<DisplayObject> mask;
std::optional<std::set<ObjectId>> rebuilding;

void showMask() {
    if (topLayer && mask) {
        StartupPicture::coverScreen(*mask);
        topLayer->addChild(mask);
    }
}

void hideMaskWhenDone() {
    if (mask && rebuilding && rebuilding->empty()) {
        mask->removeFromParent();
    }
}

void onContextCreated() {
    showMask();
    DisplayManager::displayFramework()->dispatch(LostContextHandlerUtil::CONTEXT_UTIL_GPU_CONTEXT_CREATE);
}

void onTexturesRestored() {
    DisplayManager::assetManager()->dispatch(LostContextHandlerUtil::CONTEXT_UTIL_TEXTURES_RESTORED);
    hideMaskWhenDone();
}

} // namespace

void LostContextHandlerUtil::setup(DisplayObjectContainer* stage) {
    topLayer = stage;
    if (Display* display = DisplayManager::displayFramework()) {
        display->addEventListener(Display::CONTEXT_CREATED, callback(&onContextCreated));
        display->addEventListener(Display::TEXTURES_RESTORED, callback(&onTexturesRestored));
        rebuilding.emplace();
    }
}

void LostContextHandlerUtil::setMaskView(Ref<DisplayObject> picture) {
    mask = std::move(picture);
}

void LostContextHandlerUtil::addRecreatableElement(const DisplayObject* element) {
    if (element && rebuilding) {
        rebuilding->insert(element->objectId());
    }
}

void LostContextHandlerUtil::removeRecreatableElement(const DisplayObject* element) {
    if (element && rebuilding) {
        rebuilding->erase(element->objectId());
        hideMaskWhenDone();
    }
}

} // namespace skyrowan
