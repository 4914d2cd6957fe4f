#pragma once

#include "engine/time/Transitions.h"
#include "game/animation/poses/JuggleSkeletonData.h"

namespace skyrowan {

class Image;
class Sprite;

/// One bone of a pose-tween skeleton, which tweens its view round a cycle of key poses.
class JuggleBone : public Object {
public:
    void construct(JuggleBoneData* data) { setData(data); }
    /// Builds the view anew.
    void setData(JuggleBoneData* data);
    void destroy() { setData(nullptr); }

    const std::string& name() const { return _name; }
    JuggleBoneData* data() const { return _data; }
    /// Holds the picture, and above it the views of the child bones.
    Sprite* view() const { return _view; }

    /// Width and height are the picture's, the others the view's.
    double get(PoseData::Property property) const;
    void set(PoseData::Property property, double value);
    double x() const { return get(&PoseData::x); }
    double y() const { return get(&PoseData::y); }

    /// Jumps to the first pose and goes round; the poses go to the pool when the bone stops. A cycle that takes no
    /// time is applied once.
    void animate(std::vector<Ref<PoseData>> poses);
    void animateToPose(const PoseData& pose);
    void setToPose(const PoseData* pose);
    void advanceTime(double seconds);
    void stop();

    /// Shows the bone with the texture, blend mode and pose of a skin's record.
    void updateView(const JuggleBoneData* look);

private:
    struct Track {
        PoseData::Property property;
        double start;
        double end;
    };

    void disposeView();
    const PoseData& nextPose();

    std::string _name;
    Ref<JuggleBoneData> _data;
    Ref<Sprite> _view;
    Ref<Image> _image;
    std::vector<Ref<PoseData>> _poses;
    std::size_t _poseIndex = 0;
    /// Empty while the bone rests.
    std::vector<Track> _tracks;
    Transition _transition;
    double _totalTime = 0;
    double _elapsedTime = 0;
};

} // namespace skyrowan
