#pragma once

#include "engine/core/Object.h"

#include <string>

namespace skyrowan {

class IBoneAnimation;

/// A crawler's bone view.
// TODO(personages): everything.
class BallGingermanAnimation : public Object {
public:
    IBoneAnimation* view() const { return nullptr; }
    /// The bone that a web holds, and the web's texture.
    std::string anchorName() const { return {}; }
    std::string additionalTextureName() const { return {}; }
};

} // namespace skyrowan
