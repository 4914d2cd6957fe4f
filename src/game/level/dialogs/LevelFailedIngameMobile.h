#pragma once

#include "game/level/dialogs/PlayOnDialog.h"

#include <optional>
#include <vector>

namespace skyrowan {

class GameTasksContainer;
class VisualTimer;

/// Asks whether to go on with a level that cannot go on, or that the player wants to leave.
class LevelFailedIngameMobile : public PlayOnDialog {
public:
    /// Gets: go on, extra moves granted, main item bought, guaranteed win bought, the bought item's id.
    using CloseHandler = Callback<bool, bool, bool, bool, int>;

    static constexpr int TASK_ITEMS_COUNT = 3;

    /// A line of the goal check list.
    struct GoalLine {
        std::string text;
        bool isReached = false;
    };

    /// Shows the dialog at once. All three reasons together stand for a field without matches, none for no moves.
    static void initInfo(CloseHandler closeHandler, bool fromExitButton = false, bool fromTimeBomb = false,
                         bool fromGingerman = false);
    static std::string getCustomViewName(bool fromExitButton, bool fromTimeBomb, bool fromGingerman);

    void activate() override;
    void deactivate() override;
    void closeDialog() override;

protected:
    /// The parameters are those of `initInfo`.
    void prepare(const Value& params) override;
    std::string viewConfigName() const override;
    void onBackButtonTriggered() override {}
    void onHideComplete() override;

private:
    /// From the first goal row to the last.
    struct RowsArea {
        double top = 0;
        double height = 0;
    };

    bool isOutOfMatches() const { return _fromExitButton && _fromTimeBomb && _fromGingerman; }
    void readParams(const Value& params);
    Ref<UIElement> findPersonage(const std::string& name) const;
    void choosePersonage() const;
    void initSlots();
    void initFakeTimer();
    std::string titleKey() const;
    void playFailureSounds() const;
    void updateDescription() const;
    void updateTextTasks();
    /// Spreads the lines, the reached ones first, over the goal rows.
    void updateTasksView(const std::vector<GoalLine>& lines);
    /// What the player missed, for the marketing reports.
    void recordFailReason(const std::vector<GoalLine>& lines) const;
    void reportOutcome();

    Ref<GameTasksContainer> _taskContainer;
    Ref<VisualTimer> _timer;
    std::optional<RowsArea> _rowsArea;
};

} // namespace skyrowan
