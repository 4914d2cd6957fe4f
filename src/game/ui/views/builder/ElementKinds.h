#pragma once

#include "engine/core/Ref.h"
#include "game/ui/views/builder/ElementGeometry.h"

#include <string_view>

namespace skyrowan {

class AnimationUIProperties;
class ButtonUIProperties;
class FrameClipUIProperties;
class GradientUIProperties;
class ImageUIProperties;
class ParticleUIProperties;
class TextFieldConfig;
class TextFieldUIProperties;
class TextUIProperties;

/// The named, sized and placed display of one element, without its children; none for an unknown kind.
Ref<DisplayObject> getUIElementByProperty(BaseUIProperties& record, ViewSize view);

Ref<DisplayObject> createImage(ImageUIProperties& record, ViewSize view);
Ref<DisplayObject> createFrameClip(FrameClipUIProperties& record, ViewSize view);
Ref<DisplayObject> createGradient(GradientUIProperties& record, ViewSize view);
Ref<DisplayObject> createButton(ButtonUIProperties& record, ViewSize view);
Ref<DisplayObject> createTextField(TextFieldUIProperties& record, ViewSize view);
Ref<DisplayObject> createAnimation(AnimationUIProperties& record, ViewSize view);
Ref<DisplayObject> createParticle(ParticleUIProperties& record, ViewSize view);

/// The text format that the style names, when the display configuration has it.
Ref<TextFieldConfig> getTextConfig(const TextUIProperties& style);

/// These throw in the builder's name.
[[noreturn]] void refuseElement(std::string_view builder, std::string_view reason);
void requireBounds(const BaseUIProperties& record, std::string_view builder);
void requireSize(const BaseUIProperties& record, std::string_view builder);

} // namespace skyrowan
