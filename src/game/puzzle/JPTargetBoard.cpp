/*
 * Builds the puzzle board in layers and places the pieces on it: the cell base, the frame around
 * it, the cropped picture, and on top a container for the piece views. setup has to run first, and
 * its order matters: the frame moves the base, and the picture is then fitted to the base. The
 * scaled picture, even while hidden, is the measure for cells, colliders and target positions;
 * without it these come back empty or zero. dispose stops the delayed work before it lets go of
 * the layers.
 */
#include "game/puzzle/JPTargetBoard.h"

#include "engine/display/RenderTexture.h"
#include "engine/time/Chance.h"
#include "engine/time/Clock.h"
#include "engine/time/DelayedCall.h"
#include "engine/time/Tween.h"
#include "foundation/Log.h"
#include "foundation/utils/ArrayUtils.h"
#include "game/puzzle/JPPiece.h"
#include "game/puzzle/JPPieceView.h"
#include "game/puzzle/JPPiecesGroup.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace skyrowan {
namespace {

constexpr double SEGMENT_SCALE = 0.5;
constexpr double DEAL_SECONDS = 0.3;
constexpr double DEAL_DELAY = 1;
constexpr double DEAL_DELAY_SPREAD = 0.5;
constexpr double AUTO_BIND_WAIT = 1;
constexpr double FADE_SECONDS = 1;
constexpr double PREVIEW_ALPHA = 0.5;

// A missing texture is replaced by an empty 1 by 1 one, so the layout code can read sizes without
// checking for null.
Ref<Image> imageOf(const std::string& name) {
    Ref<Texture> texture = DisplayManager::getTexture(name);
    if (!texture) {
        Log::warning("JPTargetBoard - no texture", name);
        texture = Texture::empty(1, 1);
    }
    return make<Image>(texture);
}

} // namespace

// Fills in the first {0} only: "jigsaw{0}CellBase" becomes "jigsawOptionalCellBase" on an optional
// level and "jigsawCellBase" otherwise. A pattern without the mark comes back unchanged.
std::string JPTargetBoard::textureName(std::string_view pattern) {
    std::string name(pattern);
    const auto at = name.find("{0}");
    if (at != std::string::npos) {
        name.replace(at, 3, context().flags().isOptionalLevel ? "Optional" : "");
    }
    return name;
}

void JPTargetBoard::setup(int rows, int columns, std::string textureName) {
    _rows = rows;
    _columns = columns;
    _textureName = std::move(textureName);
    buildBase();
    buildBorder();
    buildPicture();
    _piecesContainer = make<Sprite>();
    addChild(_piecesContainer.get());
}

void JPTargetBoard::buildBase() {
    _base = imageOf(textureName("jigsaw{0}CellBase"));
    const double shorter = std::min(DisplayManager::stageWidth(), DisplayManager::stageHeight());
    // Dividing by the larger count keeps the cells square and the base within the shorter stage
    // side: with a side of 600, 3 rows and 4 columns give 600 by 450, so cells of 150. The 1
    // prevents a division by zero.
    const double most = std::max({_rows, _columns, 1});
    _base->setSize(shorter * _columns / most, shorter * _rows / most);
    addChild(_base.get());
}

