#pragma once

namespace skyrowan {

class ParticleAnimationScene;
class ParticleUIProperties;

/// Starts, stops and repeats a particle scene by the timings of a view's element, until the scene is disposed.
class ParticleAnimationSceneController {
public:
    ParticleAnimationSceneController() = delete;

    /// Counts the repeats down in the properties.
    static void prepare(ParticleAnimationScene* scene, ParticleUIProperties* properties);
};

} // namespace skyrowan
