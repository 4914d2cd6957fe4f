/*
 * Turns a point of the stage into a target that has a name, and such a target back into a point.
 * In one direction, at takes the object that the stage's hit test returns and tries booster,
 * helper, jigsaw piece, field cell and finally a dotted path of names. In the other, pointOf looks
 * the target up in the scene as it stands at the call. Nothing is remembered between calls, so a
 * target that was found once can yield no point later. The static functions convert between the
 * stage and the cells of a running jigsaw, by way of the container of its pieces.
 */
#include "playtest/replay/TouchTargets.h"

#include "engine/display/Stage.h"
#include "game/field/match/FieldMobile.h"
#include "game/jigsaw/screen/JigsawStateView.h"
#include "game/level/hud/BoosterSlot.h"
#include "game/level/hud/BoostersPanel.h"
#include "game/level/hud/GameHelpersPanel.h"
#include "game/puzzle/JPField.h"
#include "game/puzzle/JPPiece.h"
#include "game/puzzle/JPPieceView.h"
#include "game/puzzle/JPPiecesGroup.h"
#include "game/puzzle/JPTargetBoard.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/session/Context.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/states/StateView.h"
#include "game/ui/panels/StatePanels.h"
#include "playtest/bots/JigsawHands.h"
#include "playtest/driver/Search.h"

#include <charconv>
#include <cmath>

namespace skyrowan {
namespace {

// The object counts as lying within itself. A null object lies within nothing.
bool liesWithin(const DisplayObject* object, const DisplayObject* ancestor) {
    for (; object; object = object->parent()) {
        if (object == ancestor) {
            return true;
        }
    }
    return false;
}

template <class T>
const T* within(const DisplayObject* object) {
    // The climb starts at the object itself, so the innermost holder of type T wins, and that may
    // be the object.
    for (; object; object = object->parent()) {
        if (const T* found = as<T>(object)) {
            return found;
        }
    }
    return nullptr;
}

const BoostersPanel* boostersPanel() {
    // The root is asked for only after hasInstance. A missing view or missing panels end in null
    // too, which both callers take as having no slots to look through.
    StateView* screen = MobileRoot::hasInstance() ? MobileRoot::instance().getCurrentStateView() : nullptr;
    return screen && screen->panels()
               ? as<BoostersPanel>(screen->panels()->getPanelController(BoostersPanel::PANEL_NAME))
               : nullptr;
}

/// The number that ends a name such as "helperSlot_3", after the prefix.
std::optional<int> numberAfter(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) {
        return std::nullopt;
    }
    int number = 0;
    const std::string_view digits = name.substr(prefix.size());
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // from_chars stops quietly at the first character that is no digit, so its end must be the end
    // of the text. With the prefix "helperSlot_", "helperSlot_3" gives 3, while "helperSlot_3x"
    // and "helperSlot_" give nothing.
    return !digits.empty() && error == std::errc() && end == digits.data() + digits.size() ? std::optional(number)
                                                                                           : std::nullopt;
}

/// The helper's slot on the level's panel that the object lies in: "helpers.helperSlot_3".
std::optional<int> helperAround(const DisplayObject* object) {
    const std::string_view path = GameHelpersPanel::SLOT_PATH;
    // The path is cut at its first dot: the part before it must equal the parent's whole name, and
    // the part after it is the prefix that the slot's number follows.
    const std::string_view holder = path.substr(0, path.find('.'));
    const std::string_view slot = path.substr(path.find('.') + 1);
    // The climb ends at an object without a parent, since the holder's name is compared one level
    // above the slot. A name under the holder that yields no number does not stop it.
    for (; object && object->parent(); object = object->parent()) {
        if (object->parent()->name() == holder) {
            if (const auto id = numberAfter(object->name(), slot)) {
                return id;
            }
        }
    }
    return std::nullopt;
}

std::optional<GridPoint> cellAt(const FieldMobile& field, Point point) {
    for (const GridPoint place : field.cells.points()) {
        const auto bounds = field.getCellBounds(place.x, place.y);
        // An empty place is skipped even if the point lies in its bounds, so a press on a hole in
        // the field names no cell. Where bounds overlap, the first place in the order of points()
        // wins.
        if (field.cells[place] && bounds && bounds->contains(point)) {
            return place;
        }
    }
    return std::nullopt;
}

/// Whether the field and everything that holds it take touches.
bool isOpenToTouch(const DisplayObject& object) {
    for (const DisplayObject* holder = &object; holder; holder = holder->parent()) {
        if (!holder->visible() || !holder->touchable()) {
            return false;
        }
    }
    return true;
}

/// A touch on the field lands on one of its chips, or on nothing but the stage where the chip there takes no touch
/// for the moment, as while the field shuffles and its chips rise: the finger is on that cell all the same.
bool reachesField(const DisplayObject* hit, const FieldMobile& field, const Stage& stage) {
    // Something else that lies over the field is hit itself, being neither in the field nor the
    // stage, so a press on it does not pass for a cell below.
    return liesWithin(hit, &field) || (hit == &stage && liesWithin(&field, &stage) && isOpenToTouch(field));
}

// A dot joins the names of a path, so a name that holds one could not stand as a single step of
// it.
bool isNameOfAPath(std::string_view name) {
    return !name.empty() && name.find_first_of(" \t\n.") == std::string_view::npos;
}

} // namespace

