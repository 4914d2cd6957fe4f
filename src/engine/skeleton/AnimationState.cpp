#include "engine/skeleton/AnimationState.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace skyrowan {
namespace {

/// Sixty steps of 1/60 s must reach the end of a second, however their sum was rounded.
constexpr double TIME_TOLERANCE = 1e-9;

double roundsPlayed(double time, double duration) {
    return std::floor(std::max(time, 0.0) / duration);
}

} // namespace

void TrackEntry::construct(Ref<SkeletonData> data, const AnimationData& animation, bool loop) {
    _data = std::move(data);
    _animation = &animation;
    _loop = loop;
    _time = TIME_TOLERANCE;
}

void AnimationState::construct(Ref<Skeleton> skeleton) {
    _skeleton = std::move(skeleton);
    _skeleton->setPoser(callback([state = Weak(this)] {
        if (state) {
            state->poseAsStepped();
        }
    }));
}

Ref<TrackEntry> AnimationState::setAnimation(int track, std::string_view name, bool loop) {
    const auto entry = makeEntry(name, loop);
    start(track, entry);
    return entry;
}

Ref<TrackEntry> AnimationState::addAnimation(int track, std::string_view name, bool loop) {
    Ref<TrackEntry> last = current(track);
    if (!last) {
        return setAnimation(track, name, loop);
    }
    while (last->next && !last->next->loop()) {
        last = last->next;
    }
    last->next = makeEntry(name, loop);
    return last->next;
}

Ref<TrackEntry> AnimationState::current(int track) const {
    const auto found = findTrack(track);
    return found == _tracks.end() ? nullptr : found->second;
}

AnimationState::Entries::iterator AnimationState::findTrack(int track) {
    const auto found = std::ranges::lower_bound(_tracks, track, {}, &Entries::value_type::first);
    return found != _tracks.end() && found->first == track ? found : _tracks.end();
}

AnimationState::Entries::const_iterator AnimationState::findTrack(int track) const {
    const auto found = std::ranges::lower_bound(_tracks, track, {}, &Entries::value_type::first);
    return found != _tracks.end() && found->first == track ? found : _tracks.end();
}

bool AnimationState::isCurrent(int track, const TrackEntry& entry) const {
    const auto found = findTrack(track);
    return found != _tracks.end() && found->second.get() == &entry;
}

void AnimationState::clearTrack(int track) {
    holdDuePose();
    if (const auto found = findTrack(track); found != _tracks.end()) {
        _tracks.erase(found);
    }
}

void AnimationState::clearTracks() {
    holdDuePose();
    _tracks.clear();
}

bool AnimationState::onlyLoops() const {
    return std::ranges::all_of(_tracks, [](const auto& track) {
        const TrackEntry& entry = *track.second;
        return entry.loop() && !entry.next && entry.onComplete.empty();
    });
}

bool AnimationState::onlyChainsLooks() const {
    const auto isHeard = [this](const TrackEntry& entry) { return !entry.animation().events.empty() && onEvent; };
    bool chains = false;
    for (const auto& [track, entry] : _tracks) {
        const bool isLoop = entry->loop() && entry->onComplete.empty();
        const bool isChain = !entry->loop() && entry->chainsLook && !isHeard(*entry);
        // An endless loop queued behind the play, as an idle that the play's end goes back to, begins at that end,
        // which is stepped at its own turn, and changes nothing but the look either.
        const TrackEntry* next = entry->next.get();
        const bool isLoopBehind =
            next && isChain && next->loop() && !next->next && next->onComplete.empty() && !isHeard(*next);
        if ((next && !isLoopBehind) || (!isLoop && !isChain)) {
            return false;
        }
        chains |= isChain;
    }
    return chains;
}

double AnimationState::untilChainEnds() const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& [track, entry] : _tracks) {
        if (!entry->loop() && entry->chainsLook && entry->timeScale > 0) {
            soonest = std::min(soonest, std::max(0.0, entry->animation().duration - entry->time()) / entry->timeScale);
        }
    }
    return soonest;
}

