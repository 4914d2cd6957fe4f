#pragma once

#include "engine/core/Scope.h"

#include <map>
#include <string>

namespace skyrowan {

class JuggleAnimationData;
class JuggleBone;

/// One play of a pose-tween animation: it hands the bones their cycles, and times the end on the main clock.
class JuggleAnimation : public Object {
public:
    using Bones = std::map<std::string, Ref<JuggleBone>>;
    using Handler = Callback<JuggleAnimation*>;

    /// A count of 0 is endless. `onRepeat` is called between the cycles.
    void construct(JuggleAnimationData* data, Bones bones, int repeatCount, Handler onComplete,
                   Handler onRepeat = nullptr);

    void play();
    /// The bones stay where they are, and nobody is called.
    void stop();
    void destroy();

    JuggleAnimationData* data() const { return _data; }
    const std::string& name() const { return _name; }

private:
    /// Returns the length of the longest cycle.
    double startBones();
    void complete();

    Ref<JuggleAnimationData> _data;
    std::string _name;
    Bones _bones;
    Handler _onComplete;
    Handler _onRepeat;
    Scope _calls;
    int _cycles = 0;
};

} // namespace skyrowan