void JPTargetBoard::buildBorder() {
    _border = make<Sprite>();
    addChild(_border.get());
    const auto segment = [](int number) {
        auto image = imageOf(textureName("jigsaw{0}Segments_" + std::to_string(number)));
        image->setScale(SEGMENT_SCALE);
        return image;
    };
    const auto topLeft = segment(1);
    const auto top = segment(2);
    const auto bottomRight = segment(3);
    const auto left = segment(4);
    const auto bottomLeft = segment(5);
    const auto bottom = segment(6);
    const auto topRight = segment(7);
    const auto right = segment(8);

    // Moving the base by the size of the top left corner lets the frame start at 0, 0. The other
    // segments are placed from the base, so this has to come before its position is read.
    _base->moveTo(topLeft->width(), topLeft->height());
    const double bx = _base->x();
    const double by = _base->y();
    const double bw = _base->width();
    const double bh = _base->height();
    topLeft->moveTo(0, 0);
    top->setWidth(bw);
    top->moveTo(bx, by - top->height());
    topRight->moveTo(bx + bw, by - topLeft->height());
    right->setHeight(bh);
    right->moveTo(bx + bw, by);
    bottomRight->moveTo(bx + bw, by + bh);
    bottom->setWidth(bw);
    bottom->moveTo(bx, by + bh);
    bottomLeft->moveTo(bx - bottomLeft->width(), by + bh);
    left->setHeight(bh);
    left->moveTo(bx - left->width(), by);
    for (const auto& image : {topLeft, topRight, bottomLeft, bottomRight, top, bottom, left, right}) {
        _border->addChild(image.get());
    }
}

void JPTargetBoard::buildPicture() {
    // Leaving early keeps _targetImage null, which the methods that measure or show the picture
    // check for.
    if (_textureName.empty() || _rows < 1 || _columns < 1) {
        return;
    }
    const Ref<Texture> picture = DisplayManager::getTexture(_textureName);
    if (!picture) {
        Log::warning("JPTargetBoard - no picture", _textureName);
        return;
    }
    const double w = picture->width();
    const double h = picture->height();
    // The side of the square cell to cut from the picture, in texture pixels. For 1000 by 800 with
    // 3 rows and 4 columns, the trimmed sides are 1000 and 798, so the side is 798 / 4 = 199.5 and
    // the crop is 798 by 598.5.
    const double side = std::min(w - std::fmod(w, _columns), h - std::fmod(h, _rows)) / std::max(_rows, _columns);
    const double cropWidth = side * _columns;
    const double cropHeight = side * _rows;
    _pictureTexture = make<RenderTexture>(std::max(1.0, cropWidth), std::max(1.0, cropHeight));
    const auto whole = make<Image>(picture);
    // Shifts the picture by half of what is cut off, so that the crop is taken from its middle; in
    // the example above by -101 and -100.75.
    _pictureTexture->draw(*whole, Matrix::translation(-(w - cropWidth) / 2, -(h - cropHeight) / 2));
    _targetImage = make<Image>(_pictureTexture);
    // Hidden at first, yet its position and size already serve for the cell geometry.
    _targetImage->setAlpha(0);
    // The smaller ratio keeps the whole crop inside the base without distorting it; the move below
    // centres what room is left.
    const double fit = std::min(_base->width() / cropWidth, _base->height() / cropHeight);
    _targetImage->setScale(fit);
    _targetImage->moveTo(_base->x() + (_base->width() - _targetImage->width()) / 2,
                         _base->y() + (_base->height() - _targetImage->height()) / 2);
    addChild(_targetImage.get());
}

// Mixes two things in one rectangle: x and y are the corner of the whole picture, while width and
// height are those of a single cell. Callers add column and row steps to the corner.
Rectangle JPTargetBoard::cellSize() const {
    if (!_targetImage || _rows < 1 || _columns < 1) {
        return {};
    }
    return {_targetImage->x(), _targetImage->y(), _targetImage->width() / _columns, _targetImage->height() / _rows};
}

Rectangle JPTargetBoard::pictureArea() const {
    return _targetImage ? Rectangle{_targetImage->x(), _targetImage->y(), _targetImage->width(), _targetImage->height()}
                        : Rectangle{};
}

std::optional<Rectangle> JPTargetBoard::getCollider(const JPPiece* piece) const {
    if (!piece || !_targetImage) {
        return std::nullopt;
    }
    const Rectangle cell = cellSize();
    // With a scale of 0.1 the margin is 0.45, so in a cell 100 wide the collider runs from 45 to
    // 55.
    const double margin = (1 - COLLIDER_SCALE) / 2;
    return Rectangle{cell.x + piece->data().column * cell.width + margin * cell.width,
                     cell.y + piece->data().row * cell.height + margin * cell.height, COLLIDER_SCALE * cell.width,
                     COLLIDER_SCALE * cell.height};
}

