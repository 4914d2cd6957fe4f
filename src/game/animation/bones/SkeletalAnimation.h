#pragma once

#include "engine/core/Scope.h"
#include "game/animation/bones/BoneAnimationAdapter.h"

#include <deque>

namespace skyrowan {

class SkeletonData;
class SkeletonView;
class TrackEntry;

/// A bone animation on the engine's skeletons: the type "skelva".
///
/// Built under a parent that is no layout block, it fits itself into the 100 × 100 box that it had until then.
class SkeletalAnimation : public BoneAnimationAdapter {
public:
    static bool logEnabled() { return _logEnabled; }
    static void setLogEnabled(bool enabled) { _logEnabled = enabled; }
    /// The speed of all plays that begin from now on; only values above 0 count.
    static void setTimeScale(double scale);
    /// How long one animation of a skeleton in the asset store lasts, as its file gives it and at the speed of 1;
    /// 0 while the skeleton is not loaded or has no such animation.
    static double lengthOf(const std::string& skeletonName, std::string_view animationName);

    void construct();
    /// Also forgets the names, by which pools know that it is spent.
    void dispose() override;
    void init(Callback<IBoneAnimation*> onComplete = nullptr) override;
    void setData(const BoneAnimationAssets& assets) override;

    void playOnce(const std::string& animationName, Callback<> onComplete = nullptr, bool isRestartSame = true,
                  bool playImmediately = true) override;
    void playIdleOnce(const std::string& animationName, Callback<> onComplete = nullptr) override;
    void playAnimation(const std::string& animationName, int repeatCount = 0, bool isRestartSame = true) override;
    /// Shows the first pose of the named animation, or of the one that plays.
    void gotoAndStop(const std::string& animationName = {}) override;
    bool hasAnimation(std::string_view animationName) const override;
    std::string playingAnimationName() const;
    bool playing() const override;

    std::optional<Point> getBonePosition(std::string_view boneName) const override;
    void setSkin(const std::string& skinName) override;
    void setToSetupPose() override;
    void setAttachment(const std::string& slotName, const std::string& attachmentName) override;

    /// These throw without a type or a listener.
    void addListener(std::string_view type, BoneListener listener) override;
    void removeListener(std::string_view type, const BoneListener& listener) override;

    Sprite* image() const override { return _image; }
    void setImage(Sprite* image) override;
    Animatable* skeleton() const override;
    SkeletonView* skeletonView() const { return _view; }

    // What follows is to be set before the skeleton is built.

    /// Puts the skeleton's origin at the middle of its box.
    bool setToCenter() const { return _setToCenter; }
    void setSetToCenter(bool centred) { _setToCenter = centred; }
    /// Seconds of cross-fade between any two animations.
    double defaultMixTime() const { return _defaultMixTime; }
    void setDefaultMixTime(double seconds) { _defaultMixTime = seconds; }
    /// Of the play that begins when the skeleton is built; 0 loops.
    void setRepeatCount(int count) { _repeatCount = count; }
    /// Puts off the building, once.
    void setStartDelay(double seconds) { _startDelay = seconds; }
    /// Puts off the next play, once.
    void setPlayDelay(double seconds) { _playDelay = seconds; }
    /// At 1, the speed of all animations holds.
    void setCustomTimeScale(double scale) { _customTimeScale = scale; }
    /// Played once each, in turn, before the loop.
    void setAnimationSeqence(const std::vector<std::string>& names) { _sequence = {names.begin(), names.end()}; }

protected:
    void playOnceAs(const std::string& animationName, Callback<> onComplete, bool isRestartSame, bool playImmediately,
                    bool chainsLook);

    struct PlayRequest {
        std::string animationName;
        /// 0 loops.
        int repeatCount = 0;
        Callback<> onEnd;
        bool isImmediate = false;
        bool chainsLook = false;
    };

    /// Puts a play, whose animation exists, on the track.
    virtual void afterPlayAnimationDetailAction(const PlayRequest& request);
    TrackEntry* currentEntry() const;
    /// Ends what plays as if it had run out. False when one of its handlers took the skeleton down.
    bool cutCurrentEntry();
    TrackEntry& enqueue(const PlayRequest& request);

    void takeDown() override;
    void playTriggeredOnce(const std::string& animationName) override;

private:
    void build(SkeletonData& data);
    void fitIntoParent(const SkeletonData& data);
    void startPlaying();
    void playNextOfSequence();
    void request(const PlayRequest& request);
    void showFirstPose(const std::string& animationName);
    void advanceOneFrame();
    void onSkeletonEvent(const std::string& name, const std::string& text);
    std::string logPrefix() const;
    void log(std::string_view what, std::string_view name = {}) const;
    void warn(std::string_view what, std::string_view name) const;

    static inline bool _logEnabled = false;
    static inline double _timeScale = 1;

    Ref<SkeletonView> _view;
    Ref<Sprite> _image;
    Scope _delays;
    std::deque<std::string> _sequence;
    double _defaultMixTime = 0;
    double _startDelay = 0;
    double _playDelay = 0;
    double _customTimeScale = 1;
    int _repeatCount = 0;
    bool _setToCenter = false;
};

/// The pooled kind that plays blasts on the field, always at its own speed.
class SkeletalBlowAnimation : public SkeletalAnimation {
public:
    /// Releases the assets whoever else uses them, and disposes.
    void forceDispose();

protected:
    void afterPlayAnimationDetailAction(const PlayRequest& request) override;
};

} // namespace skyrowan
