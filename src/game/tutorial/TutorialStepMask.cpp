/*
 * Builds the darkened overlay of a step and decides what shows through it.
 * `TutorialStepMask::build` makes or reuses a `Spotlight`, lets a short-lived `StepMaskBuilder`
 * gather the objects for the step, and hands them over in one update. The builder combines two
 * sources: display objects looked up through the adapter, and one shared shape into which circles,
 * rectangles, cells and layout blocks are drawn. Field cells are noted first and drawn after the
 * whole mask list is read, because their corners depend on their neighbours.
 */
#include "game/tutorial/TutorialStepMask.h"

#include "engine/display/Shape.h"
#include "game/field/model/FieldConfig.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/layout/LayoutBlock.h"
#include "game/shell/layout/LayoutHelper.h"
#include "game/tutorial/TutorialAdapter.h"
#include "game/tutorial/TutorialProperties.h"
#include "game/tutorial/TutorialStepData.h"
#include "game/ui/dialogs/DialogManagerConfig.h"
#include "game/ui/widgets/Spotlight.h"

#include <algorithm>

namespace skyrowan {
namespace {

constexpr std::uint32_t HOLE_COLOR = 0x000000;

// True rounds the corner, false fills it as a square. The defaults round all four.
struct Corners {
    bool topLeft = true;
    bool topRight = true;
    bool bottomLeft = true;
    bool bottomRight = true;
};

// Scales about the centre: x 100 and width 50 at scale 1.2 become x 95 and width 60, with the
// centre still at 125.
Rectangle grown(const Rectangle& rect, double scale) {
    return {rect.x - rect.width * (scale - 1) / 2, rect.y - rect.height * (scale - 1) / 2, rect.width * scale,
            rect.height * scale};
}

/// Two crossing rectangles, and at each corner a quarter circle or a square.
void drawRoundedRectangle(Shape& shape, const Rectangle& rect, double radius, Corners curved = {}) {
    // The radius is held to half the shorter side, so the strips below cannot get a negative size:
    // a 40 by 20 rectangle with radius 15 uses 10.
    const double r = std::min({radius, rect.width / 2, rect.height / 2});
    if (!(r > 0)) {
        shape.drawRectangle(rect.x, rect.y, rect.width, rect.height);
        return;
    }
    // One strip leaves out the top and bottom `r`, the other the left and right `r`. What remains
    // is a square of side `r` at each corner, filled by the loop below.
    shape.drawRectangle(rect.x, rect.y + r, rect.width, rect.height - 2 * r);
    shape.drawRectangle(rect.x + r, rect.y, rect.width - 2 * r, rect.height);
    // Each corner: whether it is curved, the top left of its square, and the centre of its circle.
    struct Corner {
        bool isCurved;
        Point square;
        Point centre;
    };
    const Corner corners[] = {
        {curved.topLeft, {rect.x, rect.y}, {rect.x + r, rect.y + r}},
        {curved.topRight, {rect.right() - r, rect.y}, {rect.right() - r, rect.y + r}},
        {curved.bottomLeft, {rect.x, rect.bottom() - r}, {rect.x + r, rect.bottom() - r}},
        {curved.bottomRight, {rect.right() - r, rect.bottom() - r}, {rect.right() - r, rect.bottom() - r}}};
    for (const Corner& corner : corners) {
        if (corner.isCurved) {
            shape.drawCircle(corner.centre.x, corner.centre.y, r);
        } else {
            shape.drawRectangle(corner.square.x, corner.square.y, r, r);
        }
    }
}

/// Collects what one build of a step's overlay cuts out or lifts.
class StepMaskBuilder {
public:
    // Only a reference is kept, so the step must outlive the builder.
    explicit StepMaskBuilder(const TutorialStepData& step) : _step(step) {}

    Spotlight::Objects collect();
    bool lifts() const { return _lifts; }

private:
    void add(DisplayObject* object);
    void addHole(TutorialStepMaskData& hole);
    void drawCells();
    void drawLayoutHole(const std::string& name);
    void addPanelElements(const std::optional<std::string>& panel, const std::optional<std::string>& elements);

