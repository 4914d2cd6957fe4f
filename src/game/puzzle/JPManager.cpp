/*
 * Produces the grid of piece descriptions from which the field is cut, with touching sides that
 * fit each other, and sends the skip event. It also owns the template builder that the field asks
 * for shapes.
 */
#include "game/puzzle/JPManager.h"

#include "game/puzzle/template/JPTemplateBuilder.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

namespace skyrowan {

JPManager::JPManager() {
    _templateBuilder = std::make_unique<JPTemplateBuilder>();
}

// Defined here because the header only declares `JPTemplateBuilder`, and `unique_ptr` needs the
// full type to delete it.
JPManager::~JPManager() = default;

std::vector<std::vector<JPPieceData>> JPManager::generateFieldData(int rows, int columns) {
    std::vector<std::vector<JPPieceData>> field;
    if (rows < 1 || columns < 1) {
        return field;
    }
    int id = 0;
    for (int row = 0; row < rows; ++row) {
        auto& line = field.emplace_back();
        for (int column = 0; column < columns; ++column) {
            // Right and bottom are rolled, while top and left invert what the neighbours made
            // earlier have, so rows and columns must run upwards. 0 marks a flat outer side.
            const int top = row == 0 ? 0 : JPTemplateBuilder::invertEdgeForm(field[row - 1][column].bottomEdge);
            const int right = column == columns - 1 ? 0 : JPTemplateBuilder::getRandomEdgeForm();
            const int bottom = row == rows - 1 ? 0 : JPTemplateBuilder::getRandomEdgeForm();
            const int left = column == 0 ? 0 : JPTemplateBuilder::invertEdgeForm(line[column - 1].rightEdge);
            JPPieceData& piece = line.emplace_back(top, right, bottom, left);
            piece.row = row;
            piece.column = column;
            piece.id = id++;
            log("*****\n", row, column, "\n", piece.toString(), "\n****");
        }
    }
    return field;
}

void JPManager::skipJigsawLevel() {
    context().bus().dispatch(GameEvents::JIGSAW_SKIPED);
}

} // namespace skyrowan
