#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"
#include "engine/skeleton/SkeletonData.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace skyrowan {

/// One posed instance of a skeleton's data.
class Skeleton : public Object {
    /// What the bones are to show when they are next read.
    enum class Due : std::uint8_t { Nothing, SetupPose, Poser };

public:
    struct Bone {
        BonePose pose;
        /// The picture of the slot while no animation says otherwise, and the one that it shows.
        int attachment = BoneData::NONE;
        int picture = BoneData::NONE;
        Matrix world;
        double worldAlpha = 1;
    };

    void construct(Ref<SkeletonData> data);

    const Ref<SkeletonData>& data() const { return _data; }
    /// Posed as of now.
    const std::vector<Bone>& bones() const {
        settlePose();
        return _bones;
    }
    const SkinData& skin() const { return *_skin; }

    /// Each gives false and changes nothing when a name is unknown. An empty attachment name empties the slot.
    bool setSkin(std::string_view name);
    bool setAttachment(std::string_view slot, std::string_view attachment);

    /// Also takes back what setAttachment did. The setup pose is placed when the bones are next read, unless a pose
    /// falls due before that, which sets every bone anew.
    void setToSetupPose();

    /// Where the bone lies in the space of the skeleton's view, as of the last updateWorldTransform.
    std::optional<Point> bonePosition(std::string_view name) const;

    /// The steps of posing, in their order.
    void resetPose();
    void applyAnimation(const AnimationData& animation, double time, bool loops);
    void blendFrom(const std::vector<BonePose>& earlier, double earlierWeight);
    void updateWorldTransform();
    /// The same without telling the watcher, for a pose whose change was told when it fell due.
    void placeBones();

    /// Says that the pose has changed, and leaves it to `poser` to pose the skeleton when someone reads its bones:
    /// a skeleton that nobody draws or asks is not posed at all. The poser must not change what it poses from
    /// before the pose is settled, which `settlePose` does.
    void poseWhenRead();
    void setPoser(Callback<> poser) { _poser = std::move(poser); }
    /// Poses a pose that has fallen due.
    void settlePose() const;
    /// Whether the poser is to pose the bones when they are next read.
    bool isPoserDue() const { return _due == Due::Poser; }

    /// The place of the whole skeleton; a flip is about that place.
    void setX(double x) { place(_placement.tx, x); }
    void setY(double y) { place(_placement.ty, y); }
    void setFlipX(bool flip) { place(_placement.a, flip ? -1 : 1); }
    void setFlipY(bool flip) { place(_placement.d, flip ? -1 : 1); }
    /// Where the data's origin lies in the space of the skeleton's view, without posing it: `reach` is measured from
    /// there, and the placement only moves and flips.
    Point origin() const { return _placement.transformPoint({_data->originX, _data->originY}); }

    /// Told whenever the skeleton may look different: the view that shows it, which lets go before it is freed. A
    /// skeleton is stepped at every frame, so the telling is one test and a call.
    class Watcher {
    public:
        virtual void skeletonChanged() = 0;

    protected:
        ~Watcher() = default;
    };
    void setWatcher(Watcher* watcher) { _watcher = watcher; }

private:
    void place(double& member, double value);
    void changed() const {
        if (_watcher) {
            _watcher->skeletonChanged();
        }
    }

    Ref<SkeletonData> _data;
    const SkinData* _skin = nullptr;
    std::vector<Bone> _bones;
    Matrix _placement;
    Callback<> _poser;
    Watcher* _watcher = nullptr;
    mutable Due _due = Due::Nothing;
};

} // namespace skyrowan
