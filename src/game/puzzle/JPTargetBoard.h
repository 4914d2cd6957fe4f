#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"
#include "engine/core/Scope.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

class DisplayObject;
class JPPiece;
class JPPiecesGroup;
class RenderTexture;

/// The framed board on which the picture is put together; all piece views lie in its pieces container.
class JPTargetBoard : public Sprite {
public:
    /// The share of a cell, each way, that a piece's middle must reach to bind.
    static constexpr double COLLIDER_SCALE = 0.1;

    void setup(int rows, int columns, std::string textureName);

    Image* targetImage() const { return _targetImage.get(); }
    Sprite* piecesContainer() const { return _piecesContainer.get(); }
    Image* base() const { return _base.get(); }
    Sprite* border() const { return _border.get(); }

    /// Where the picture lies, in the space of the pieces container; empty without a picture.
    Rectangle pictureArea() const;
    /// A tenth of the piece's cell, about its middle.
    std::optional<Rectangle> getCollider(const JPPiece* piece) const;
    /// The top-left corner of the piece's cell.
    Point getTargetPosition(const JPPiece* piece) const;
    /// Every piece on its own cell: the picture looks whole.
    void addPieces(const std::vector<Ref<JPPiecesGroup>>& groups);
    /// Deals the loose single pieces into the zones; the seconds until the last has arrived.
    double shuffle(const std::vector<Ref<JPPiecesGroup>>& groups, const std::vector<DisplayObject*>* zones,
                   bool isInstant = false);
    /// Binds every loose group, and calls `done` a second later.
    void autoBind(const std::vector<Ref<JPPiecesGroup>>* groups, Callback<> done);
    /// The picture shows whole as the pieces fade away.
    void finishGame();
    void showPreview();
    void hidePreview();
    void dispose() override;

    /// "jigsaw…" art names, with "Optional" while an optional level is played.
    static std::string textureName(std::string_view pattern);

private:
    void buildBase();
    void buildBorder();
    void buildPicture();
    Rectangle cellSize() const;
    std::vector<Point> placesOf(DisplayObject& zone, int count, const JPPiece& templatePiece);

    int _rows = 0;
    int _columns = 0;
    std::string _textureName;
    Ref<Image> _base;
    Ref<Sprite> _border;
    Ref<Image> _targetImage;
    Ref<RenderTexture> _pictureTexture;
    Ref<Sprite> _piecesContainer;
    /// The call after an automatic binding and the fade at the end, cancelled with the board.
    Scope _scope;
};

} // namespace skyrowan
