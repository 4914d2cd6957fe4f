/*
 * Builds a 9 by 9 field from a short list of placed chips, fills the rest so that nothing matches,
 * and records each ball that is blown. The constructor loads the packaged configs and the assets
 * and starts to listen; startWith then starts a field and empties the record. Tests set chips off
 * with play or swapAndArrive and read the result from hits or from the balls still in the grid.
 */
#pragma once

#include "engine/host/Files.h"
#include "foundation/config/MainConfig.h"
#include "game/field/PlayedField.h"
#include "game/field/model/ChipTypes.h"
#include "game/shell/assets/AssetsDescriptor.h"
#include "support/FileContents.h"

#include <algorithm>
#include <map>

namespace skyrowan {

/// A full field without matches or refill, with the game's own views and animations, whose timing is part of the rules.
class SpecialsField : public PlayedField {
protected:
    struct Placed {
        GridPoint cell;
        std::string symbol;
    };

    /// A plain ball that was blown.
    struct Hit {
        GridPoint cell;
        int color = 0;
        std::string blower;
        // Is -1 when no ball stood on the cell at the time of the event.
        double animationDelay = 0;
    };

    SpecialsField() {
        MainConfig::configs().set("atlases", "graphics/atlases/android/");
        MainConfig::configs().set("skeletons", "graphics/skeletons/");
        MainConfig::configs().set("particles", "graphics/particles/");
        usePackaged(Config::ANIMATION_CONFIG, "animationConfig");
        usePackaged(Config::POPUPS_CONFIG, "guiConfig");
        usePackaged(Config::MOBILE_CONFIG, "mobileConfig");
        const auto assets = DisplayManager::getStateAssetsDescriptor("game");
        assets->setAtlases({"field", "effects"});
        assets->setParticles({"ballWrappedAnimation", "stripeGlint"});
        DisplayManager::loadStateAssets(assets, nullptr);
        step(2);
        // Added once for all fields: the callback reads field when the event comes, so it follows
        // every later startWith.
        _scope.listen(
            context().bus(), GameEvents::BALL_BLOWING, callback([this](const Chip& blown) {
                const BallMobile* view = field->balls[blown.position];
                hits.push_back({blown.position, blown.colorId, blown.blower, view ? view->blowAnimDelay() : -1});
            }));
    }

    // Replaces one family of configs by a packaged file; "guiConfig", for example, is read from
    // configs/android/gameConfigs/guiConfig.json.
    void usePackaged(std::string_view family, std::string_view name) {
        configureAnew(family,
                      contentsOf(host().files().resolve(fmt::format("configs/android/gameConfigs/{}.json", name))));
    }

    /// The other cells hold colours 1 to 4. A pair of 5s in the top left corner keeps a move on the field.
    void startWith(const std::vector<Placed>& chips) {
        Rows rows;
        // Rows are listed from the top, so y runs down from 8.
        for (int y = 8; y >= 0; --y) {
            std::string& row = rows.emplace_back();
            for (int x = 0; x < 9; ++x) {
                const auto placed = std::ranges::find(chips, GridPoint{x, y}, &Placed::cell);
                // The 5s stand at 0, 1 and 3 of the top row, so moving the last one a cell to the
                // left makes a run. A chip placed on one of these cells takes precedence.
                const bool isSpareMove = y == 8 && (x == 0 || x == 1 || x == 3);
                // Neighbours in a row differ by 1 and those in a column by 2, modulo 4, so no two
                // are equal: (0, 0) gets 1, (1, 0) gets 2 and (0, 1) gets 3.
                row +=
                    (placed != chips.end() ? placed->symbol : std::to_string(isSpareMove ? 5 : (x + 2 * y) % 4 + 1)) +
                    " ";
            }
        }
        start(rows);
        step(2);
        // Drops what an earlier field or the start has recorded.
        hits.clear();
    }

    void play(GridPoint from, GridPoint to) {
        swap(from, to);
        awaitTurn();
    }

    /// Lets the swap end, and so the pairing begin.
    void swapAndArrive(GridPoint from, GridPoint to) {
        // Taken before the swap, after which the cell holds the other ball.
        const auto moved = field->balls[from];
        swap(from, to);
        waitUntil([&] { return !moved->isSwapped(); });
    }

    // In the order of the blows; a cell blown twice is listed twice.
    std::vector<GridPoint> cellsHitBy(std::string_view type) const {
        std::vector<GridPoint> cells;
        for (const Hit& hit : hits) {
            if (hit.blower == type) {
                cells.push_back(hit.cell);
            }
        }
        return cells;
    }

    /// How many of each colour.
    std::map<int, int> hitByBombs() const {
        std::map<int, int> counts;
        for (const Hit& hit : hits) {
            if (hit.blower == ChipTypes::BOMB) {
                ++counts[hit.color];
            }
        }
        return counts;
    }

    int countBalls(const std::function<bool(const BallMobile*)>& matches) const {
        const auto points = field->balls.points();
        // Empty cells are skipped, so the predicate never gets a null ball.
        return static_cast<int>(std::ranges::count_if(
            points, [&](GridPoint point) { return field->balls[point] && matches(field->balls[point]); }));
    }

    int specialsLeft() const {
        return countBalls([](const BallMobile* ball) { return ball->record().special; });
    }

    std::vector<Hit> hits;

private:
    Scope _scope;
};

} // namespace skyrowan
