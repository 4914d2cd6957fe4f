/*
 * Ties the tutorial's look settings to their configuration keys and hands out one shared record of
 * them. The first request builds the record from the configuration and leaves it in the context,
 * where later requests find it. From the same record comes the divisor that shortens or lengthens
 * the pointer's motion by the length of its path.
 */
#include "game/tutorial/TutorialProperties.h"

#include "engine/core/Numbers.h"
#include "foundation/config/Config.h"
#include "game/session/Context.h"

#include <cmath>

namespace skyrowan {
namespace {

constexpr auto PROPERTIES_KEY = "tutorialProperties";

/// The properties that the game in play has read.
struct Read {
    Ref<TutorialProperties> properties;
};

} // namespace

void TutorialProperties::describe(Members<TutorialProperties>& members) {
    members.field("maskColor", &TutorialProperties::maskColor);
    members.field("maskAlpha", &TutorialProperties::maskAlpha);
    members.field("maskCornerRadius", &TutorialProperties::maskCornerRadius);
    members.field("defaultFieldMaskScale", &TutorialProperties::defaultFieldMaskScale);
    members.field("maskBlur", &TutorialProperties::maskBlur);
    members.field("arrowSize", &TutorialProperties::arrowSize);
    members.field("arrowMoveForwardDuration", &TutorialProperties::arrowMoveForwardDuration);
    members.field("arrowMoveBackwardDuration", &TutorialProperties::arrowMoveBackwardDuration);
    members.field("arrowMoveForwardTransition", &TutorialProperties::arrowMoveForwardTransition);
    members.field("arrowMoveBackwardTransition", &TutorialProperties::arrowMoveBackwardTransition);
    members.field("arrowDistanceSpeedMultipliers", &TutorialProperties::arrowDistanceSpeedMultipliers);
    members.field("arrowSimpleMoveDuration", &TutorialProperties::arrowSimpleMoveDuration);
    members.field("arrowSimpleMoveTransition", &TutorialProperties::arrowSimpleMoveTransition);
}

const TutorialProperties& TutorialProperties::ofGame() {
    Ref<TutorialProperties>& properties = context().one<Read>().properties;
    if (!properties) {
        properties = make<TutorialProperties>(Config::getTutorialConfig(PROPERTIES_KEY));
    }
    return *properties;
}

double TutorialProperties::speedDivisorFor(double distance) const {
    double divisor = 1;
    if (!arrowDistanceSpeedMultipliers.isMap()) {
        return divisor;
    }
    // Bands are half open and multiply where they overlap: with "0-100" at 2 and "50-200" at 3, a
    // distance of 75 gives 6, 100 gives 3 and 200 gives 1. A value of zero or less is passed over,
    // so the divisor stays above zero.
    for (const auto& [band, value] : arrowDistanceSpeedMultipliers.members()) {
        const std::string_view text = band;
        // The search starts at the second character so that a leading minus belongs to the number:
        // "-5-10" splits into -5 and 10.
        const std::size_t dash = text.find('-', 1);
        const double from = parseNumber(text.substr(0, dash));
        const double to = dash == std::string_view::npos ? NAN : parseNumber(text.substr(dash + 1));
        // NaN, from a key that is not two numbers, meets no distance.
        if (from <= distance && distance < to && value.toNumber() > 0) {
            divisor *= value.toNumber();
        }
    }
    return divisor;
}

} // namespace skyrowan
