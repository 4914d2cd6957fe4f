/*
 * Picks the texture and the rotation for each cell of a conveyor from the cell's neighbours in the
 * line. `getView` decides whether a cell is an end or a middle part, `direction` turns two grid
 * points into an angle, and `build` makes the view. The configuration is read once, in
 * `construct`.
 */
#include "game/field/features/TransporterFactory.h"

#include "foundation/config/Config.h"
#include "game/ui/views/DialogView.h"

#include <cmath>
#include <numbers>

namespace skyrowan {

namespace {

bool isClockwise(double outgoing, double incoming) {
    using F = TransporterFactory;
    // Exact comparison works because both angles come from `direction`, which returns the same
    // four constants.
    const auto is = [&](double out, double in) { return outgoing == out && incoming == in; };
    return is(F::LEFT, F::DOWN) || is(F::UP, F::LEFT) || is(F::RIGHT, F::UP) || is(F::DOWN, F::RIGHT);
}

} // namespace

double TransporterFactory::direction(GridPoint from, GridPoint to) {
    // A shared column decides first: (2,3) to (2,5) is UP, and (2,3) to (3,3) is RIGHT.
    if (from.x == to.x) {
        return from.y > to.y ? DOWN : UP;
    }
    return from.x > to.x ? LEFT : RIGHT;
}

bool TransporterFactory::isLooped(const std::vector<GridPoint>& parts) {
    if (parts.size() < 2) {
        return false;
    }
    const GridPoint first = parts.front();
    const GridPoint last = parts.back();
    return std::abs(first.x - last.x) <= 1 && std::abs(first.y - last.y) <= 1;
}

void TransporterFactory::construct() {
    Object::construct();
    const Value entry = Config::getAnimationConfig(CONFIG_NAME);
    if (!entry.isMap()) {
        // The texture names stay empty, and `build` then gives no view for any cell.
        return;
    }
    _config.enterRotate = entry["enterRotate"].toBool();
    _config.exitRotate = entry["exitRotate"].toBool();
    _config.sortFromFirst = entry["sortFromFirst"].toBool();
    _config.enterTexture = entry["enterTexture"].toString();
    _config.exitTexture = entry["exitTexture"].toString();
    _config.lineTexture = entry["lineTexture"].toString();
    _config.turn1Texture = entry["turn1Texture"].toString();
    _config.turn2Texture = entry["turn2Texture"].toString();
}

Ref<DialogView> TransporterFactory::getView(const std::vector<GridPoint>& parts, std::size_t index) const {
    if (parts.size() < 2 || index >= parts.size()) {
        return nullptr;
    }
    const std::size_t last = parts.size() - 1;
    const bool looped = isLooped(parts);
    if (index == 0) {
        // A closed line has no ends, so its neighbours wrap round: with four parts, cell 0 lies
        // between parts 3 and 1.
        return looped ? partView(parts[last], parts[0], parts[1]) : enterView(parts[0], parts[1]);
    }
    if (index == last) {
        return looped ? partView(parts[last - 1], parts[last], parts[0]) : exitView(parts[last - 1], parts[last]);
    }
    return partView(parts[index - 1], parts[index], parts[index + 1]);
}

Ref<DialogView> TransporterFactory::partView(GridPoint previous, GridPoint current, GridPoint next) const {
    // When the cells on both sides share a row or a column, the line runs straight through.
    if (previous.x == next.x || previous.y == next.y) {
        return build(_config.lineTexture, direction(current, next));
    }
    const double outgoing = direction(current, next);
    const double incoming = direction(previous, current);
    if (isClockwise(outgoing, incoming)) {
        // Coming UP and leaving RIGHT is clockwise and gives RIGHT plus a quarter turn, about
        // 3.14; coming UP and leaving LEFT takes the other texture at LEFT, about 4.71.
        return build(_config.turn2Texture, outgoing + std::numbers::pi / 2);
    }
    return build(_config.turn1Texture, outgoing);
}

Ref<DialogView> TransporterFactory::enterView(GridPoint current, GridPoint next) const {
    return build(_config.enterTexture, _config.enterRotate ? std::optional(direction(current, next)) : std::nullopt);
}

Ref<DialogView> TransporterFactory::exitView(GridPoint previous, GridPoint current) const {
    // The exit is turned back towards the previous cell: a line that runs right into its end gives
    // LEFT.
    return build(_config.exitTexture, _config.exitRotate ? std::optional(direction(current, previous)) : std::nullopt);
}

Ref<DialogView> TransporterFactory::build(const std::string& name, std::optional<double> rotation) {
    const Value config = name.empty() ? Value() : DialogView::configOf(name);
    if (!config.isMap()) {
        return nullptr;
    }
    const auto view = make<DialogView>(config);
    // Without a rotation the pivot is left as it is, so such a view is not placed by its centre.
    if (rotation) {
        view->alignPivot();
        view->setRotation(*rotation);
    }
    return view;
}

} // namespace skyrowan
