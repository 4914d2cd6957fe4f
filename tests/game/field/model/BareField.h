/*
 * Sets up a field by hand: the constructor makes the field, gives its board a record for each cell
 * point and a view over that record, and a test then adds just the balls it needs.
 */
#pragma once

#include "game/field/FieldStage.h"
#include "game/field/match/FieldMatchChecker.h"
#include "game/player/AppUserModel.h"

namespace skyrowan {

/// A field of empty cells on which no turn loop listens.
class BareField : public FieldStage {
protected:
    BareField() {
        context().flags().currentLevel = make<LevelInfo>();
        Main::userModel()->setMoves(10);
        field = make<FieldMobile>();
        context().bus().removeEventListeners();
        context().level().field = field;
        root().addChild(field);
        field->initTopLists(9);
        FieldMatchChecker::setMatrix(std::make_shared<Grid<int>>(9));
        CellMobile::initialize();
        // The board's record goes in first, because the cell view is made from the share of it
        // that cellShare() hands out.
        for (const GridPoint point : field->cells.points()) {
            field->board->setCell(point, std::make_shared<Cell>(Cell{.position = point}));
            field->cells.set(point, placed(make<CellMobile>(field->board->cellShare(point)), point));
        }
    }

    template <class View>
    Ref<View> placed(Ref<View> view, GridPoint point) {
        const Point corner = FieldConfig::ofGame()->cornerOf(point);
        view->moveTo(corner.x, corner.y);
        field->layerBalls->addChild(view);
        return view;
    }

    // A ball counts for the rules through field->balls; placed() only gives it a screen position
    // and a parent layer.
    Ref<BallMobile> addBall(GridPoint point, int color = 1) {
        const auto ball = placed(make<BallMobile>(color), point);
        ball->setPosition(point);
        field->balls.set(point, ball);
        return ball;
    }
};

} // namespace skyrowan
