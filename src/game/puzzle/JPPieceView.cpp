/*
 * Turns one cell of the picture into a single jigsaw image, then serves as that piece's touch
 * target and collision geometry. `construct` must come first, since `cut` reads the stored row,
 * column and edge forms. `cut` builds a temporary tree of masked picture and edge art, draws it
 * into a texture and keeps one image of the result. That image carries the filter that
 * `setSelected` swaps, and its bounds feed the colliders. Touches are passed on to the piece
 * between `activate` and `disable`; the piece is held weakly, so the view does not keep it alive.
 */
#include "game/puzzle/JPPieceView.h"

#include "engine/display/Image.h"
#include "engine/display/RenderTexture.h"
#include "engine/display/filters/DropShadowFilter.h"
#include "engine/display/filters/FilterChain.h"
#include "engine/display/filters/GlowFilter.h"
#include "engine/display/input/Touch.h"
#include "engine/display/input/TouchEvent.h"
#include "engine/time/Clock.h"
#include "engine/time/Tween.h"
#include "foundation/Log.h"
#include "game/puzzle/JPPiece.h"
#include "game/puzzle/JPPiecesGroup.h"
#include "game/puzzle/template/JPTemplate.h"
#include "game/puzzle/template/JPTemplateView.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/sound/Sounds.h"

#include <array>
#include <cmath>
#include <numbers>

namespace skyrowan {
namespace {

constexpr double SHADOW_DISTANCE = 4;
/// About 3 to the right and 2.6 down.
constexpr double SHADOW_ANGLE = 145.22108557926452;
constexpr double SHADOW_ALPHA = 0.5;
constexpr std::uint32_t GLOW_LIGHT = 0xF3D844;
constexpr std::uint32_t GLOW_DEEP = 0xDF901B;
constexpr double GLOW_ALPHA = 20;
constexpr double GLOW_BLUR = 3;
constexpr double GLOW_MARGIN = 20;
// One leg of the pulse, from one glow colour to the other; there and back takes 1.5 seconds.
constexpr double PULSE_SECONDS = 0.75;
// Same order as the forms in `cut`, where the index also gives the quarter turns of the edge art;
// the two lists must stay in step.
constexpr std::array<char, 4> SIDES{'t', 'r', 'b', 'l'};

// Makes a new filter at each call, so the regular look and the selected chain hold separate
// shadows.
Ref<DropShadowFilter> shadow() {
    return make<DropShadowFilter>(SHADOW_DISTANCE, SHADOW_ANGLE, 0x000000, SHADOW_ALPHA);
}

// Each 8-bit channel is mixed apart, so none spills into the next. Halfway from 0xF3D844 to
// 0xDF901B, red goes from 243 to 233, green from 216 to 180 and blue from 68 to 47.5, rounded to
// 48: 0xE9B430.
std::uint32_t mixChannels(std::uint32_t from, std::uint32_t to, double share) {
    std::uint32_t mixed = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const double start = (from >> shift) & 0xff;
        const double end = (to >> shift) & 0xff;
        mixed |= static_cast<std::uint32_t>(std::lround(start + (end - start) * share)) << shift;
    }
    return mixed;
}

/// The form's digit of the edge art: a tab, a slot, or straight.
char formDigit(int form) {
    if (form == 1) {
        return '0';
    }
    return form == -1 ? '1' : '2';
}

} // namespace

// Form 1 on the top side gives "decorations_0_t", form -1 on the left side "decorations_1_l"; a
// form other than 1 and -1 gets the digit 2.
std::string JPPieceView::decorationTextureName(int form, char side) {
    return std::string("decorations_") + formDigit(form) + "_" + side;
}

void JPPieceView::construct(JPPiece* pieceModel, const JPPieceData& data) {
    _pieceModel = pieceModel;
    _data = data;
    // Pieces are joined and laid where they stand.
    setPlaceRead(true);
    // A new piece takes no touches until `activate` is called.
    disable();
}

