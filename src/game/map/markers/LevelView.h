#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Sprite.h"
#include "game/map/IMapSelector.h"

namespace skyrowan {

class BoneAnimationFollower;
class DialogView;
class IBoneAnimation;
class LevelData;
class TextField;
class TouchEvent;

/// A level's marker on the map. It builds its look only when it first comes into view.
class LevelView : public Sprite, public IMapSelector {
public:
    /// The marker, whether its level is to be loaded from a file, and whether this only announces the choice.
    using SelectHandler = Callback<LevelView*, bool, bool>;

    /// With a level's id, sends a wave back over the markers before it.
    static constexpr auto IDLE_ACTION_EVENT = EventName{"idleActionEvent"};
    static constexpr auto IDLE_STOP_EVENT = EventName{"idleStopEvent"};

    void construct(LevelData* level, int episodeId);
    void dispose() override;

    DisplayObject* selectorView() override { return this; }
    std::string id() const override;
    Point selectorPosition() const override { return {x(), y()}; }
    LevelData* levelData() const { return _level; }
    int episodeId() const { return _episodeId; }

    void setSelectLevelHandler(SelectHandler handler) { _selectLevelHandler = std::move(handler); }
    void setIsSelectedLevel(bool isSelected);
    /// Keeps the follower that ties the marker to a bone.
    void follow(Ref<BoneAnimationFollower> follower) { _follower = std::move(follower); }

    /// To be called when the record has changed.
    void update();
    void setEnableState();
    void setDisableState() { showLook(false); }
    /// `onComplete` follows after the click delay, whatever is shown.
    void animateSelection(Callback<> onComplete = {});
    /// The marker of the level to play next keeps its animation.
    void stopSelectionAnimation();
    void startStarsAnimation();
    void startDownAnimation();
    Point getAvatarSlotPosition(const DisplayObject* avatarView) const;

private:
    void onAddedToStage();
    void buildView();
    void showLook(bool isOpen);
    void show(const std::string& path, bool isVisible);
    bool isLastLevelInHistory() const;
    void onTouch(const TouchEvent& event);
    void onIdleAction(int levelId);
    void startGroup(std::string_view group, Callback<> onComplete = {});
    void stopGroups();
    void createSelectionAnimation();
    void onSelectionAnimationReady();
    void playSelection();
    void loopIdle();
    void removeSelectionAnimation();

    Ref<LevelData> _level;
    int _episodeId = 0;
    SelectHandler _selectLevelHandler;
    Ref<DialogView> _view;
    Ref<TextField> _number;
    Ref<IBoneAnimation> _selectionAnimation;
    Ref<BoneAnimationFollower> _follower;
    bool _isSelected = false;
    bool _isGroupRunning = false;
    Scope _lifetime;
    Scope _listeners;
    Scope _idleWave;
};

} // namespace skyrowan