Point JPTargetBoard::getTargetPosition(const JPPiece* piece) const {
    if (!piece || !_targetImage) {
        return {};
    }
    const Rectangle cell = cellSize();
    return {cell.x + piece->data().column * cell.width, cell.y + piece->data().row * cell.height};
}

void JPTargetBoard::addPieces(const std::vector<Ref<JPPiecesGroup>>& groups) {
    for (const auto& group : groups) {
        for (const auto& piece : group->piecesList()) {
            if (JPPieceView* view = piece->view()) {
                _piecesContainer->addChild(view);
                const Point place = getTargetPosition(piece.get());
                // The container is added to the board without an offset, so a board position can
                // be used inside it as it is.
                view->moveTo(place.x, place.y);
            }
        }
    }
}

// Splits the zone into count equal slots along its long direction and centres a piece in each,
// with odd ones at the far edge to form a zigzag. In landscape, a zone of 200 by 600 with 3 pieces
// of 80 by 80 gives (0, 60), (120, 260) and (0, 460). The results are in board space; a count of 0
// gives an empty list.
std::vector<Point> JPTargetBoard::placesOf(DisplayObject& zone, int count, const JPPiece& templatePiece) {
    std::vector<Point> places;
    try {
        const Rectangle extent = templatePiece.view()->visibleExtent();
        const Rectangle inZone = _piecesContainer->getTransformationMatrix(&zone).transformBounds(extent);
        const double pw = inZone.width;
        const double ph = inZone.height;
        // Slots are laid out in the zone's own unscaled space, so its scale is divided out; the
        // tiny lower bound avoids dividing by zero.
        const double zw = zone.width() / std::max(zone.scaleX(), 1e-9);
        const double zh = zone.height() / std::max(zone.scaleY(), 1e-9);
        const bool isLandscape = DisplayManager::isLandscapeOrientation();
        for (int k = 0; k < count; ++k) {
            const bool isOdd = k % 2 == 1;
            Point local;
            if (isLandscape) {
                local = {isOdd ? std::max(0.0, zw - pw) : 0, zh / count * k + (zh / count - ph) / 2};
            } else {
                local = {zw / count * k + (zw / count - pw) / 2, isOdd ? std::max(0.0, zh - ph) : 0};
            }
            places.push_back(globalToLocal(zone.localToGlobal(local)));
        }
    } catch (const std::exception& error) {
        Log::warning("JPTargetBoard - getPointsFromZone", 0, error.what());
        // Replaces whatever was collected before the exception, so the caller still gets exactly
        // count places, all at the zone's origin.
        places.assign(static_cast<std::size_t>(count), globalToLocal(zone.localToGlobal({})));
    }
    return places;
}

