#include "engine/display/Painter.h"

#include "engine/display/DisplayObjectContainer.h"

#include <algorithm>
#include <vector>

namespace skyrowan {

/// Past the cut of still layers, or without them, a walk notes the same: only one that still meets them tells which.
WalkedSubtree::Key Painter::walkKey() const {
    const bool meetsLayers = _layers.step != StillLayers::Step::None && !_layers.isPastCut;
    return {_state.transform,
            _camera,
            _state.alpha,
            _pixelsPerPoint,
            _coverClip,
            _coverBounds,
            _target.get(),
            _maskClips,
            _state.blendMode,
            _maskDepth,
            meetsLayers ? static_cast<std::uint8_t>(_layers.step) : std::uint8_t{0},
            meetsLayers ? _layers.id : 0};
}

void Painter::noteWalked(DisplayObject& object, const WalkedSubtree::Key& key, std::uint64_t uncarriedBefore,
                         std::size_t coversBefore) {
    const DisplayObjectContainer* container = object.asContainer();
    if (!container || container->numChildren() == 0) {
        object._walkedSubtree.reset();
        return;
    }
    if (!object._walkedSubtree) {
        object._walkedSubtree = std::make_unique<WalkedSubtree>();
    }
    WalkedSubtree& walked = *object._walkedSubtree;
    walked = {.key = key,
              .painting = _painting,
              .order = object._paintOrder,
              .end = _order,
              .firstCover = coversBefore,
              .endOfCovers = _covers->size(),
              .cover = _cover,
              .keptWalked = _keepsWalked,
              .isPastCutAfter = _layers.isPastCut,
              .carries = _uncarried == uncarriedBefore && !_state.plane && !object._mask && !object._filter &&
                         !object._keepsPainting && !object._isTilted};
}

namespace {

/// Every object inside `object`, and itself, that the walk numbered `painting` placed from `first` to `last`.
void collectOrdered(DisplayObject& object, std::uint64_t painting, std::uint64_t first, std::uint64_t last,
                    std::vector<DisplayObject*>& into) {
    const std::uint64_t order = object.paintOrder(painting);
    if (order >= first && order <= last) {
        into.push_back(&object);
    }
    if (const DisplayObjectContainer* container = object.asContainer()) {
        for (const Ref<DisplayObject>& child : container->children()) {
            collectOrdered(*child, painting, first, last, into);
        }
    }
}

} // namespace

/// The notes of a walk follow only from how it stands as it meets an object that holds no change, unless something
/// inside reads more (`WalkedSubtree::carries`), and one that lies beside the clip draws nothing: so what is carried
/// forward is what a walk would note again, and nothing it would draw is left out.
bool Painter::carriesForward(DisplayObject& object) {
    const WalkedSubtree* walked = object._walkedSubtree.get();
    if (!walked || !walked->carries || object._requiresRedraw || _recording || _state.plane ||
        walked->painting != _lastEndsPainting || walked->painting != _lastCoversPainting ||
        walked->end >= _lastEndsOfOrders.size() || walked->endOfCovers > _lastCovers->size() ||
        (_keepsWalked && (!walked->keptWalked || walked->end >= _lastWalked.size()))) {
        return false;
    }
    if (!isBesideClip(walked->cover) || walked->key != walkKey()) {
        return false;
    }
    // Its own note moves with the others, so the loop reads a copy. Every place of its part of the order was an object
    // inside it, met once.
    const WalkedSubtree was = *walked;
    _carried.clear();
    collectOrdered(object, was.painting, was.order, was.end, _carried);
    if (_carried.size() != was.end - was.order + 1) {
        return false;
    }
    const std::uint64_t first = _order + 1;
    const std::size_t firstCover = _covers->size();
    _order += was.end - was.order + 1;
    _endsOfOrders.resize(_order + 1);
    if (_keepsWalked) {
        _walked.resize(_order + 1);
    }
    for (DisplayObject* inside : _carried) {
        const std::uint64_t before = inside->_paintOrder;
        const std::uint64_t now = before - was.order + first;
        _endsOfOrders[now] = _lastEndsOfOrders[before] - was.order + first;
        if (_keepsWalked) {
            _walked[now] = _lastWalked[before];
        }
        inside->_paintOrder = now;
        inside->_orderedIn = _painting;
        inside->_painting = _painting;
        if (WalkedSubtree* within = inside->_walkedSubtree.get(); within && within->painting == was.painting) {
            within->painting = _painting;
            within->firstCover = within->firstCover - was.firstCover + firstCover;
            within->endOfCovers = within->endOfCovers - was.firstCover + firstCover;
            within->order = within->order - was.order + first;
            within->end = within->end - was.order + first;
        }
    }
    for (std::size_t index = was.firstCover; index < was.endOfCovers; ++index) {
        OpaqueCover moved = (*_lastCovers)[index];
        moved.order = moved.order - was.order + first;
        _covers->push_back(moved);
    }
    if (was.key.layersStep != 0) {
        _layers.isPastCut = was.isPastCutAfter;
    }
    PaintedCover own = was.cover;
    own.add(_cover);
    _cover = own;
    return true;
}

} // namespace skyrowan