// The given cell size stays only if the shape or the picture has nothing to cut with; otherwise
// the outline's own size replaces it. After that early return `_baked` is null, which the other
// methods allow for.
void JPPieceView::cut(JPTemplate* shape, Image* picture, double cellWidth, double cellHeight) {
    setCellSize(cellWidth, cellHeight);
    JPTemplateView* outline = shape ? shape->view() : nullptr;
    if (!outline || !outline->maskImage() || !picture || !picture->texture()) {
        return;
    }
    const double cw = outline->width();
    const double ch = outline->height();
    setCellSize(cw, ch);
    const double left = outline->leftGap();
    const double top = outline->topGap();
    const double areaWidth = cw + left + outline->rightGap();
    const double areaHeight = ch + top + outline->bottomGap();

    // The cell and its gaps, in the units of the picture as the board shows it.
    const auto cropped = make<Image>(picture->texture());
    const double pictureWidth = picture->width();
    const double pictureHeight = picture->height();
    // Texture coordinates as shares of the picture. With a cell 100 wide, gaps of 20 and a picture
    // 400 wide, column 1 runs from (100 - 20) / 400 = 0.2 to 0.2 + 140 / 400 = 0.55, so
    // neighbouring cuts overlap by their gaps.
    const double u0 = (cw * _data.column - left) / pictureWidth;
    const double v0 = (ch * _data.row - top) / pictureHeight;
    const double u1 = u0 + areaWidth / pictureWidth;
    const double v1 = v0 + areaHeight / pictureHeight;
    cropped->setTexCoords(Quad::TOP_LEFT, u0, v0);
    cropped->setTexCoords(Quad::TOP_RIGHT, u1, v0);
    cropped->setTexCoords(Quad::BOTTOM_LEFT, u0, v1);
    cropped->setTexCoords(Quad::BOTTOM_RIGHT, u1, v1);
    cropped->setSize(areaWidth, areaHeight);

    const auto decorations = make<Sprite>();
    addChild(decorations);
    const std::array forms{_data.topEdge, _data.rightEdge, _data.bottomEdge, _data.leftEdge};
    for (std::size_t side = 0; side < forms.size(); ++side) {
        const std::string name = decorationTextureName(forms[side], SIDES[side]);
        const Ref<Texture> texture = DisplayManager::getTexture(name);
        if (!texture) {
            // A missing texture costs the piece this side's art only; the cut goes on.
            Log::warning("JPPieceView - no texture", name);
            continue;
        }
        const auto edge = make<Image>(texture);
        // The pivot is the middle of the art's lower border, laid on the centre of the cell.
        // Turning about it by 0, 90, 180 and 270 degrees points the art to the top, right, bottom
        // and left.
        edge->setPivotX(texture->width() / 2);
        edge->setPivotY(texture->height());
        edge->moveTo(cw / 2, ch / 2);
        edge->setRotation(static_cast<double>(side) * std::numbers::pi / 2);
        edge->setTextureSmoothing(false);
        decorations->addChild(edge);
    }
    // Measured in the sprite's own space, before it is scaled, to fit the art to the mask's size.
    const Rectangle spread = decorations->getBounds(decorations);
    Image& mask = *outline->maskImage();
    // With no edge art loaded the spread is empty, and the scale would divide by zero.
    if (spread.width > 0 && spread.height > 0) {
        decorations->setScaleX(mask.width() / spread.width);
        decorations->setScaleY(mask.height() / spread.height);
    }
    decorations->setPivotX(spread.x + spread.width / 2);
    decorations->setPivotY(spread.y + spread.height / 2);
    decorations->moveTo(areaWidth / 2, areaHeight / 2);

    // The picture shows where the shape is opaque.
    const auto masking = make<Sprite>();
    masking->addChild(cropped);
    mask.setVisible(false);
    mask.setMaskThreshold(Quad::DEFAULT_MASK_THRESHOLD);
    masking->setMask(&mask);
    addChildAt(masking, 0);

    const Rectangle content = getBounds(this);
    // The texture reaches from the origin to the content's far corner, rounded up so that no
    // fraction of a pixel is cut off, and is at least 1 by 1.
    _bakedTexture = make<RenderTexture>(std::max(1.0, std::ceil(content.right())),
                                        std::max(1.0, std::ceil(content.bottom())), false);
    _bakedTexture->draw(*this, Matrix());
    // Detached but not yet disposed of: the mask image belongs to the shape, so `masking` must let
    // go of it first.
    removeChildren(0, -1, false);
    masking->setMask(nullptr);
    masking->dispose();
    decorations->dispose();
    _baked = make<Image>(_bakedTexture);
    addChild(_baked);

    buildFilters();
    // Puts the view's origin at the cell's corner instead of the gap's. With gaps of 20, the image
    // starts at (-20, -20) and tabs stick out into negative coordinates.
    _baked->moveTo(-left, -top);
    _baked->setFilter(_regularFilter);
    if (_regularFilter) {
        _regularFilter->cache();
    }
}

// Without hardware rendering all three filters stay null, so each user of them checks first.
// `_glow` is also a link of the selected chain, which is how recolouring it shows on the piece.
void JPPieceView::buildFilters() {
    if (!DisplayManager::isHW()) {
        return;
    }
    _regularFilter = shadow();
    _glow = make<GlowFilter>(GLOW_LIGHT, GLOW_ALPHA, GLOW_BLUR, 1);
    _glow->setPadding(Padding::uniform(GLOW_MARGIN));
    _selectedFilter = make<FilterChain>(std::vector<Ref<Filter>>{_glow, shadow()});
}

