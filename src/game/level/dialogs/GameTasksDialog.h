#pragma once

#include "game/ui/dialogs/DialogMobile.h"

#include <optional>
#include <vector>

namespace skyrowan {

class GameTasksContainer;

/// The banner that opens a level with its goals.
class GameTasksDialog : public DialogMobile {
public:
    static constexpr int TASKS_TEXTS_COUNT = 4;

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

    /// Where the first and the last line of text stand in the view.
    std::optional<std::pair<double, double>> _linesSpan;
};

/// The banner of a boss level; its parameter is the price of the easing that was bought.
class GameTasksDialogBoss : public GameTasksDialog {
protected:
    void prepare(const Value& params) override;
    std::vector<std::string> getTasksTitles() const override;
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
protected:
    void updateTasksItems() override;
};

/// The banner of a jigsaw level.
class GameTasksDialogJigsaw : public GameTasksDialog {};

} // namespace skyrowan
