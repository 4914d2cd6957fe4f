#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/puzzle/JPPieceData.h"

namespace skyrowan {

class JPTemplateView;

/// The silhouette of one piece shape, for one piece to be cut through.
class JPTemplate : public Object {
public:
    void construct(int top, int right, int bottom, int left);

    /// Bakes the mask, once.
    void setup();
    bool isMatch(int top, int right, int bottom, int left) const;
    /// Fits the mask and its gaps to a cell; a size that is not a number counts as 0.
    void updateSize(double width, double height);
    void dispose();

    int topEdge() const { return _data.topEdge; }
    int rightEdge() const { return _data.rightEdge; }
    int bottomEdge() const { return _data.bottomEdge; }
    int leftEdge() const { return _data.leftEdge; }
    JPTemplateView* view() const { return _view.get(); }

    bool isUsed = false;

private:
    JPPieceData _data;
    Ref<JPTemplateView> _view;
};

} // namespace skyrowan
