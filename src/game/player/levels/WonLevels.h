#pragma once

#include "game/session/Service.h"

#include <string>

namespace skyrowan {

/// What a won level that the save has recorded moves in the folders above: the episodes' lockers and the helpers'
/// upgrades. The launched game answers it in its context; elsewhere the win moves nothing else.
class WonLevels : public Service {
public:
    virtual void recorded(int /*levelId*/, const std::string& /*realm*/) {}
};

} // namespace skyrowan
