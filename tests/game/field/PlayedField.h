#pragma once

#include "game/field/FieldStage.h"
#include "game/field/effects/LightAnimation.h"
#include "game/player/AppUserModel.h"

#include <sstream>

namespace skyrowan {

/// A real field with its turn loop, built from a picture and played by touches.
class PlayedField : public FieldStage {
public:
    using Rows = std::vector<std::string>;

    /// Rows from the top, cells parted by blanks, set into the bottom left corner of stopping holes. A digit is a ball
    /// of that colour. Nothing spawns unless the settings have a "c".
    static Value levelOf(const Rows& rows, std::string_view settings = "{}") {
        Grid<std::string> cells(9);
        for (int y = 0; y < std::ssize(rows); ++y) {
            std::istringstream row(rows[rows.size() - 1 - y]);
            std::string text;
            for (int x = 0; row >> text; ++x) {
                cells.set({x, y}, text.front() >= '1' && text.front() <= '6' ? "b" + text : text);
            }
        }
        std::string map;
        for (const GridPoint point : cells.points()) {
            map += point.y > 0 ? ";" : point.x > 0 ? "|" : "";
            map += cells[point].empty() ? "H" : cells[point];
        }
        const Value level =
            Json::parse(R"({"id": 20, "T": 1, "m": 30, "s": [1e8, 2e8, 3e8], "bC": 6, "c": "000000000"})");
        level.set("M", map);
        return SerializableObject::mergeObjects(level, Json::parse(settings));
    }

protected:
    void build(const Value& level) {
        context().flags().currentLevel = make<LevelInfo>(level);
        field = make<FieldMobile>();
        context().level().field = field;
        field->generateField();
        root().addChild(field);
        field->moveTo(0, 0);
    }

    void start(const Rows& rows, std::string_view settings = "{}") {
        build(levelOf(rows, settings));
        awaitTurn();
    }

    void leave() {
        LightAnimation::ofLevel().hide();
        field->destroy();
        std::exchange(field, nullptr)->removeFromParent(true);
        context().level().field = nullptr;
    }

    /// Returns while the two balls are still on their way.
    void swap(GridPoint from, GridPoint to) {
        press(field->getCellBounds(from.x, from.y)->center());
        moveFinger(field->getCellBounds(to.x, to.y)->center());
        release();
    }

    Ref<BallMobile> ball(int x, int y) const { return field->balls[{x, y}]; }

    /// From the bottom; "." where there is no ball.
    std::string colorsOfColumn(int x, int rows) const {
        std::string colors;
        for (int y = 0; y < rows; ++y) {
            colors += ball(x, y) ? std::to_string(ball(x, y)->colorId()) : ".";
        }
        return colors;
    }

    static int moves() { return Main::userModel()->moves(); }
};

} // namespace skyrowan
