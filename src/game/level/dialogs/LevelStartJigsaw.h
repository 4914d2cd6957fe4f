#pragma once

#include "game/level/dialogs/LevelStartMobile.h"

namespace skyrowan {

/// The start dialog of jigsaw and optional levels; a third parameter true makes it one that cannot be closed.
class LevelStartJigsaw : public LevelStartMobile {
public:
    static constexpr auto TEXT_NAME = "background.text";
    static constexpr auto MANDATORY_TEXT_KEY = "jigsaw_mandatory_text";

protected:
    void prepare(const Value& params) override;
};

} // namespace skyrowan