// The running pulse is cancelled first, so selecting twice restarts the glow from its light colour
// instead of running two pulses at once.
void JPPieceView::setSelected(bool selected) {
    if (_pulse) {
        std::exchange(_pulse, nullptr)->cancel();
    }
    _isSelected = selected;
    if (!_baked) {
        return;
    }
    if (!selected) {
        _baked->setFilter(_regularFilter);
        if (_regularFilter) {
            _regularFilter->cache();
        }
        return;
    }
    _baked->setFilter(_selectedFilter);
    if (_selectedFilter && _glow) {
        _glow->setColor(GLOW_LIGHT);
        pulseTo(GLOW_DEEP);
    }
}

bool JPPieceView::isPulsing() const {
    return _pulse != nullptr;
}

// Runs one leg from the glow's present colour to the given one. On completion it starts the
// opposite leg, and so on for as long as the piece is selected.
void JPPieceView::pulseTo(std::uint32_t color) {
    const std::uint32_t from = _glow->color();
    _pulse = &Clock::main().tween(nullptr, PULSE_SECONDS);
    _pulse->setOnUpdate(callback(this, [this, from, color] {
        if (_pulse && _glow) {
            _glow->setColor(mixChannels(from, color, _pulse->progress()));
        }
    }));
    _pulse->setOnComplete(callback(this, [this, color] {
        // Cleared before the next leg starts, because `pulseTo` stores the new tween in the same
        // field.
        _pulse = nullptr;
        if (_glow && _isSelected) {
            pulseTo(color == GLOW_DEEP ? GLOW_LIGHT : GLOW_DEEP);
        }
    }));
}

void JPPieceView::setCellSize(double width, double height) {
    _cellWidth = width;
    _cellHeight = height;
}

// Before the piece is baked, or while it has no container to measure in, the bare cell stands in.
Rectangle JPPieceView::visibleExtent() const {
    if (numChildren() > 0 && parent()) {
        return getBounds(parent());
    }
    return {x(), y(), width(), height()};
}

// Takes the corner as shares of the extent. For an extent of 200 by 200 at the origin, the right
// collider is a 30 by 30 square at (170, 30) and the left one at (0, 30), so facing sides sit at
// the same height.
Rectangle JPPieceView::collider(double left, double top) const {
    const Rectangle extent = visibleExtent();
    return {extent.x + left * extent.width, extent.y + top * extent.height, COLLIDER_SCALE * extent.width,
            COLLIDER_SCALE * extent.height};
}

Rectangle JPPieceView::topCollider() const {
    return collider(0.15, 0);
}

Rectangle JPPieceView::rightCollider() const {
    return collider(0.85, 0.15);
}

Rectangle JPPieceView::bottomCollider() const {
    return collider(0.15, 0.85);
}

Rectangle JPPieceView::leftCollider() const {
    return collider(0, 0.15);
}

// 0.425 plus half of 0.15 is 0.5, so this square lies about the exact middle of the extent.
Rectangle JPPieceView::centerCollider() const {
    return collider(0.425, 0.425);
}

void JPPieceView::activate() {
    // The flag keeps a second call from adding the listener again.
    if (!_isActive) {
        addEventListener(TouchEvent::TOUCH, callback(this, &JPPieceView::onTouch));
    }
    _isActive = true;
    setTouchable(true);
}

void JPPieceView::disable() {
    removeEventListener(TouchEvent::TOUCH, callback(this, &JPPieceView::onTouch));
    _isActive = false;
    setTouchable(false);
}

void JPPieceView::onTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(this);
    JPPiece* piece = _pieceModel.get();
    // The event may hold no touch for this view, and the weakly held piece may already be gone.
    if (!touch || !piece || !_isActive) {
        return;
    }
    switch (touch->phase()) {
    case TouchPhase::Began:
        piece->onTouchBegan();
        break;
    case TouchPhase::Moved:
        piece->onMoved(touch->getMovement(this));
        break;
    case TouchPhase::Ended:
        context().get<Sounds>().playSound("sound_puzzle_click");
        piece->onTouchEnded();
        break;
    default:
        break;
    }
}

// The pulse goes first, since its callbacks recolour the glow. The filter is taken off the image
// before it is disposed of, and the image goes before the texture it shows.
void JPPieceView::dispose() {
    if (_pulse) {
        std::exchange(_pulse, nullptr)->cancel();
    }
    disable();
    _pieceModel = nullptr;
    if (_baked) {
        _baked->setFilter(nullptr);
    }
    for (const Ref<Filter>& filter : {_regularFilter, _selectedFilter}) {
        if (filter) {
            filter->dispose();
        }
    }
    _regularFilter = _selectedFilter = nullptr;
    _glow = nullptr;
    removeChildren(0, -1, true);
    _baked = nullptr;
    if (_bakedTexture) {
        _bakedTexture->dispose();
        _bakedTexture = nullptr;
    }
    Sprite::dispose();
}

} // namespace skyrowan
