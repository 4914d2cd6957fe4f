#pragma once

#include "game/level/dialogs/IPlayGameDialog.h"
#include "game/level/dialogs/panels/DialogWithSwitchedPanel.h"
#include "game/session/Context.h"

#include <vector>

namespace skyrowan {

class BoosterContainer;
class BoosterMobile;
class GameTasksContainer;
class LevelData;
class TextField;

/// The dialog before a level: its number, stars and goals, and the boosters to take along.
class LevelStartMobile : public DialogWithSwitchedPanel, public IPlayGameDialog {
public:
    /// The first parameter; the second is the level. It gets the level, the boosters, further parameters and the realm.
    using StartHandler = Callback<LevelData*, const std::vector<int>&, const Value&, const std::string&>;

    static constexpr int MAX_STARS_COUNT = 3;
    static constexpr auto GOAL_LOCALE_TAG = "level_start_task";
    static constexpr auto OWED_WIN_LOCALE_TAG = "level_start_owed_win";
    static constexpr auto CLOSE_BUTTON_NAME = "interactiveLayer.buttonClose";
    static constexpr auto PLAY_BUTTON_NAME = "interactiveLayer.buttonMain";
    static constexpr auto DIALOG_TITLE_TF_NAME = "background.title";
    static constexpr auto RIBBON_NAME = "background.ribbon";
    static constexpr auto DIALOG_TITLE_NUMBER = "background.levelNumber";
    /// Followed by 0, 1 and 2.
    static constexpr auto STAR_NAME_PREFIX = "background.star";
    static constexpr auto GOALS_TF_NAME = "background.goal";
    static constexpr auto GOALS_HOLDER_NAME = "interactiveLayer.goalContainer";
    static constexpr auto GOALS_SINGLE_HOLDER_NAME = "interactiveLayer.goalContainerSingle";
    static constexpr auto TASK_SLOT_VIEW_NAME = "interactiveLayer.goalContainer.task0";
    static constexpr auto TASKS_BG_NAME = "background.tasksBackground";
    static constexpr auto BOSS_TASK_HOLDER_NAME = "interactiveLayer.bossIcon";
    static constexpr auto BOSS_TASK_ELEMENT_NAME = "interactiveLayer.bossIcon.bossAnimationIcon";
    /// Followed by 0, 1 and 2; the first is also the pattern of every slot.
    static constexpr auto BOOSTER_HOLDER_NAME_PREFIX = "interactiveLayer.boosterHolder";

    /// The boosters of the latest choice; none on a bonus level.
    static std::vector<int> selectedBoosters();
    static void clearSelectedBoosters() { context().flags().chosenBoosters.clear(); }
    /// What the dialog would choose: the boosters that the next level puts on its field at its start.
    static void setSelectedBoosters(std::vector<int> ids) { context().flags().chosenBoosters = std::move(ids); }

    void construct(const std::string& customViewName = {}, bool isAdditionalName = false);

    bool isPlayButtonPressed() const override { return _isPlayButtonPressed; }
    void hideCloseButton() override;
    DisplayObject* getHolderByBoosterId(int boosterId) const;
    DisplayObject* getPlayButton() const;

    void activate() override;
    void deactivate() override;
    void hide() override;
    void setIsLandscapeOrientation(bool landscape) override;
    virtual void onPlayButtonTouch();

protected:
    void prepare(const Value& params) override;
    void onHideComplete() override;
    /// Records the slots' choice for the level, or else only for this dialog's return.
    void updateSelectedBoosters(bool fromStartGame = true);
    /// Whether the title is in the view.
    bool updateTitle(std::string_view elementName, bool visible = true);
    void updateLevelNumber(std::string_view elementName);
    virtual void updateStars(int starsCount);
    void updateGoalText();
    void placeGoalText(TextField& field);
    void initSlots();
    const Ref<GameTasksContainer>& gameTasksContainer() const { return _gameTasksContainer; }
    void clearBoosters();
    void updateBoosters();
    virtual void startGame();

    StartHandler _startLevelHandler;
    Ref<LevelData> _levelData;
    bool _isPlayButtonPressed = false;
    bool _isButtonJustPressed = false;

private:
    void recallChoice(int levelId);
    Ref<DisplayObjectContainer> createSlotHolder(int index) const;
    void onSlotSelection() { updateSelectedBoosters(); }
    void removeGoals();
    /// Without a booster to show, moves what stands between the ribbon and the boosters' row into the middle of the
    /// room down to the play button, so that the row's place leaves no empty band.
    void centreWithoutBoosters();

    Ref<GameTasksContainer> _gameTasksContainer;
    std::vector<int> _lastSelectedBoosters;
    std::vector<Ref<BoosterContainer>> _boosters;
    /// What `centreWithoutBoosters` moved, and how far down.
    std::vector<Ref<DisplayObject>> _centred;
    double _centredBy = 0;
};

} // namespace skyrowan
