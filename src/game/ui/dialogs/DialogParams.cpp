/*
 * Checks and normalises the settings of a dialog's movement, with the names bound in `describe`
 * leading to the same setters that code calls. Unusable alignments and scales leave the previous
 * value in place, while an unknown transition falls back to a default.
 */
#include "game/ui/dialogs/DialogParams.h"

#include "engine/time/Transitions.h"
#include "game/session/DebugSwitches.h"

#include <cmath>

namespace skyrowan {

void DialogParams::describe(Members<DialogParams>& members) {
    members.field("delay", &DialogParams::delay);
    members.accessor("duration", &DialogParams::duration, &DialogParams::setDuration);
    members.accessor("transition", &DialogParams::transition, &DialogParams::setTransition);
    members.accessor("hAlign", &DialogParams::hAlign, &DialogParams::setHAlign);
    members.accessor("vAlign", &DialogParams::vAlign, &DialogParams::setVAlign);
    members.accessor("scale", &DialogParams::scale, &DialogParams::setScale);
    members.accessor("scaleTransition", &DialogParams::scaleTransition, &DialogParams::setScaleTransition);
    members.field("rotation", &DialogParams::rotation);
    members.accessor("rotationTransition", &DialogParams::rotationTransition, &DialogParams::setRotationTransition);
}

double DialogParams::duration() const {
    return DebugSwitches::isIntegrationMode() ? 0 : _duration;
}

void DialogParams::setTransition(const std::string& name) {
    // A name with "+" or "," is kept without a lookup, so its parts are not checked here; a single
    // name must be registered.
    const bool isComposite = name.find_first_of("+,") != std::string::npos;
    _transition = isComposite || Transitions::find(name) ? name : Transitions::LINEAR;
}

void DialogParams::setHAlign(const std::string& align) {
    if (align == "left" || align == "center" || align == "right") {
        _hAlign = align;
    }
}

void DialogParams::setVAlign(const std::string& align) {
    if (align == "top" || align == "center" || align == "bottom") {
        _vAlign = align;
    }
}

void DialogParams::setScale(double scale) {
    constexpr double SMALLEST = 0.001;
    // NaN is ignored and 0 becomes 0.001, so the stored scale is never either of them. Negative
    // values pass unchanged.
    if (!std::isnan(scale)) {
        _scale = scale == 0 ? SMALLEST : scale;
    }
}

} // namespace skyrowan
