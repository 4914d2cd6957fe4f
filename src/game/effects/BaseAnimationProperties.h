#pragma once

#include "foundation/records/Record.h"

namespace skyrowan {

/// Describes a bone animation.
// TODO(effects): everything.
class BaseAnimationProperties : public Record<BaseAnimationProperties> {
public:
    std::string atlasName;
    std::string skeletonName;
};

} // namespace skyrowan