double AnimationState::untilPictureKey() const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& [track, entry] : _tracks) {
        const AnimationData& animation = entry->animation();
        if (animation.pictureTracks.empty() || !(entry->timeScale > 0) || !(animation.duration > 0)) {
            continue;
        }
        const double at = entry->loop() ? std::fmod(entry->time(), animation.duration) : entry->time();
        for (const PictureTrack& pictures : animation.pictureTracks) {
            for (const PictureTrack::Key& key : pictures.keys) {
                double until = key.time - at;
                if (until <= 0 && entry->loop()) {
                    until += animation.duration;
                }
                if (until > 0) {
                    soonest = std::min(soonest, until / entry->timeScale);
                }
            }
        }
    }
    return soonest;
}

void AnimationState::advanceTime(double seconds) {
    // Most steps play one endless loop that sends no events and that nobody waits for: nothing is queued, started or
    // told, so only its time and the cross-fade move, as the full step below would move them.
    if (_tracks.size() == 1) {
        TrackEntry& entry = *_tracks.front().second;
        if (entry.loop() && !entry.next && entry.onComplete.empty() && entry.animation().events.empty()) {
            entry._time += std::max(0.0, seconds * entry.timeScale);
            passFade(seconds);
            poseWhenRead();
            _hasPlayed = true;
            entry._reportedTime = entry.time();
            return;
        }
    }
    startQueuedEntries();
    if (_tracks.empty()) {
        return;
    }
    for (const auto& [track, entry] : _tracks) {
        entry->_time += std::max(0.0, seconds * entry->timeScale);
    }
    passFade(seconds);
    poseWhenRead();
    _hasPlayed = true;
    // Handlers may change the tracks, so the entries are held apart from them; one alone needs no list.
    if (_tracks.size() == 1) {
        const auto [track, entry] = *_tracks.begin();
        report(track, *entry);
    } else {
        for (const auto& [track, entry] : entries()) {
            report(track, *entry);
        }
    }
    startQueuedEntries();
}

void AnimationState::passFade(double seconds) {
    _fadeLeft -= seconds;
    _fadeWeight = _fadeLeft > 0 && defaultMixTime > 0 ? std::min(1.0, _fadeLeft / defaultMixTime) : 0;
}

void AnimationState::poseWhenRead() {
    _isAppliedDue = false;
    _isPoseHeld = false;
    _skeleton->poseWhenRead();
}

void AnimationState::apply() {
    if (_tracks.empty()) {
        _skeleton->settlePose();
        _skeleton->updateWorldTransform();
        return;
    }
    // Posing from the tracks sets every bone anew, so a pose that was due before is never needed.
    poseWhenRead();
    _isAppliedDue = true;
}

Ref<TrackEntry> AnimationState::makeEntry(std::string_view name, bool loop) const {
    const AnimationData* animation = _skeleton->data()->findAnimation(name);
    if (!animation) {
        throw Error("Animation not found: {}", name);
    }
    return make<TrackEntry>(_skeleton->data(), *animation, loop);
}

void AnimationState::start(int track, Ref<TrackEntry> entry) {
    // The fading pose is the one that the tracks gave before this entry.
    if (_hasPlayed && defaultMixTime > 0) {
        _skeleton->settlePose();
    } else {
        holdDuePose();
    }
    const auto place = std::ranges::lower_bound(_tracks, track, {}, &Entries::value_type::first);
    if (place != _tracks.end() && place->first == track) {
        place->second = std::move(entry);
    } else {
        _tracks.emplace(place, track, std::move(entry));
    }
    _fadeLeft = _hasPlayed ? defaultMixTime : 0;
    if (_fadeLeft > 0) {
        _fadingPose.clear();
        for (const Skeleton::Bone& bone : _skeleton->bones()) {
            _fadingPose.push_back(bone.pose);
        }
    }
}

