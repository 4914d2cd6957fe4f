/*
 * Turns the raw poses of an animation record into pooled `PoseData` and hands them to the bones,
 * which go round their cycles by themselves from then on. What is left here is timing:
 * `startBones` returns the longest cycle, and `play` derives the repeat and end calls from it.
 * Both sit in `_calls`, so `stop` drops them together.
 */
#include "game/animation/poses/JuggleAnimation.h"

#include "engine/core/Error.h"
#include "engine/time/Clock.h"
#include "game/animation/poses/JuggleBone.h"

namespace skyrowan {

void JuggleAnimation::construct(JuggleAnimationData* data, Bones bones, int repeatCount, Handler onComplete,
                                Handler onRepeat) {
    if (!data || data->name.empty() || data->bones.isNull()) {
        throw Error("Invalid animation data.");
    }
    _data = data;
    _name = data->name;
    _bones = std::move(bones);
    // A 0 in either factor makes the play endless; 2 plays of a record with 3 cycles make 6.
    _cycles = repeatCount * data->repeatCount;
    _onComplete = std::move(onComplete);
    _onRepeat = std::move(onRepeat);
}

void JuggleAnimation::play() {
    const double cycle = startBones();
    if (_onRepeat && (_cycles == 0 || _cycles > 1)) {
        const auto repeat = callback(this, [this] { _onRepeat(this); });
        // Three cycles of 2 seconds call back at 2 and 4, and `complete` comes at 6. For an
        // endless play the count comes to 0 here.
        _calls.hold(Ref(&Clock::main().repeatCall(repeat, cycle, std::max(_cycles - 1, 0))));
    }
    if (_cycles > 0) {
        _calls.hold(Ref(&Clock::main().delayCall(callback(this, &JuggleAnimation::complete), cycle * _cycles)));
    }
}

double JuggleAnimation::startBones() {
    double longest = 0;
    for (const auto& [boneName, rawPoses] : _data->bones.members()) {
        const auto bone = _bones.find(boneName);
        if (bone == _bones.end() || rawPoses.isNull()) {
            continue;
        }
        std::vector<Ref<PoseData>> poses;
        double length = 0;
        for (const Value& rawPose : rawPoses.items()) {
            poses.push_back(PoseData::fromPool(rawPose));
            // The first pose's time counts too, since the bone tweens back to it at the end of a
            // round.
            length += poses.back()->takesTime() ? poses.back()->time : 0;
        }
        longest = std::max(longest, length);
        bone->second->animate(std::move(poses));
    }
    return longest;
}

void JuggleAnimation::complete() {
    // Stopping first leaves the handler free to play again without its new calls being cancelled.
    stop();
    _onComplete.callOnce(this);
}

void JuggleAnimation::stop() {
    for (const auto& [boneName, bone] : _bones) {
        bone->stop();
    }
    _calls.cancel();
}

void JuggleAnimation::destroy() {
    stop();
    _data.reset();
    _bones.clear();
    _onComplete = nullptr;
    _onRepeat = nullptr;
    _cycles = 0;
}

} // namespace skyrowan
