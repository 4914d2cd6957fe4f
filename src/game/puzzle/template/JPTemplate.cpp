/*
 * Holds the four edge forms of one piece shape and leaves baking, sizing and disposal to a view
 * that setup creates from them.
 */
#include "game/puzzle/template/JPTemplate.h"

#include "game/puzzle/template/JPTemplateView.h"

#include <cmath>

namespace skyrowan {

void JPTemplate::construct(int top, int right, int bottom, int left) {
    _data = JPPieceData(top, right, bottom, left);
}

void JPTemplate::setup() {
    if (!_view) {
        _view = make<JPTemplateView>();
        _view->init(_data);
    }
}

bool JPTemplate::isMatch(int top, int right, int bottom, int left) const {
    return _data.topEdge == top && _data.rightEdge == right && _data.bottomEdge == bottom && _data.leftEdge == left;
}

// Before setup there is no view, so a size given then is dropped and not remembered.
void JPTemplate::updateSize(double width, double height) {
    if (_view) {
        _view->updateSize(std::isnan(width) ? 0 : width, std::isnan(height) ? 0 : height);
    }
}

void JPTemplate::dispose() {
    if (_view) {
        _view->dispose();
        _view = nullptr;
    }
    _data = {};
}

} // namespace skyrowan
