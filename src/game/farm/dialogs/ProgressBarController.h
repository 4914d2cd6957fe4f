#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <vector>

namespace skyrowan {

class Image;
class IParticleAnimation;

/// The segments of a helper's progress inside its skill level: reached segments pink, the current one yellow with
/// its arrow, and a burst of particles at a level-up.
class ProgressBarController : public Object {
public:
    static constexpr auto REACHED_TEXTURE = "helper_progressBar_pink_";
    static constexpr auto CURRENT_TEXTURE = "helper_progressBar_yellow_";

    /// Ignored unless both lists have pictures and the particles exist.
    void init(std::vector<Ref<Image>> segments, std::vector<Ref<Image>> arrows, IParticleAnimation* particles);
    void setLevel(int value);
    void showLvlUp();
    void dispose();

    bool isEmpty() const { return _segments.empty(); }

private:
    std::vector<Ref<Image>> _segments;
    std::vector<Ref<Image>> _arrows;
    Ref<IParticleAnimation> _particles;
};

} // namespace skyrowan
