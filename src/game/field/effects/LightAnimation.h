#pragma once

#include "engine/core/Value.h"

#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

class ILightAnimatable;
class Timer;

/// Switches garlands of lights on and off, in patterns that follow each other as the configured phases say.
class LightAnimation : public Object {
public:
    using Loop = std::vector<Ref<ILightAnimatable>>;

    /// The lights of the context's level (`LevelSession::lights`); new ones when those have been released.
    static LightAnimation& ofLevel();
    /// Gives the context's level new lights, for a new field.
    static void renew();

    void addLoop(Loop lights) { _loops.push_back(std::move(lights)); }
    /// Takes the name of an animation entry, by default "FieldFrame". Does nothing while it is shown.
    void show(std::string_view configName = {});
    /// Switches every light off; with `dispose` it also releases them, and is finished.
    void hide(bool dispose = true);

private:
    /// Whether a light of a loop is on at a tick.
    using Pattern = bool (LightAnimation::*)(int light, int count, int tick) const;

    bool beginPhase(std::size_t index);
    void onTick();
    bool all(int light, int count, int tick) const;
    bool chess(int light, int count, int tick) const;
    bool snake(int light, int count, int tick) const;
    bool doubleSnake(int light, int count, int tick) const;
    int placeInSnake(int light, int count, int tick) const;

    std::vector<Loop> _loops;
    Value _phases;
    Ref<Timer> _timer;
    std::size_t _phaseIndex = 0;
    /// The tick at which the next phase begins.
    int _budget = 0;
    Pattern _pattern = nullptr;
    double _snakeLength = 0;
    double _snakeStep = 0;
    bool _isShown = false;
};

} // namespace skyrowan
