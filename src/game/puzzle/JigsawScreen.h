#pragma once

#include "game/shell/states/StateView.h"

namespace skyrowan {

class JPPiece;

/// The view of the jigsaw screen as those below it see it, such as the tutorial that points at a piece.
class JigsawScreen : public StateView {
public:
    /// A piece at a random row and column of the board, or none without a field.
    virtual JPPiece* getRandomPiece() const = 0;
};

} // namespace skyrowan
