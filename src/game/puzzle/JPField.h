#pragma once

#include "engine/core/Event.h"
#include "engine/core/Scope.h"
#include "engine/display/Sprite.h"
#include "game/puzzle/JPPieceData.h"

#include <vector>

namespace skyrowan {

class DisplayObject;
class JPLevelSettings;
class JPPiece;
class JPPiecesGroup;
class JPTargetBoard;

/// The play area of a jigsaw level: the board, the pieces in their groups, the release rules and the boosters.
class JPField : public Sprite {
public:
    /// Builds the board and the pieces, lays them on their cells and starts listening to the boosters and the skip.
    void init(JPLevelSettings* settings);

    /// Deals the loose pieces into the zones; the seconds until the last has arrived.
    double shuffle(const std::vector<DisplayObject*>& zones, bool isInstant = false);
    /// Sends every group dropped off screen back to its place.
    void checkOutOfBounds();
    /// Any piece, bound or loose, each as likely.
    JPPiece* getRandomPiece() const;
    JPPiece* getPiece(int row, int column) const;

    void showBoardTargetPreview();
    void hideBoardTargetPreview();
    void enableEdgePiecesMode();
    void disableEdgePiecesMode();
    bool isEdgePiecesMode() const { return _isEdgePiecesMode; }
    bool isPreviewMode() const { return _isPreviewMode; }
    /// The puzzle is whole or skipped: no more touches count.
    bool isFinished() const { return _isFinished; }

    int rows() const { return _rows; }
    int columns() const { return _columns; }
    const std::vector<Ref<JPPiecesGroup>>& groups() const { return _groups; }
    JPTargetBoard* board() const { return _board.get(); }

    /// The board's size, whatever reaches beyond it, so that a layout block fits the board alone.
    double width() const override;
    void setWidth(double width) override;
    double height() const override;
    void setHeight(double height) override;
    /// The top-left corner of the content, whatever the pivot.
    double x() const override;
    void setX(double x) override;
    double y() const override;
    void setY(double y) override;

    void dispose() override;

    void onPieceTouchBegan(JPPiece* piece);
    void onPieceMoved(JPPiece* piece, Point movement);
    void onPieceTouchEnded(JPPiece* piece);

private:
    JPPiecesGroup* groupOf(const JPPiece* piece) const;
    void removeGroup(const JPPiecesGroup* group);
    void updateLayers();
    void checkEdgePiecesMode();
    bool hasLooseEdgeGroup() const;
    void finishGame();
    void onSkip();
    void onCompleted();
    void sendCompletion();
    void endPlay();

    int _rows = 2;
    int _columns = 2;
    std::vector<std::vector<JPPieceData>> _fieldData;
    std::vector<Ref<JPPiecesGroup>> _groups;
    Ref<JPTargetBoard> _board;
    double _boardWidth = 0;
    double _boardHeight = 0;
    bool _isEdgePiecesMode = false;
    bool _isPreviewMode = false;
    bool _isFinished = false;
    bool _isCompletionSent = false;
    /// The booster and skip listeners, from `init` to the end of play.
    Scope _busListeners;
    /// The pending completion.
    Scope _pending;
};

} // namespace skyrowan
