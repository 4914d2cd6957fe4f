#pragma once

#include "foundation/records/Record.h"

#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

/// A rule that says which action of the player starts which reaction.
class GameActionEventConfig : public Record<GameActionEventConfig> {
public:
    static void describe(Members<GameActionEventConfig>& members);

    /// Takes the event's name without its prefix, and its data.
    bool matches(std::string_view event, const Value& data) const;

    std::string eventType;
    /// A playing reaction gives way only to a higher one.
    int priority = 0;
    /// A negative one switches the rule off.
    int animationId = -1;
    bool fromSwap = false;
    int count = 0;
    /// Of the event's chip or first ball, and of its second ball; empty for any.
    std::string chipType;
    std::string chipType2;
    int colorId = 0;
    int colorId2 = 0;
};

/// The settings that all reactions have.
class GameActionAnimationConfig : public Record<GameActionAnimationConfig> {
public:
    static constexpr std::string_view TYPE_SHAKE = "shake";
    static constexpr std::string_view TYPE_WAVE = "wave";
    static constexpr std::string_view TYPE_BLOW_WAVE = "blowWave";

    static void describe(Members<GameActionAnimationConfig>& members);
    /// Chooses the subclass by "type"; throws for an unknown one.
    static Ref<GameActionAnimationConfig> factoryMethod(const RecordSource& source);

    int id = 0;
    std::string type;
    double duration = 0;
};

/// A shake through random points, or a tween package on the whole field.
class ShakeAnimationConfig : public Record<ShakeAnimationConfig, GameActionAnimationConfig> {
public:
    static void describe(Members<ShakeAnimationConfig>& members);

    std::string tweenName;
    /// How far the points lie from the field's place.
    double rMin = 0;
    double rMax = 0;
    double pointsCount = 0;
    double scale = 1;
};

/// A swelling that sweeps across the field line by line.
class WaveAnimationConfig : public Record<WaveAnimationConfig, GameActionAnimationConfig> {
public:
    static void describe(Members<WaveAnimationConfig>& members);

    double scale = 1;
    /// Where it begins: 0 is the top left corner, and each step goes an eighth of the way round, clockwise.
    int direction = 0;
    /// Of a chip's growing, and again of its shrinking.
    double rowDuration = 0;
    /// From one line to the next; 0 spreads the duration over the field's size.
    double L = 0;
    std::string transition = "easeOut";
};

/// One ring of a blow wave.
class BlowWaveParams : public Record<BlowWaveParams> {
public:
    static void describe(Members<BlowWaveParams>& members);

    double delay = 0;
    double scale = 1;
    /// For each cell of distance.
    double move = 0;
};

/// A push outwards from a few cells.
class BlowWaveAnimationConfig : public Record<BlowWaveAnimationConfig, GameActionAnimationConfig> {
public:
    static void describe(Members<BlowWaveAnimationConfig>& members);

    /// The nearest ring first.
    std::vector<Ref<BlowWaveParams>> params;
};

/// The animation entry "GroupAnimationsManager".
class GroupAnimationsManagerConfig : public Record<GroupAnimationsManagerConfig> {
public:
    static void describe(Members<GroupAnimationsManagerConfig>& members);

    std::vector<Ref<GameActionEventConfig>> events;
    std::vector<Ref<GameActionAnimationConfig>> animations;
};

} // namespace skyrowan
