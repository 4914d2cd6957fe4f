#pragma once

#include "game/level/hud/ScoresPanelController.h"

namespace skyrowan {

/// The score panel of the bonus level, and the score of its stars line: a counting score, a bar that slides in from
/// the left behind a fixed window with a light strip over it, and three stars that can show their scores.
class ScoresPanelControllerBL : public ScoresPanelController {
public:
    static constexpr auto ITER_PLACEHOLDER_0 = "{0}";
    static constexpr auto SCORE_TF_NAME = "countRecordUser";
    static constexpr auto PROGRESS_IMAGE_NAME = "lineOfCountStars";
    static constexpr auto STAR_NAME = "starRecordContainer{0}.levelViewStar";
    static constexpr auto STAR_SCORE_TF_NAME = "starRecordContainer{0}.countStars";
    static constexpr auto PROGRESS_IMAGE_DECORATION_NAME = "lightBarBL";

    /// A new copy of star i's element, for the caller to place and dispose.
    Ref<DisplayObject> getStarViewClone(int index) const;
    /// Takes the bonus level's own look of the panel, "…BL", where there is one.
    void setViewName(const std::string& name) override;
    void activate() override;
    void destroy() override;
    void initViewElements() override;
    /// Shows the thresholds under the stars.
    void setStarScoreTFVisible(bool visible);

protected:
    void updateProgressSpriteMask(double fill) override;
    void initProgressSpriteDecoration();

private:
    static std::string starElement(const char* pattern, int index);
    void bindBar();
    void bindStars();
    void updateStarScores() const;

    Ref<DisplayObject> _progressSpriteDecoration;
    /// The width of the window, and of the bar.
    double _barWidth = 0;
    bool _starScoreTFVisible = false;
};

} // namespace skyrowan