    const TutorialStepData& _step;
    TutorialAdapter& _adapter = context().one<TutorialAdapter>();
    Spotlight::Objects _objects;
    // Stays null when the mask list is empty, and then only looked-up targets are shown.
    Ref<Shape> _holes;
    // Raised when the mask list has entries and lowered again by an element entry; while it is up,
    // dialog, panel and map steps do not add their own targets.
    bool _drawsHoles = false;
    bool _lifts = false;
    /// By column, then row; the record of each noted cell.
    std::vector<std::vector<TutorialStepMaskData*>> _cells;
};

// Needs a step whose mask is present, since the optional is dereferenced unchecked; `build` tests
// `hasMask` first.
Spotlight::Objects StepMaskBuilder::collect() {
    if (_step.boosterId != -1) {
        add(_adapter.getBoosterSlot(_step.boosterId, _step.is(TutorialStepData::TYPE_FIELD)));
    }
    const auto& holes = *_step.mask;
    if (!holes.empty()) {
        _holes = make<Shape>();
        _holes->beginFill(HOLE_COLOR, 1);
        _drawsHoles = true;
        for (const Ref<TutorialStepMaskData>& hole : holes) {
            addHole(*hole);
        }
    }
    // Cells are drawn for field steps only; in a step of another type a noted cell has no effect.
    if (_step.is(TutorialStepData::TYPE_FIELD)) {
        if (_holes) {
            drawCells();
        }
        addPanelElements(_step.dialog2, _step.element2);
    } else if (_step.is(TutorialStepData::TYPE_DIALOG) && !_drawsHoles) {
        for (const auto& [dialog, element] :
             {std::pair(_step.dialog, _step.element), {_step.dialog2, _step.element2}}) {
            if (dialog && element) {
                add(_adapter.getDialogViewElement(*dialog, *element));
            }
        }
    } else if ((_step.is(TutorialStepData::TYPE_PANEL) || _step.is(TutorialStepData::TYPE_MAP)) && !_drawsHoles) {
        addPanelElements(_step.dialog, _step.element);
        addPanelElements(_step.dialog2, _step.element2);
    }
    // The shape can end up empty, for instance when its only cell lies off the field; it is then
    // left out.
    if (_holes && _holes->width() > 0 && _holes->height() > 0) {
        _objects.push_back(_holes);
    }
    return _objects;
}

void StepMaskBuilder::add(DisplayObject* object) {
    // Objects not found and objects already collected are ignored, so two paths that lead to one
    // object give one entry.
    if (object && std::ranges::count(_objects, Ref<DisplayObject>(object)) == 0) {
        _objects.emplace_back(object);
        _lifts = _step.addTargetToMask;
    }
}

void StepMaskBuilder::addPanelElements(const std::optional<std::string>& panel,
                                       const std::optional<std::string>& elements) {
    if (!panel || !elements) {
        return;
    }
    for (const std::string& path : TutorialStepData::pathsOf(elements)) {
        add(_adapter.getStatePanelElement(*panel, path));
    }
}

// The first kind that fits wins: a layout name, then a radius, then a width with a height, and
// what is left is a field cell.
void StepMaskBuilder::addHole(TutorialStepMaskData& hole) {
    const double width = DisplayManager::stageWidth();
    const double height = DisplayManager::stageHeight();
    if (hole.layoutName) {
        _lifts = _step.addTargetToMask;
        if (hole.type == TutorialStepMaskData::TYPE_ELEMENT) {
            // An element entry shows a real object, so the step's own dialog or panel targets may
            // be added beside it.
            _drawsHoles = false;
            add(_adapter.getDisplayObjectByName(*hole.layoutName));
        } else {
            drawLayoutHole(*hole.layoutName);
        }
    } else if (hole.radius() > 0) {
        // Positions are fractions of the stage, and the radius is a fraction of its shorter side.
        // On an 800 by 600 stage, 0.5, 0.5 and radius 0.1 give a circle of 60 at (400, 300).
        _holes->drawCircle(hole.x() * width, hole.y() * height, hole.radius() * std::min(width, height) * hole.scale());
    } else if (hole.width() > 0 && hole.height() > 0) {
        // The ratio corrects the size but not the position. With a ratio of 1.25, a width of 0.2
        // on a 1000 wide stage gives 160, and a height of 0.2 on an 800 high one gives 200.
        const double aspect = DisplayManager::aspectRatio();
        const Rectangle rect{hole.x() * width, hole.y() * height, hole.width() * width / aspect,
                             hole.height() * height * aspect};
        const Rectangle scaled = grown(rect, hole.scale());
        _holes->drawRectangle(scaled.x, scaled.y, scaled.width, scaled.height);
    } else {
        const int size = FieldConfig::ofGame()->fieldSize;
        const int x = toInt32(hole.x());
        const int y = toInt32(hole.y());
        // The sign is tested on the raw numbers, because a value such as -0.5 could become 0 once
        // made whole.
        if (hole.x() >= 0 && hole.y() >= 0 && x < size && y < size) {
            // The grid gets its full size with the first cell, and later calls leave it as it is.
            // It points into the step's own records, and a cell listed twice keeps the later one.
            _cells.resize(size, std::vector<TutorialStepMaskData*>(size, nullptr));
            _cells[x][y] = &hole;
        }
    }
}

void StepMaskBuilder::drawCells() {
    const TutorialProperties& properties = TutorialProperties::ofGame();
    const int size = static_cast<int>(_cells.size());
    // Places beyond the edge count as not noted, so border cells round off there. With (2, 3) and
    // (3, 3) noted, the left cell rounds only its left corners and the right cell only its right
    // ones, which joins the two into one bar.
    const auto isNoted = [&](int x, int y) { return x >= 0 && y >= 0 && x < size && y < size && _cells[x][y]; };
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y) {
            TutorialStepMaskData* hole = _cells[x][y];
            const std::optional<Rectangle> bounds = hole ? _adapter.getFieldCellBounds(x, y) : std::nullopt;
            if (!bounds) {
                continue;
            }
            // A scale of exactly 1 is taken as not chosen. The default is written into the step's
            // record, so it outlasts this build.
            if (hole->scale() == 1) {
                hole->scale = properties.defaultFieldMaskScale;
            }
            const Rectangle cell = grown(*bounds, hole->scale());
            // Rows count from the bottom, so the row above is y + 1.
            const Corners curved{.topLeft = !isNoted(x - 1, y) && !isNoted(x, y + 1),
                                 .topRight = !isNoted(x + 1, y) && !isNoted(x, y + 1),
                                 .bottomLeft = !isNoted(x - 1, y) && !isNoted(x, y - 1),
                                 .bottomRight = !isNoted(x + 1, y) && !isNoted(x, y - 1)};
            // The property is a fraction of the shorter side of the grown cell: 0.2 on a 50 by 60
            // cell gives 10.
            const double radius = properties.maskCornerRadius * std::min(cell.width, cell.height);
            drawRoundedRectangle(*_holes, cell, properties.maskCornerRadius > 0 ? radius : 0, curved);
        }
    }
}

