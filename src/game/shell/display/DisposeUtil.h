#pragma once

namespace skyrowan {

class Button;
class DisplayObject;
class DisplayObjectContainer;
class Filter;
class FrameClip;
class Image;
class ParticleSystem;
class Texture;

/// Releases what display objects hold, by their kind; every operation does nothing when given none.
class DisposeUtil {
public:
    DisposeUtil() = delete;

    /// Disposes every child; the container itself stays as it is.
    static void disposeSprite(DisplayObjectContainer* container);
    /// Also takes the button from its parent.
    static void disposeButton(Button* button);
    /// Its frames and its filter, not the clip itself.
    static void disposeFrameClip(FrameClip* clip);
    static void disposeImage(Image* image);
    static void disposeFilter(Filter* filter);
    static void disposeParticleSystem(ParticleSystem* system);
    static void disposeParticleEmitter(ParticleSystem* emitter) { disposeParticleSystem(emitter); }
    /// Also disposes its mask.
    static void disposeDisplayObject(DisplayObject* object);
    static void clearRenderTexture(Texture* texture);
};

} // namespace skyrowan
