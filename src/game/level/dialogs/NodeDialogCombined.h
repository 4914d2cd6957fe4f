#pragma once

#include "game/level/dialogs/ICompleteWindow.h"
#include "game/level/dialogs/LevelStartMobile.h"

#include <string>
#include <vector>

namespace skyrowan {

class NodeData;
class NodeIcon;
class NodeLevelsData;
class ProgressBar;
class ScoresPanelStar;

/// The one dialog of a node of levels, before the next of them is played and after one is won.
///
/// Its parameters are a start handler, the level, the node and the realm; or, after a win, the node and the realm.
class NodeDialogCombined : public LevelStartMobile, public ICompleteWindow {
public:
    static constexpr std::string_view MODE_LEVEL_START = "LevelStart";
    static constexpr std::string_view MODE_LEVEL_COMPLETE = "LevelComplete";

    /// Without a name, it chooses its view by the node of the current level.
    void construct(const std::string& customViewName = {}, bool isAdditionalName = false);

    std::string_view mode() const { return _mode; }
    void setForceShowNextLevel(bool force) override { _forceShowNextLevel = force; }

    void activate() override;
    void deactivate() override;
    void hide() override;
    void closeDialog() override;
    void onPlayButtonTouch() override;

protected:
    virtual std::string realm() const;
    void prepare(const Value& params) override;
    virtual void prepareParams(const Value& params);
    virtual void initNodeLevelsData();
    virtual void updateIcon();
    void updateStars(int starsCount) override;
    virtual void onNextButtonTouch();
    virtual void onShareButtonTouch();
    virtual void onCompleteUpdateProgress();
    void onHideComplete() override;

    bool isAfterWin() const { return _mode == MODE_LEVEL_COMPLETE; }
    /// By default, of the current level.
    bool isCurrentBossLevel(int levelId = -1) const;

    Ref<NodeData> _nodeData;
    /// None when the node has no levels.
    Ref<NodeLevelsData> _nodeLevelsData;
    std::string_view _mode = MODE_LEVEL_START;
    bool _isNodeComplete = false;
    bool _isNextLevelAvailable = false;
    bool _isShareAvailable = false;

private:
    static std::string getAdditionalName();

    void initVariables();
    void updateButtons();
    void updateDescription();
    void updateScores();
    void checkBossLevelTitle();
    void updateStartLevelHandler();
    void initProgressBar();
    double shareOfLevels(int count) const;
    void prepareEarnedStars();
    void celebrate();
    void onLoadingLockerHide();
    void share();
    void removeParts();
    void startUpgradeTutorialIfDue();

    std::vector<Ref<ScoresPanelStar>> _stars;
    Ref<NodeIcon> _icon;
    Ref<ProgressBar> _progressBar;
    /// As it was when the dialog was queued: opening an episode makes the next level current before the dialog shows.
    int _wonLevelId = 0;
    double _starDelay = 0.6;
    bool _forceShowNextLevel = false;
};

} // namespace skyrowan
