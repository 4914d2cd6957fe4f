#pragma once

#include "engine/time/ClockTask.h"
#include "foundation/records/Record.h"
#include "game/ui/panels/PanelController.h"

namespace skyrowan {

class DisplayObject;
class ProgressBarConfig;
class ScoresPanelStar;
class TwinTextController;

/// How the score panel moves.
class ScoresPanelConfig : public Record<ScoresPanelConfig> {
public:
    static void describe(Members<ScoresPanelConfig>& members);

    double tweenProgressDuration = 0;
    double tweenScoresTFDuration = 0;
    std::string tweenScoresTFTransition = "linear";
    double tweenScoresTFScale = 1;
};

/// Shows the level's score as a number, and as a bar that fills towards three stars.
class ScoresPanelController : public PanelController {
public:
    static constexpr const char* NAME = "ScoresPanel";
    static constexpr const char* PROGRESS_BAR_CONFIG_PREFIX = "Progress";
    static constexpr const char* STAR_CONFIG_NAME = "ScoresPanelStar";
    static constexpr int MAX_STARS_COUNT = 3;
    static constexpr const char* SCORE_TF_NAME = "interactiveLayer.scoresCount";
    static constexpr const char* PROGRESS_IMAGE_NAME = "progress";
    static constexpr const char* PROGRESS_MASK_NAME = "progressMask";
    static constexpr const char* STAR_NAME_PREFIX = "interactiveLayer.star";

    using Stars = std::vector<Ref<ScoresPanelStar>>;

    /// Tweens may move "scoresCount".
    const Property* findProperty(std::string_view name) const override;

    void construct(std::string name = {});
    void initViewElements() override;
    void destroy() override;
    /// Back to no score and no stars.
    virtual void reset();

    int scoresCount() const { return _currentScores; }
    virtual void setScoresCount(int score);
    int starsCount() const { return _currentStarsCount; }
    virtual void setStarsCount(int count);
    /// Whether the score lights the stars by itself, and shows without counting.
    bool updateStarsByScores() const { return _updateStarsByScores; }
    void setUpdateStarsByScores(bool follow) { _updateStarsByScores = follow; }
    /// Thresholds in place of the current level's.
    const std::optional<std::vector<int>>& starsScores() const { return _starsScores; }
    void setStarsScores(std::optional<std::vector<int>> scores) { _starsScores = std::move(scores); }

    const Stars& stars() const { return _stars; }
    /// A new copy of a star's element, for the caller to place and dispose.
    Ref<DisplayObject> getStarViewClone(int index) const;
    const ScoresPanelConfig& config();

protected:
    void onViewTouch(TouchEvent&) override {}
    virtual void initConfig();
    /// The fill is a width in the view's units or, on a dial, an angle in radians.
    virtual void updateProgressSpriteMask(double fill);
    void removeProgressTween();

    /// As in the level's result, a star takes more than its threshold.
    virtual int getStarsCountByScore(double score) const;
    /// The ends of the bar's segments; -1 is its start, and 3 its end.
    virtual int getStarScore(int index) const;
    virtual double getStarX(int index) const;
    /// The segment of the bar between the stars `starsCount` - 1 and `starsCount`.
    void updateMaxScore(int starsCount);

    /// Lets go of the score text, the bar and the stars.
    void releaseElements();

    Ref<TwinTextController> _scoresTFController;
    Ref<DisplayObject> _progressSprite;
    /// Only while the bar is a dial.
    Ref<DisplayObject> _rotatedMask;
    Ref<ProgressBarConfig> _progressBarconfig;
    Stars _stars;
    /// The fill of the full bar.
    double _progressSpriteOriginalWidth = 0;
    double _progressSpriteOriginalX = 0;
    double _currentProgressWidth = 0;
    int _currentStarsCount = 0;
    int _currentScores = 0;
    int _starScoreCurr = 2147483647;
    int _starScorePrev = 0;
    double _progressWidthCurr = 1;
    double _progressWidthPrev = 0;

private:
    std::vector<int> thresholds() const;
    void bindScoreText();
    void bindBar();
    void bindStars();
    double fillOf(int score);
    void showFill(double fill);
    void fillUp(bool isNew);

    Ref<ScoresPanelConfig> _config;
    std::optional<std::vector<int>> _starsScores;
    ClockId _progressTween = -1;
    bool _updateStarsByScores = false;
};

} // namespace skyrowan
