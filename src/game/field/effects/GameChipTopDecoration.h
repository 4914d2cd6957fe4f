#pragma once

#include "engine/display/Sprite.h"

namespace skyrowan {

class DialogView;
class GameChip;

/// Owns the animated marker that lies over a special chip; it is never shown itself.
class GameChipTopDecoration : public Sprite {
public:
    // The animation entries whose member "direction" names the marker's view.
    static constexpr auto COMB_4X_H_NAME = "BallStrippedMobileHorizontal";
    static constexpr auto COMB_4X_V_NAME = "BallStrippedMobileVertical";
    static constexpr auto COMB_T_NAME = "BallDiagonalBoosterMobile";
    static constexpr auto COMB_L_NAME = "BallWrappedMobile";

    /// All that live, with a marker or without.
    static const std::vector<Ref<GameChipTopDecoration>>& directions() { return ofLevel(); }
    static void removeDirections();

    /// Throws when either is missing.
    void construct(GameChip* chip, DisplayObject* mainView);
    void dispose() override;
    void remove() { removeFromParent(true); }

    GameChip* chip() const { return _chip; }
    /// The marker, or none.
    DisplayObject* topView() const;
    /// Where, and how large, the marker rests.
    std::optional<Point> topViewPos() const { return _topViewPos; }
    double originalScaleTopView() const { return _originalScaleTopView; }

private:
    void createMarker(const std::string& viewName, DisplayObjectContainer* holder);

    /// The markers of direction on the level's chips.
    static std::vector<Ref<GameChipTopDecoration>>& ofLevel();

    Weak<GameChip> _chip;
    Ref<DialogView> _topView;
    std::optional<Point> _topViewPos;
    double _originalScaleTopView = 1;
};

} // namespace skyrowan
