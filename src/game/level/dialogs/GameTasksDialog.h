#pragma once

#include "game/ui/dialogs/DialogMobile.h"

#include <vector>

namespace skyrowan {

class GameTasksContainer;

/// The banner that opens a level with its goals.
class GameTasksDialog : public DialogMobile {
public:
    /// Followed by 0, 1, 2 and 3.
    static constexpr auto GOAL_TF_NAME_PREFIX = "content.goalText";
    static constexpr int TASKS_TEXTS_COUNT = 4;
    static constexpr auto GOALS_HOLDER_NAME = "content.goalContainer";
    static constexpr auto TASK_SLOT_VIEW_NAME = "content.goalContainer.task0";
    static constexpr auto TASKS_BG_NAME = "background.tasksBackground";
    static constexpr auto GIRL_NAME = "characterGirl";

    void construct(const std::string& customViewName = {}, bool isAdditionalName = false);

    void activate() override;
    void hide() override;

protected:
    std::string viewConfigName() const override;
    void prepare(const Value& params) override;
    void setSounds() override;
    /// The text keys of the goals.
    virtual std::vector<std::string> getTasksTitles() const;
    virtual void updateTasksItems();
    virtual GameTasksContainer& taskContainer();
    void onHideComplete() override;
    virtual void playLevelStartSound();

    Ref<GameTasksContainer> _taskContainer;

private:
    void updateTasksTexts();

    // Where the first and the last line of text stood in the first view; 0 until then.
    double _firstTaskTfY = 0;
    double _lastTaskTfY = 0;
};

/// The banner of a boss level; its parameter is the price of the easing that was bought.
class GameTasksDialogBoss : public GameTasksDialog {
public:
    static constexpr auto BOSS_NAME = "background.characterBoss";
    static constexpr auto TITLE_NAME = "content.title";

protected:
    void prepare(const Value& params) override;
    void updateTasksItems() override;
    GameTasksContainer& taskContainer() override;
    void onHideComplete() override;
    void playLevelStartSound() override;

private:
    int easingIndex() const;

    int _levelEasingBoughtPrice = 0;
};

/// The banner of a level with a helper.
class GameTasksDialogHelper : public GameTasksDialog {
public:
    static constexpr auto HELPER_NAME = "background.characterHelper";

protected:
    void updateTasksItems() override;
};

/// The banner of a jigsaw level.
class GameTasksDialogJigsaw : public GameTasksDialog {};

} // namespace skyrowan
