#pragma once

#include "foundation/records/Record.h"

#include <string>
#include <vector>

namespace skyrowan {

/// One thing that a state does to an element of a chip's view.
class ChipViewStateItemConfig : public Record<ChipViewStateItemConfig> {
public:
    static constexpr std::string_view TYPE_ANIMATION = "animation";
    static constexpr std::string_view TYPE_TWEEN = "tween";
    static constexpr std::string_view TYPE_PARTICLES = "particle";
    static constexpr std::string_view TYPE_IMAGE = "image";

    static void describe(Members<ChipViewStateItemConfig>& members);
    /// Throws for a "type" that is none of the four.
    static Ref<ChipViewStateItemConfig> factoryMethod(const RecordSource& source);

    std::string type;
    std::string name;
    std::string element;
    bool visible = true;
    double alpha = 1;
    double delay = 0;
    double duration = 0;
};

class ChipViewStateAnimationConfig : public Record<ChipViewStateAnimationConfig, ChipViewStateItemConfig> {
public:
    static void describe(Members<ChipViewStateAnimationConfig>& members);

    std::string currentAnimationName;
    std::string singleAnimationName;
    int singleAnimationRepeatCount = 1;
    std::string skinName;
    bool skinByColor = false;
};

class ChipViewStateTweenConfig : public Record<ChipViewStateTweenConfig, ChipViewStateItemConfig> {
public:
    static void describe(Members<ChipViewStateTweenConfig>& members);

    std::string configName;
};

class ChipViewStateParticlesConfig : public ChipViewStateItemConfig {};

/// One state of a chip's view.
class ChipViewStateConfig : public Record<ChipViewStateConfig> {
public:
    static void describe(Members<ChipViewStateConfig>& members);

    std::vector<Ref<ChipViewStateItemConfig>> items;
    /// From entering the state to calling its caller back.
    double callbackDelay = 0;
    /// For subclasses of the controller.
    Value params;
};

/// The states of a chip's view, from the member "config" of its view entry.
class ChipViewConfig : public Record<ChipViewConfig> {
public:
    static void describe(Members<ChipViewConfig>& members);

    /// Null when it is not configured.
    const ChipViewStateConfig* state(std::string_view name) const;

    Ref<ChipViewStateConfig> idle;
    Ref<ChipViewStateConfig> blow;
    Ref<ChipViewStateConfig> action;
    Ref<ChipViewStateConfig> remove;
    Ref<ChipViewStateConfig> state1;
    Ref<ChipViewStateConfig> state2;
    Ref<ChipViewStateConfig> state3;
    Ref<ChipViewStateConfig> state4;
};

} // namespace skyrowan
