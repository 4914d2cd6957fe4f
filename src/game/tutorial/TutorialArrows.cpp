/*
 * Builds and animates the hands that point at a step's targets, at most two per step. Each
 * record's coordinates become a start and an end on the screen, its quarter decides how the image
 * is turned, and the image then swings between the two points until its tween is removed. Images
 * are kept from step to step and disposed of by remove.
 */
#include "game/tutorial/TutorialArrows.h"

#include "engine/display/Image.h"
#include "engine/time/Clock.h"
#include "game/field/model/FieldConfig.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/tutorial/TutorialAdapter.h"
#include "game/tutorial/TutorialProperties.h"
#include "game/tutorial/TutorialStepParts.h"

#include <cmath>
#include <numbers>

namespace skyrowan {
namespace {

/// The quarters are told apart from this share of the screen's width, and from half its height.
constexpr double QUARTER_SPLIT_X = 0.65;

double stageWidth() {
    return DisplayManager::stageWidth();
}

double stageHeight() {
    return DisplayManager::stageHeight();
}

} // namespace

const std::vector<Ref<Image>>& TutorialArrows::getArrows(const TutorialStepArrowData* arrow,
                                                         const TutorialStepArrowData* arrow2) {
    if (!_arrows) {
        _arrows.emplace();
    } else {
        // Hides the kept images and stops their motion before reuse. After a step with two arrows,
        // a step with one returns both images, the second still hidden.
        setVisible(false);
    }
    std::size_t index = 0;
    for (const TutorialStepArrowData* record : {arrow, arrow2}) {
        if (!record) {
            continue;
        }
        if (index >= _arrows->size()) {
            const Ref<Image> image = makeImage();
            if (!image) {
                continue;
            }
            _arrows->push_back(image);
        }
        apply(*(*_arrows)[index++], *record);
    }
    return *_arrows;
}

Ref<Image> TutorialArrows::makeImage() const {
    const Ref<Texture> texture = DisplayManager::getTexture(TEXTURE);
    if (!texture) {
        return nullptr;
    }
    const auto image = make<Image>(texture);
    image->setTouchable(false);
    // The arrow's height is a share of the shorter side of the stage, so turning the device keeps
    // its size. If arrowSize were 0.2, a 400 by 800 stage would give 80.
    const double height = std::min(stageWidth(), stageHeight()) * TutorialProperties::ofGame().arrowSize;
    image->setScale(height / image->height());
    return image;
}

// Right adds 1 and bottom adds 2. On a 1000 by 800 stage, (700, 500) passes 650 and 400 and gives
// 3.
int TutorialArrows::quarterOf(Point point) {
    return (point.x > QUARTER_SPLIT_X * stageWidth() ? 1 : 0) + (point.y > std::floor(stageHeight() / 2) ? 2 : 0);
}

std::optional<Point> TutorialArrows::pointOf(double x, double y, bool isCell) {
    if (!isCell) {
        return Point{x, y};
    }
    const std::optional<Rectangle> cell = context().one<TutorialAdapter>().getFieldCellBounds(toInt32(x), toInt32(y));
    if (!cell) {
        return std::nullopt;
    }
    // The centre of the cell in whole steps: x 10 and width 45.6 give 10 + 22 = 32.
    return Point{cell->x + std::floor(std::floor(cell->width) / 2), cell->y + std::floor(std::floor(cell->height) / 2)};
}

void TutorialArrows::apply(Image& image, const TutorialStepArrowData& arrow) const {
    const int fieldSize = FieldConfig::ofGame() ? FieldConfig::ofGame()->fieldSize : 0;
    // Both coordinates must be below the field's size to name a cell. With a size of 9, (3, 4) is
    // a cell and (3, 200) a screen point. The second point is read the same way as the first.
    const bool isCell = arrow.x && arrow.y && *arrow.x < fieldSize && *arrow.y < fieldSize;
    const std::optional<Point> from = arrow.x && arrow.y ? pointOf(*arrow.x, *arrow.y, isCell) : std::nullopt;
    // A hand with nowhere to point would stand in a corner of the screen.
    image.setAlpha(from ? 1 : 0);
    if (!from) {
        return;
    }
    const int quarter = arrow.quarter >= 0 ? arrow.quarter : quarterOf(*from);
    std::optional<Point> to;
    if (arrow.x2 && arrow.y2) {
        to = pointOf(*arrow.x2, *arrow.y2, isCell);
    } else {
        // Without a second point the hand moves diagonally by half its longer side: right and down
        // from quarter 0, left and up from quarter 3.
        const double shift = std::max(image.width(), image.height()) / 2;
        to = Point{from->x + (quarter % 2 == 0 ? shift : -shift), from->y + (quarter < 2 ? shift : -shift)};
    }
    // A reused image still has its former turn; without this reset, a second use in quarter 1
    // would undo the mirroring.
    image.setScaleX(std::abs(image.scaleX()));
    image.setRotation(0);
    if (quarter % 2 == 1) {
        image.setScaleX(-image.scaleX());
    }
    if (quarter == 2) {
        image.setRotation(-std::numbers::pi / 2);
    } else if (quarter == 3) {
        image.setRotation(std::numbers::pi / 2);
    }
    if (to) {
        move(image, *from, *to, true);
    }
}

// Runs one leg, then calls itself with the ends swapped, without end. Removing the old tween first
// keeps two from driving one image.
void TutorialArrows::move(Image& image, Point from, Point to, bool forward) {
    Clock::main().removeTweens(&image);
    image.moveTo(from.x, from.y);
    const TutorialProperties& properties = TutorialProperties::ofGame();
    const double distance = std::hypot(to.x - from.x, to.y - from.y) / DisplayManager::textScale();
    const double seconds = (forward ? properties.arrowMoveForwardDuration : properties.arrowMoveBackwardDuration) /
                           properties.speedDivisorFor(distance);
    const std::string& transition =
        forward ? properties.arrowMoveForwardTransition : properties.arrowMoveBackwardTransition;
    Clock::main()
        .tween(&image, seconds, transition)
        .moveTo(to.x, to.y)
        .setChainsLook()
        .setOnComplete(callback(&image, [&image, from, to, forward] { move(image, to, from, !forward); }));
}

bool TutorialArrows::visible() const {
    return _arrows && std::ranges::any_of(*_arrows, [](const Ref<Image>& image) { return image->visible(); });
}

// Hiding stops the motion, but showing does not restart it; only getArrows does.
void TutorialArrows::setVisible(bool visible) {
    for (const Ref<Image>& image : _arrows.value_or(std::vector<Ref<Image>>())) {
        if (!visible) {
            Clock::main().removeTweens(image);
        }
        image->setVisible(visible);
    }
}

void TutorialArrows::remove() {
    // Emptying the field makes the next getArrows start with new images.
    for (const Ref<Image>& image : std::exchange(_arrows, std::nullopt).value_or(std::vector<Ref<Image>>())) {
        Clock::main().removeTweens(image);
        image->removeFromParent(true);
    }
}

} // namespace skyrowan