double JPTargetBoard::shuffle(const std::vector<Ref<JPPiecesGroup>>& groups, const std::vector<DisplayObject*>* zones,
                              bool isInstant) {
    std::vector<Ref<JPPiece>> pieces;
    for (const auto& group : groups) {
        if (!group->isLocked()) {
            pieces.insert(pieces.end(), group->piecesList().begin(), group->piecesList().end());
        }
    }
    if (pieces.empty() || !zones || zones->empty()) {
        return 0;
    }
    const int n = static_cast<int>(pieces.size());
    const int z = static_cast<int>(zones->size());
    const JPPiece& templatePiece = *pieces.front();
    std::vector<Point> places;
    bool isFirstPresent = true;
    for (DisplayObject* zone : *zones) {
        if (!zone) {
            continue;
        }
        // The first zone that is not null also takes the remainder: 10 pieces over 3 zones make 4,
        // 3 and 3. Null zones count in z, so their share gets no places.
        const int count = n / z + (isFirstPresent ? n % z : 0);
        isFirstPresent = false;
        const auto zonePlaces = placesOf(*zone, count, templatePiece);
        places.insert(places.end(), zonePlaces.begin(), zonePlaces.end());
    }
    ArrayUtils::shuffleVector(pieces);
    double longest = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        JPPiece& piece = *pieces[i];
        JPPieceView* view = piece.view();
        JPPiecesGroup* group = piece.group();
        if (!group || !view) {
            continue;
        }
        // Happens only when every zone is null; the pieces then stay where they are and become
        // active at once.
        if (places.empty()) {
            view->activate();
            continue;
        }
        // A position from an earlier deal is kept, so a repeated deal returns the piece to the
        // same place although the list is shuffled anew. If there are fewer places than pieces,
        // those beyond the end share the last place.
        if (!piece.initialPosition()) {
            piece.setInitialPosition(places[std::min(i, places.size() - 1)]);
        }
        const bool isSingle = group->piecesList().size() == 1;
        // Pieces already joined to others are not moved. An instant deal also leaves a single
        // piece alone unless it is out of bounds or on its initial position.
        if (isSingle && (!isInstant || group->isGroupOutOfBounds() || piece.isOnInitialPosition())) {
            const double seconds = isInstant ? 0 : DEAL_SECONDS;
            const double delay = isInstant ? 0 : DEAL_DELAY + ShowChance::random() * DEAL_DELAY_SPREAD;
            const Point target = *piece.initialPosition();
            Clock::main()
                .tween(view, seconds)
                .moveTo(target.x, target.y)
                .setDelay(delay)
                .setOnComplete(callback(view, &JPPieceView::activate));
            // For a random draw of 0.4 the piece arrives after 1 + 0.4 * 0.5 + 0.3 = 1.5 seconds.
            // The result stays 0 for an instant deal or when nothing moves.
            longest = std::max(longest, seconds + delay);
        }
    }
    return longest;
}

void JPTargetBoard::autoBind(const std::vector<Ref<JPPiecesGroup>>* groups, Callback<> done) {
    // Without groups there is nothing to wait for, so done runs before this method returns.
    if (!groups) {
        done();
        return;
    }
    for (const auto& group : *groups) {
        if (!group->isLocked()) {
            group->bindGroup(std::nullopt, true);
        }
    }
    // Held in the scope so that disposing of the board within the wait cancels the call.
    _scope.hold(Clock::main().delayCall(std::move(done), AUTO_BIND_WAIT));
}

void JPTargetBoard::finishGame() {
    if (_targetImage) {
        _targetImage->setAlpha(1);
    }
    if (_piecesContainer) {
        // The picture lies beneath this container, so fading the container as a whole uncovers it.
        _scope.hold(Clock::main().tween(_piecesContainer.get(), FADE_SECONDS).fadeTo(0));
    }
}

void JPTargetBoard::showPreview() {
    if (_targetImage) {
        _targetImage->setAlpha(PREVIEW_ALPHA);
    }
}

void JPTargetBoard::hidePreview() {
    if (_targetImage) {
        _targetImage->setAlpha(0);
    }
}

void JPTargetBoard::dispose() {
    // Cancelled first, so that neither the pending call nor the fade can run on a board that is
    // partly taken apart.
    _scope.cancel();
    if (_piecesContainer) {
        Clock::main().removeTweens(_piecesContainer.get());
        // The piece views belong to their pieces, which let go of them.
        _piecesContainer->removeChildren();
        _piecesContainer = nullptr;
    }
    if (_pictureTexture) {
        _pictureTexture->dispose();
        _pictureTexture = nullptr;
    }
    _targetImage = nullptr;
    _base = nullptr;
    _border = nullptr;
    Sprite::dispose();
}

} // namespace skyrowan