void AnimationState::startQueuedEntries() {
    // A looping entry that is past its end and has nothing queued goes on as it is, which is the usual case: only
    // an entry that is to be replaced or cleared needs the list of entries held apart from the tracks.
    const auto needsChange = [](const auto& track) {
        const TrackEntry& entry = *track.second;
        return entry.isComplete() && (entry.next || !entry.loop());
    };
    if (std::ranges::none_of(_tracks, needsChange)) {
        return;
    }
    for (const auto& [track, entry] : entries()) {
        if (!entry->isComplete()) {
            continue;
        }
        if (entry->next) {
            start(track, std::exchange(entry->next, nullptr));
        } else if (!entry->loop()) {
            clearTrack(track);
        }
    }
}

void AnimationState::poseFromTracks() {
    _skeleton->resetPose();
    for (const auto& [track, entry] : _tracks) {
        applyAt(entry->animation(), entry->time(), entry->loop());
    }
}

void AnimationState::applyAt(const AnimationData& animation, double time, bool loop) {
    const double duration = animation.duration;
    _skeleton->applyAnimation(animation, loop ? std::fmod(time, duration) : std::min(time, duration), loop);
}

void AnimationState::holdDuePose() {
    // A set-up pose does not depend on the tracks, and a pose held already stands for the tracks before this change.
    if (!_skeleton->isPoserDue() || _isPoseHeld) {
        return;
    }
    _heldPose.clear();
    for (const auto& [track, entry] : _tracks) {
        _heldPose.push_back({&entry->animation(), entry->time(), entry->loop()});
    }
    _isPoseHeld = true;
}

void AnimationState::poseAsStepped() {
    const bool isApplied = std::exchange(_isAppliedDue, false);
    if (std::exchange(_isPoseHeld, false)) {
        if (_heldPose.empty()) {
            return;
        }
        _skeleton->resetPose();
        for (const HeldEntry& entry : _heldPose) {
            applyAt(*entry.animation, entry.time, entry.loop);
        }
    } else if (_tracks.empty()) {
        return;
    } else {
        poseFromTracks();
    }
    if (_fadeWeight > 0 && !isApplied) {
        _skeleton->blendFrom(_fadingPose, _fadeWeight);
    }
    _skeleton->placeBones();
}

void AnimationState::report(int track, TrackEntry& entry) {
    // Most plays have nobody to tell of anything: no events, and nobody waiting for their rounds.
    if (entry.onComplete.empty() && entry.animation().events.empty()) {
        entry._reportedTime = entry.time();
        return;
    }
    const double duration = entry.animation().duration;
    const double before = std::exchange(entry._reportedTime, entry.time());
    if (!entry.animation().events.empty()) {
        sendEvents(track, entry, before);
    }
    const bool endedRound = roundsPlayed(entry.time(), duration) > roundsPlayed(before, duration);
    if (!endedRound || !isCurrent(track, entry)) {
        return;
    }
    const auto handlers = entry.loop() ? entry.onComplete : std::exchange(entry.onComplete, {});
    for (const auto& handler : handlers) {
        handler(&entry);
    }
}

void AnimationState::sendEvents(int track, TrackEntry& entry, double after) {
    const AnimationData& animation = entry.animation();
    // A step that spans several rounds sends the events of the last two only.
    const double lastRound = entry.loop() ? roundsPlayed(entry.time(), animation.duration) : 0;
    for (const double round : {lastRound - 1, lastRound}) {
        for (const SkeletonEvent& event : animation.events) {
            const double time = round * animation.duration + event.time;
            const bool isDue = round >= 0 && time > after && time <= entry.time();
            if (isDue && isCurrent(track, entry)) {
                onEvent(event.name, event.stringValue);
            }
        }
    }
}

} // namespace skyrowan
