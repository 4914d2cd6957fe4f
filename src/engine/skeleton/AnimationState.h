#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/skeleton/Skeleton.h"

#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

/// One play of an animation on a track.
class TrackEntry : public Object {
public:
    void construct(Ref<SkeletonData> data, const AnimationData& animation, bool loop);

    const AnimationData& animation() const { return *_animation; }
    const std::string& animationName() const { return _animation->name; }
    bool loop() const { return _loop; }

    /// Seconds played, over all rounds of a loop.
    double time() const { return _time; }

    /// Whether the play has reached the animation's end at least once.
    bool isComplete() const { return _time >= _animation->duration; }

    double timeScale = 1;
    /// The entry that is queued behind this one.
    Ref<TrackEntry> next;
    /// Called with the entry at the end of each round. A single play drops them just before it calls them.
    std::vector<Callback<TrackEntry*>> onComplete;
    /// Told of a single play whose end, and whatever its handlers do, only start another play that changes nothing
    /// but the picture, as an idle that calls the next one does.
    bool chainsLook = false;

private:
    friend class AnimationState;

    Ref<SkeletonData> _data;
    const AnimationData* _animation = nullptr;
    bool _loop = false;
    double _time = 0;
    /// Events up to and including this time were sent.
    double _reportedTime = -1;
};

/// Plays animations on the numbered tracks of one skeleton; a higher track overrides what it animates.
/// Handlers may change the tracks freely.
class AnimationState : public Object {
public:
    void construct(Ref<Skeleton> skeleton);

    /// Replaces what the track plays and has queued. Throws when the skeleton has no such animation.
    Ref<TrackEntry> setAnimation(int track, std::string_view name, bool loop);

    /// Starts at once on an empty track, else when the entries before it are complete. A loop that still waits at the
    /// end of the queue gives up its place, since it would only hold the new entry back.
    Ref<TrackEntry> addAnimation(int track, std::string_view name, bool loop);

    /// Nothing when the track is empty; a single play leaves its track after its completion.
    Ref<TrackEntry> current(int track) const;

    /// The skeleton keeps its pose.
    void clearTrack(int track);
    void clearTracks();

    /// Moves time on and calls the handlers. The skeleton is posed when its bones are next read, as they stood
    /// after this step.
    void advanceTime(double seconds);

    /// True while no track holds an entry, which is when a step does nothing.
    bool isIdle() const { return _tracks.empty(); }
    /// True while every track plays an endless loop, with nothing queued behind it and nobody waiting for its rounds.
    bool onlyLoops() const;
    /// True while every track plays such a loop or a single play that chains a look (`TrackEntry::chainsLook`), with
    /// nothing queued behind it but such a loop and no event that anybody listens to, and one track at least plays
    /// that.
    bool onlyChainsLooks() const;
    /// Seconds of play until the first single play that chains a look ends; infinite when none plays.
    double untilChainEnds() const;
    /// Seconds of play until a track shows another picture in a slot, as a loop's blink does; infinite when none will.
    double untilPictureKey() const;

    /// Poses the skeleton as the tracks stand, without a cross-fade; a skeleton that plays is posed so when its bones
    /// are next read, unless a step comes before.
    void apply();

    /// Seconds over which a newly started animation takes over from the pose before it.
    double defaultMixTime = 0;
    /// Called for each named event with its name and its text value.
    Callback<const std::string&, const std::string&> onEvent;

private:
    /// By track, in the order of tracks: a skeleton plays on one track or a few, which a list walks fastest.
    using Entries = std::vector<std::pair<int, Ref<TrackEntry>>>;

    Ref<TrackEntry> makeEntry(std::string_view name, bool loop) const;
    void start(int track, Ref<TrackEntry> entry);
    void startQueuedEntries();
    /// Moves the cross-fade from the pose before the last start on by a step.
    void passFade(double seconds);
    void poseFromTracks();
    void applyAt(const AnimationData& animation, double time, bool loop);
    /// Before the tracks change: keeps what the pose that is due is posed from, unless it is posed now anyway.
    void holdDuePose();
    /// Leaves the skeleton to be posed as the last step left it when its bones are read.
    void poseWhenRead();
    /// The pose that the last step, or `apply`, left due.
    void poseAsStepped();
    void report(int track, TrackEntry& entry);
    void sendEvents(int track, TrackEntry& entry, double after);
    Entries entries() const { return _tracks; }
    Entries::iterator findTrack(int track);
    Entries::const_iterator findTrack(int track) const;
    bool isCurrent(int track, const TrackEntry& entry) const;

    Ref<Skeleton> _skeleton;
    Entries _tracks;
    bool _hasPlayed = false;
    std::vector<BonePose> _fadingPose;
    double _fadeLeft = 0;
    /// Of the fading pose in the pose that is due.
    double _fadeWeight = 0;
    /// The pose that is due is the one that `apply` gives.
    bool _isAppliedDue = false;
    /// What the tracks played when the pose fell due, once they have changed before it was read.
    struct HeldEntry {
        const AnimationData* animation = nullptr;
        double time = 0;
        bool loop = false;
    };
    std::vector<HeldEntry> _heldPose;
    bool _isPoseHeld = false;
};

} // namespace skyrowan
