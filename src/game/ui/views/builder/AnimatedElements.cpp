// The builders of the elements that are animations: bone animations and particles.

#include "game/animation/bones/AnimationCreateHelper.h"
#include "game/animation/particles/ParticleAnimationScene.h"
#include "game/animation/particles/ParticleAnimationSceneController.h"
#include "game/animation/particles/ParticleBasedAnimation.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/layout/LayoutBlock.h"
#include "game/shell/views/records/AnimationUIProperties.h"
#include "game/shell/views/records/ParticleUIProperties.h"
#include "game/ui/views/builder/ElementKinds.h"

#include <cmath>

namespace skyrowan {
namespace {

constexpr double ANIMATION_BORDER_ALPHA = 0.01;

/// Keeps a bone animation in its block: lets it load when its event comes, and fits it again once it is ready.
class AnimationMount : public Object {
public:
    // Comes before deferLoading() and start(), which use these fields without a null check.
    void construct(LayoutBlock* block, IBoneAnimation* animation, AnimationUIProperties* record) {
        _block = block;
        _animation = animation;
        _record = record;
    }

    // Switches asset loading off before start() calls init(), so the order of the two calls
    // matters. An empty name leaves loading off with no listener to turn it on again.
    void deferLoading(const std::string& eventName) {
        _animation->setLoadAssetsEnabled(false);
        if (eventName.empty()) {
            return;
        }
        // The separator picks the sender: a name such as "a::b" is awaited on the shared bus, a
        // plain "b" on the animation's own view. The whole name, prefix included, becomes the
        // event name.
        const bool isGlobal = eventName.find("::") != eventName.npos;
        EventDispatcher& sender = isGlobal ? context().bus() : *_animation->view();
        sender.addEventListener(EventName::of(eventName), callback(this, &AnimationMount::onLoadEvent));
    }

    void start() {
        // The view must be in the block before init() runs, because onReady() returns early when
        // isMounted() is false.
        fit();
        _animation->addListener(IBoneAnimation::EVENT_INIT_COMPLETE.text(), callback(this, &AnimationMount::onReady));
        _animation->init(callback(this, &AnimationMount::onReady));
    }

private:
    void fit() {
        _block->addElement(_animation->view(), true);
        _block->alignElement(_record->hAlign(), _record->vAlign());
    }

    /// A disposed block has let go of the animation.
    bool isMounted() const { return _block && _animation && _block->contains(_animation->view()); }

    // One shot: the listener is taken off whichever sender it was put on, even when the block has
    // meanwhile dropped the animation.
    void onLoadEvent(Event& event) {
        event.currentTarget()->removeEventListener(event.name(), callback(this, &AnimationMount::onLoadEvent));
        if (isMounted()) {
            _animation->setLoadAssetsEnabled(true);
        }
    }

    // Reached from the listener as well as from the init() callback. Its steps can be repeated
    // without harm: the image is cleared again, the sign of the scale stays and the view is fitted
    // anew.
    void onReady() {
        if (!isMounted()) {
            return;
        }
        _animation->removeListener(IBoneAnimation::EVENT_INIT_COMPLETE.text(),
                                   callback(this, &AnimationMount::onReady));
        // Takes away the loading picture that createAnimation() may have set.
        _animation->setImage(nullptr);
        DisplayObject& display = *_animation->view();
        // The block was sized with absolute values, so the sign of the bounds takes effect here.
        // Negating the absolute scale keeps a mirrored display mirrored: 2 becomes -2, and -2
        // stays -2.
        if (_record->bounds->width < 0) {
            display.setScaleX(-std::abs(display.scaleX()));
        }
        if (_record->bounds->height < 0) {
            display.setScaleY(-std::abs(display.scaleY()));
        }
        fit();
    }

    // Weak, so the mount does not keep the block or the animation alive; isMounted() tests both
    // before they are used in a late callback.
    Weak<LayoutBlock> _block;
    Weak<IBoneAnimation> _animation;
    // Held strongly, since bounds and alignment are still read when the animation becomes ready
    // after createAnimation() has returned.
    Ref<AnimationUIProperties> _record;
};

Ref<LayoutBlock> blockFor(const BaseUIProperties& record, ViewSize view, bool showsBounds) {
    // A width of -0.5 in a view 800 wide gives a block 400 wide; the sign is dropped here and left
    // to the content.
    const Rectangle units = getMultRect(record, view);
    const Rectangle size = inPoints(*record.bounds, units);
    const auto block = make<LayoutBlock>(std::abs(size.width), std::abs(size.height));
    block->setIsVisibleBounds(showsBounds);
    placeElement(*block, record, units);
    return block;
}

Ref<DisplayObject> createBaseParticles(const ParticleUIProperties& record) {
    const auto emitter = make<ParticleBasedAnimation>();
    emitter->setTextureScale(record.scaleParticleX);
    emitter->init(record.pex(), record.texture);
    if (record.startPlaying) {
        emitter->play();
    }
    // Only now, so that the first start runs until it is stopped.
    emitter->setDuration(record.duration);
    return emitter;
}

Ref<DisplayObject> createParticleSceneParticles(ParticleUIProperties& record) {
    const auto scene = make<ParticleAnimationScene>();
    scene->init(record.scenePex);
    ParticleAnimationSceneController::prepare(scene, &record);
    return scene;
}

} // namespace

// Returns null when the helper yields no animation, in which case the tree build files no element
// and skips the record's children too.
Ref<DisplayObject> createAnimation(AnimationUIProperties& record, ViewSize view) {
    requireSize(record, "createAnimation");
    const auto block = blockFor(record, view, record.border);
    if (record.border) {
        block->setBoundsAlpha(ANIMATION_BORDER_ALPHA);
    }
    const Ref<IBoneAnimation> animation = AnimationCreateHelper::createAnimation(&record);
    if (!animation) {
        return nullptr;
    }
    animation->setCurrentAnimationName(record.animationName);
    // Equal names, two empty ones included, hold the animation still on that name instead of
    // leaving it to run.
    if (record.animationName == record.singleAnimationName) {
        animation->gotoAndStop(record.animationName);
    }
    animation->setSkin(record.skinName);

    const auto mount = make<AnimationMount>(block, animation, &record);
    if (const auto& loading = record.loadingProperties) {
        if (loading->image) {
            animation->setImage(as<Sprite>(createImage(*loading->image, view)));
        }
        // A missing loadOnEvent leaves loading as it is, while one that is present but empty
        // switches it off.
        if (loading->loadOnEvent) {
            mount->deferLoading(*loading->loadOnEvent);
        }
    }
    // Last, because start() initialises the animation, and the loading picture and the loading
    // switch have to be in place by then.
    mount->start();
    return block;
}

Ref<DisplayObject> createParticle(ParticleUIProperties& record, ViewSize view) {
    requireSize(record, "createParticle");
    const auto block = blockFor(record, view, record.border);
    // The presence of a scene decides the kind. Only the scene can later follow an anchor or a
    // bone; a single emitter cannot.
    const auto content = record.scenePex.empty() ? createBaseParticles(record) : createParticleSceneParticles(record);
    // The record's scale is multiplied by the text scale, so 0.5 at a text scale of 2 gives 1. It
    // is set before the block aligns the content.
    content->setScaleX(record.scaleX * DisplayManager::textScale());
    content->setScaleY(record.scaleY * DisplayManager::textScale());
    block->addElement(content);
    block->alignElement(record.hAlign(), record.vAlign());
    return block;
}

} // namespace skyrowan
