#pragma once

#include "engine/core/Scope.h"
#include "game/puzzle/JigsawScreen.h"

#include <map>
#include <string>

namespace skyrowan {

class BoosterMobile;
class Image;
class JPField;
class LayoutBlock;
class LevelWinInGameCustomAnimation;
class State;

/// All that the jigsaw screen shows: the panels, the field in its block, and the win. It deals the pieces into the
/// side zones when the goals banner closes and again, at once, when the screen turns.
class JigsawStateView : public JigsawScreen {
public:
    static constexpr auto FIELD_BLOCK = "jigsawField";
    static constexpr auto SHUFFLE_ZONE_0 = "shuffleZone0";
    static constexpr auto SHUFFLE_ZONE_1 = "shuffleZone1";
    static constexpr auto WIN_ANIMATION_NAME = "LevelWinInGameAnimationDefault";
    static constexpr int BOOSTER_PREVIEW = 160;
    static constexpr int BOOSTER_EDGES = 161;

    void setState(State* state) override;
    /// Builds the goals, the panels, the layout and its blocks; completes at once.
    void init(Callback<> onComplete) override;
    /// Builds the field and shows the panels, the first time only.
    void onAddToStage() override;
    /// A new play on the running screen: new goals and a new field, dealt again when the banner closes.
    void restart(Callback<> onComplete) override;
    void updateOrientation(bool isLandscape) override;
    void boosterApplied(BoosterMobile* booster);
    JPPiece* getRandomPiece() const override;
    /// The win message, which calls back when it is over.
    void showWinAnimation(Callback<> onComplete);
    void dispose() override;

    JPField* field() const { return _field; }
    LayoutBlock* block(std::string_view key) const;

    /// A picture behind everything, covering the stage. The screen shows its backdrop as a panel instead, so that
    /// nothing calls this.
    void createBackground();

private:
    static constexpr auto BACKGROUND_TEXTURE = "inGameJigsawBack";

    void createBlocks();
    void fitBackground();
    void removeBackground();
    void createField();
    void destroyField();
    void endWin();
    void listenForStart();
    void onGameInitialized();
    double shuffle(bool isInstant);
    void reorient(bool inverse);
    void onOrientationChanged();
    void onStartEffectsComplete();
    void renewSkipPanel();

    Weak<State> _state;
    Ref<JPField> _field;
    Ref<LevelWinInGameCustomAnimation> _win;
    Ref<Image> _background;
    /// The innermost block of each of the jigsaw's own.
    std::map<std::string, Ref<LayoutBlock>, std::less<>> _blocks;
    /// The blocks that the view made itself, outside the layout.
    std::vector<Ref<LayoutBlock>> _ownBlocks;
    bool _isOnStage = false;
    /// From `init` to disposal.
    Scope _visit;
    /// One play: the start's deal and the ready call after it.
    Scope _play;
};

} // namespace skyrowan