JPField* TouchTargets::jigsaw() {
    JigsawStateView* screen = JigsawHands::screen();
    return screen ? screen->field() : nullptr;
}

JPPiece* TouchTargets::piece(int id) {
    const JPField* field = jigsaw();
    // Without a jigsaw the loop runs over an empty list. The result is a plain pointer, which does
    // not keep the piece alive.
    for (const auto& group : field ? field->groups() : std::vector<Ref<JPPiecesGroup>>{}) {
        for (const auto& piece : group->piecesList()) {
            if (piece->id() == id) {
                return piece;
            }
        }
    }
    return nullptr;
}

Point TouchTargets::onBoard(const JPField& field, Point point) {
    // In the space of the pieces, from the picture's corner.
    const Rectangle picture = field.board()->pictureArea();
    // For a picture 800 wide at x 100 with 8 columns, a local x of 300 gives (300 - 100) * 8 / 800
    // = 2 cells. Nothing is clamped: a point left of the picture gives a negative number.
    const Point local = field.board()->piecesContainer()->globalToLocal(point);
    return {(local.x - picture.x) * field.columns() / picture.width,
            (local.y - picture.y) * field.rows() / picture.height};
}

Point TouchTargets::onStage(const JPField& field, Point cells) {
    // The inverse of onBoard: with the same picture, 2 cells give 100 + 2 * 800 / 8 = 300, which
    // then goes from the container's space to the stage.
    const Rectangle picture = field.board()->pictureArea();
    return field.board()->piecesContainer()->localToGlobal(
        {picture.x + cells.x * picture.width / field.columns(), picture.y + cells.y * picture.height / field.rows()});
}

Point TouchTargets::placeOf(const JPPiece& piece) {
    // The view's x and y are in its parent's space, so they pass through the parent to the stage
    // and from there to cells. The caller must have a running jigsaw and a piece whose view has a
    // parent.
    const JPPieceView& view = *piece.view();
    return onBoard(*jigsaw(), view.parent()->localToGlobal({view.x(), view.y()}));
}

std::optional<TouchTarget> TouchTargets::at(Point point) const {
    DisplayObject* hit = _game.stage().hitTest(point);
    if (!hit) {
        return std::nullopt;
    }
    // The special kinds are tried before the path, because pathOf could name an object inside a
    // slot or a piece as well and would then hide its id.
    if (const BoostersPanel* panel = boostersPanel()) {
        for (const auto& slot : panel->slots()) {
            // A slot without a booster is passed over, so a press on it falls through to the tests
            // below and may end as a button.
            if (slot->booster() && slot->view() && liesWithin(hit, slot->view())) {
                return TouchTarget{.kind = TouchTarget::Kind::Booster, .id = slot->booster()->id()};
            }
        }
    }
    if (const auto helper = helperAround(hit)) {
        return TouchTarget{.kind = TouchTarget::Kind::Helper, .id = *helper};
    }
    if (const JPPieceView* view = within<JPPieceView>(hit); view && jigsaw()) {
        for (const auto& group : jigsaw()->groups()) {
            for (const auto& piece : group->piecesList()) {
                // The hit leads only to a view, so the piece is found by comparing views, and its
                // id is what the target keeps.
                if (piece->view() == view) {
                    return TouchTarget{.kind = TouchTarget::Kind::Piece, .id = piece->id()};
                }
            }
        }
    }
    if (const FieldMobile* field = context().level().field.get(); field && reachesField(hit, *field, _game.stage())) {
        // The hit tells that the field is meant, and the point tells which cell. A point on no
        // filled cell goes on to the path.
        if (const auto cell = cellAt(*field, point)) {
            return TouchTarget{.kind = TouchTarget::Kind::Cell, .cell = *cell};
        }
    }
    if (auto path = pathOf(*hit)) {
        return TouchTarget{.kind = TouchTarget::Kind::Button, .path = std::move(*path)};
    }
    return std::nullopt;
}

