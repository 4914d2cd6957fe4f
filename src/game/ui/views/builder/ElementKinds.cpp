/*
 * Chooses the builder of an element by the type named in its record, and holds the checks with
 * which builders refuse a bad record. A table pairs each type with an adapter that casts the
 * record to the class its builder expects. An unknown type is logged and yields null, whereas a
 * refused record throws.
 */
#include "game/ui/views/builder/ElementKinds.h"

#include "engine/core/Error.h"
#include "engine/display/DisplayObject.h"
#include "engine/host/Host.h"
#include "game/shell/views/records/AnimationUIProperties.h"
#include "game/shell/views/records/ButtonUIProperties.h"
#include "game/shell/views/records/ParticleUIProperties.h"

namespace skyrowan {
namespace {

// Gives builders with different record classes one signature, so that they fit in one table. The
// cast is to a reference, so a record whose class does not match its type throws std::bad_cast.
template <class Properties, Ref<DisplayObject> (*create)(Properties&, ViewSize)>
Ref<DisplayObject> build(BaseUIProperties& record, ViewSize view) {
    return create(dynamic_cast<Properties&>(record), view);
}

// A new kind needs an entry here; without one its records end in the warning below.
constexpr std::pair<std::string_view, Ref<DisplayObject> (*)(BaseUIProperties&, ViewSize)> BUILDERS[] = {
    {BaseUIProperties::TYPE_IMAGE, &build<ImageUIProperties, createImage>},
    {BaseUIProperties::TYPE_BUTTON, &build<ButtonUIProperties, createButton>},
    {BaseUIProperties::TYPE_TEXT, &build<TextFieldUIProperties, createTextField>},
    {BaseUIProperties::TYPE_ANIMATION, &build<AnimationUIProperties, createAnimation>},
    {BaseUIProperties::TYPE_PARTICLE, &build<ParticleUIProperties, createParticle>},
    {BaseUIProperties::TYPE_GRADIENT, &build<GradientUIProperties, createGradient>},
    {BaseUIProperties::TYPE_FRAME_CLIP, &build<FrameClipUIProperties, createFrameClip>},
};

} // namespace

Ref<DisplayObject> getUIElementByProperty(BaseUIProperties& record, ViewSize view) {
    for (const auto& [type, create] : BUILDERS) {
        if (type == record.type) {
            return create(record, view);
        }
    }
    Host::trace(fmt::format("[WARNING] DialogUIBuilder | getUIElement | Uncknown <type> value ({}).", record.type));
    return nullptr;
}

void refuseElement(std::string_view builder, std::string_view reason) {
    throw Error("DialogUIBuilder | {} | {}. Check config.", builder, reason);
}

void requireBounds(const BaseUIProperties& record, std::string_view builder) {
    // Sides of zero pass, which suits groups that need no more than a position.
    if (!record.bounds) {
        refuseElement(builder, "Have no <bounds> parameter");
    }
}

void requireSize(const BaseUIProperties& record, std::string_view builder) {
    // One side may be zero, as getOriginSize() derives it from the other: 0.5 by 0 passes, 0 by 0
    // does not. Negative sides pass too, since they mean mirroring.
    if (!record.bounds || (record.bounds->width == 0 && record.bounds->height == 0)) {
        refuseElement(builder, "Illegal <bounds> parameter");
    }
}

} // namespace skyrowan
