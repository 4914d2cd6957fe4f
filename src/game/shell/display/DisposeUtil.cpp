/*
 * Releases display objects together with their textures, filters and masks, in a way chosen by the
 * kind of each object. disposeSprite sends each child through disposeByKind, and a child that is a
 * plain container comes back to disposeSprite, so the walk goes down the tree. Textures are
 * disposed outright, with no check whether something else still shows them.
 */
#include "game/shell/display/DisposeUtil.h"

#include "engine/core/ClassKnown.h"
#include "engine/core/Faults.h"
#include "engine/display/Button.h"
#include "engine/display/FrameClip.h"
#include "engine/display/RenderTexture.h"
#include "engine/display/filters/Filter.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/Log.h"

namespace skyrowan {
namespace {

void disposeTexture(Texture* texture) {
    if (texture) {
        texture->dispose();
    }
}

void disposeByKind(DisplayObject* child) {
    // Told once for each class: a tree's dispose asks it of every child, and a cast that fails searches the child's
    // whole hierarchy. The first of these that the child is decides, as the casts in turn would.
    switch (firstClassOf<FrameClip, Image, Button, DisplayObjectContainer, ParticleSystem>(child)) {
    // The case numbers follow the order of the types in the list above, so the two must change
    // together.
    case 0:
        DisposeUtil::disposeFrameClip(static_cast<FrameClip*>(child));
        break;
    case 1:
        DisposeUtil::disposeImage(static_cast<Image*>(child));
        break;
    case 2:
        DisposeUtil::disposeButton(static_cast<Button*>(child));
        break;
    case 3:
        DisposeUtil::disposeSprite(static_cast<DisplayObjectContainer*>(child));
        break;
    case 4:
        DisposeUtil::disposeParticleSystem(static_cast<ParticleSystem*>(child));
        break;
    default:
        DisposeUtil::disposeDisplayObject(child);
    }
}

} // namespace

void DisposeUtil::disposeSprite(DisplayObjectContainer* container) {
    if (!container) {
        return;
    }
    // Walks a copy, because disposing a button takes it out of this very container and would
    // change the list under the loop. The copied references also keep the children alive
    // meanwhile.
    for (const Ref<DisplayObject>& child : std::vector(container->children())) {
        // Caught for each child, so that one failure does not keep its siblings from being
        // disposed.
        try {
            disposeByKind(child);
        } catch (const std::exception& error) {
            Log::log(std::string("DisposeUtil - Invalid ui element to dispose ") + error.what());
        }
    }
}

void DisposeUtil::disposeButton(Button* button) {
    if (!button) {
        return;
    }
    for (Texture* state : {button->upState(), button->downState(), button->overState(), button->disabledState()}) {
        disposeTexture(state);
    }
    button->removeFromParent(true);
}

void DisposeUtil::disposeFrameClip(FrameClip* clip) {
    if (!clip || clip->numFrames() == 0) {
        return;
    }
    for (int frame = 0; frame < clip->numFrames(); ++frame) {
        disposeTexture(clip->getFrameTexture(frame));
    }
    disposeFilter(clip->filter());
}

void DisposeUtil::disposeImage(Image* image) {
    // An image without a texture is left wholly untouched here; disposeDisplayObject covers that
    // case itself.
    if (!image || !image->texture()) {
        return;
    }
    image->texture()->dispose();
    disposeFilter(image->filter());
    image->dispose();
}

void DisposeUtil::disposeFilter(Filter* filter) {
    if (filter) {
        filter->clearCache();
        filter->dispose();
    }
}

void DisposeUtil::disposeParticleSystem(ParticleSystem* system) {
    if (system) {
        system->dispose();
    }
}

void DisposeUtil::disposeDisplayObject(DisplayObject* object) {
    if (!object) {
        return;
    }
    // Disposing an image drops its mask, so the mask is taken first.
    const Ref<DisplayObject> mask = object->mask();
    auto* image = asKnown<Image>(object);
    // Noted before disposeImage runs, since that call disposes only an image with a texture. The
    // check below then disposes everything else, so the object is disposed by one path or the
    // other, not both.
    const bool isTexturedImage = image && image->texture();
    disposeImage(image);
    disposeDisplayObject(mask);
    if (!isTexturedImage) {
        object->dispose();
    }
}

void DisposeUtil::clearRenderTexture(Texture* texture) {
    if (auto* target = as<RenderTexture>(texture)) {
        target->clear();
    }
}

} // namespace skyrowan