std::optional<std::string> TouchTargets::pathOf(DisplayObject& hit) const {
    // The names on the way from the stage down to the object, each kept only when the path so far does not yet lead
    // to it: the shortest path that a search finds the object by, or an object around it.
    std::vector<DisplayObject*> around;
    // The stage itself is left out, so a press that hits nothing but the stage has no path.
    for (DisplayObject* object = &hit; object && object != &_game.stage(); object = object->parent()) {
        around.push_back(object);
    }
    const Search stage = _game.search();
    for (std::size_t nearest = 0; nearest < around.size(); ++nearest) {
        // The object that a path leads to needs a usable name of its own; a class name serves only
        // for the holders around it.
        if (!isNameOfAPath(around[nearest]->name())) {
            continue;
        }
        std::string path = around[nearest]->name();
        for (std::size_t outer = nearest;;) {
            const Ref<DisplayObject> found = stage.named(path);
            // Finding some object by the path is not enough: it must be this very one. If "play"
            // leads to another object, a holder is put in front, as in "dialog.play", and the
            // search is made again.
            if (found == around[nearest]) {
                return path;
            }
            do {
                // Moves out by at least one holder and past those with neither a usable name nor a
                // usable class name, so the path may leave out levels of the tree.
                ++outer;
            } while (outer < around.size() && !isNameOfAPath(around[outer]->name()) &&
                     !isNameOfAPath(around[outer]->className().name()));
            if (outer >= around.size()) {
                // No path leads to this object, so the next named one around it is tried.
                break;
            }
            const std::string_view name =
                isNameOfAPath(around[outer]->name()) ? around[outer]->name() : around[outer]->className().name();
            path = fmt::format("{}.{}", name, path);
        }
    }
    return std::nullopt;
}

std::optional<Point> TouchTargets::pointOf(const TouchTarget& target) const {
    switch (target.kind) {
    case TouchTarget::Kind::Cell: {
        const FieldMobile* field = context().level().field.get();
        // The bounds are asked for only where the cell is filled, so a cell emptied since the
        // target was named has no point.
        const auto bounds =
            field && field->cells[target.cell] ? field->getCellBounds(target.cell.x, target.cell.y) : std::nullopt;
        return bounds ? std::optional(bounds->center()) : std::nullopt;
    }
    case TouchTarget::Kind::Booster: {
        const BoostersPanel* panel = boostersPanel();
        for (const auto& slot : panel ? panel->slots() : std::vector<Ref<BoosterSlot>>{}) {
            if (slot->booster() && slot->booster()->id() == target.id && slot->view()) {
                return Search::touchPoint(*slot->view());
            }
        }
        return std::nullopt;
    }
    case TouchTarget::Kind::Helper: {
        const std::string slot = fmt::format("{}{}", GameHelpersPanel::SLOT_PATH, target.id);
        // The slot's touchable container is preferred, and the slot itself serves where there is
        // none.
        const Ref<DisplayObject> touchable = _game.find(slot + ".touchableContainer");
        const Ref<DisplayObject> found = touchable ? touchable : _game.find(slot);
        return found ? Search::touchPoint(*found) : std::nullopt;
    }
    case TouchTarget::Kind::Piece: {
        const JPPiece* found = piece(target.id);
        return found && found->view() ? JigsawHands::holdOf(_game, *found->view()) : std::nullopt;
    }
    case TouchTarget::Kind::Button: {
        const Ref<DisplayObject> found = _game.find(target.path);
        return found ? Search::touchPoint(*found) : std::nullopt;
    }
    }
    return std::nullopt;
}

} // namespace skyrowan
