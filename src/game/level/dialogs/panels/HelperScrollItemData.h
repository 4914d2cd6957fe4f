#pragma once

#include "engine/core/Callback.h"
#include "game/ui/widgets/scroll/ScrollContainerParams.h"

#include <climits>
#include <string>

namespace skyrowan {

class GameHelperData;

/// One helper of the helpers' list: its record, whether it is unlocked, and its skill's icon and text.
class HelperScrollItemData : public IScrollItem {
public:
    using TouchHandler = Callback<HelperScrollItemData*>;

    void construct(TouchHandler onTouch, Ref<GameHelperData> helperData = nullptr);

    void setView(IScrollItemView* view) override { _view = view; }
    void updateView() override;
    void reset() override;

    /// Keeps the record after a reset; with none, nothing is unlocked.
    void update(Ref<GameHelperData> helperData);
    void setFlags(bool isUnlocked, bool showHint, int maxLevel, int maxSkill);
    /// A missing text is empty.
    void setActionData(std::string iconName, std::string description);
    void touched();

    const Ref<GameHelperData>& helperData() const { return _helperData; }
    bool isUnlocked() const { return _isUnlocked; }
    /// Only while locked.
    bool showHint() const { return _showHint && !_isUnlocked; }
    bool maxUpgraded() const { return _maxUpgraded; }
    int maxLevel() const { return _maxLevel; }
    int maxSkill() const { return _maxSkill; }
    const std::string& iconName() const { return _iconName; }
    const std::string& actionDescription() const { return _actionDescription; }
    int levelsToUnlock() const { return _levelsToUnlock; }
    void setLevelsToUnlock(int levels) { _levelsToUnlock = levels; }

private:
    Weak<IScrollItemView> _view;
    Ref<GameHelperData> _helperData;
    bool _isUnlocked = false;
    bool _showHint = false;
    bool _maxUpgraded = false;
    int _maxLevel = INT_MAX;
    int _maxSkill = INT_MAX;
    std::string _iconName;
    std::string _actionDescription;
    TouchHandler _onTouch;
    int _levelsToUnlock = 0;
};

} // namespace skyrowan