void StepMaskBuilder::drawLayoutHole(const std::string& name) {
    // The part before the first dot names the block to build, and the full name then finds the
    // child in it: "a.b.c" builds "a". A name without a dot is used whole.
    const std::string first = name.substr(0, name.find('.'));
    const Ref<LayoutVars> description = first.empty() ? nullptr : LayoutHelper::getBlockDescription(first);
    const Ref<LayoutBlock> root = description ? LayoutHelper::createScreenRelativeBlock(description) : nullptr;
    LayoutBlock* block = root ? LayoutHelper::getChildBlock(root, name) : nullptr;
    if (!block) {
        return;
    }
    // The bounds are relative to the root, so the root's own position is added to place the hole
    // on the screen.
    Rectangle rect = block->getBounds(root);
    rect.x += root->x();
    rect.y += root->y();
    const auto& field = *FieldConfig::ofGame();
    // The radius follows the size of a field cell, not that of the block, so large and small
    // blocks get alike corners.
    const double radius = TutorialProperties::ofGame().maskCornerRadius * std::min(field.cellSizeX, field.cellSizeY);
    drawRoundedRectangle(*_holes, rect, radius);
    root->dispose();
}

} // namespace

// Colour, opacity and size are settled only when the overlay is created; one passed in keeps its
// look, whatever the step's `maskParams` say.
Ref<Spotlight> TutorialStepMask::build(TutorialStepData* step, Spotlight* current) {
    Ref<Spotlight> overlay = current;
    if (!overlay) {
        const TutorialProperties& look = TutorialProperties::ofGame();
        const bool ownLook = step && step->maskParams;
        overlay = make<Spotlight>(DisplayManager::stageWidth(), DisplayManager::stageHeight(),
                                  ownLook ? step->maskParams->color : look.maskColor,
                                  ownLook ? step->maskParams->alpha : look.maskAlpha);
        overlay->setTouchable(true);
    }
    if (!step || !step->hasMask()) {
        overlay->update({});
        return overlay;
    }
    StepMaskBuilder builder(*step);
    // Collecting has to come before `lifts()` is read, since it sets that flag; as arguments of
    // one call, their order would not be fixed.
    const Spotlight::Objects objects = builder.collect();
    overlay->update(objects, nullptr, builder.lifts());
    return overlay;
}

} // namespace skyrowan
