#pragma once

#include "game/map/EpisodeView.h"

namespace skyrowan {

/// The scrolling map of a realm, laid out and painted by the realm's own configuration and backgrounds.
class EpisodeViewExtraEpisode : public EpisodeView {
public:
    void construct(std::string stateId);

protected:
    void initConfig() override;
    std::string getBgTextureHighName() const override;
    std::string getBgTextureLowName() const override;
    std::string getBgAtlasLowName() const override;
    std::string getBgAtlasHighPrefix() const override;
    std::string backgroundAlias() const override;
    void disposeGraphicsManagerResouces() override;
    bool isHighQuality() const;

    std::string _stateId;
};

/// The map of a server realm with check points: after a lost level the marker walks back to the check point and the
/// level after it opens.
class EpisodeViewExtraEpisodeServer : public EpisodeViewExtraEpisode {
protected:
    int getLastLevelId(bool showCurrent) const override;
    int getAvatarLevelId() const override;
    void initAvatarsView() override;
    void initListeners() override;
    void removeListeners() override;
    void selectLevel(LevelView* levelView, bool isLocalLevel, bool dummy) override;
    void selectNode(NodeView* nodeView, bool isLocalLevel) override;

private:
    /// The entries of the history kept from before the loss, and the last won level now.
    int oldHistorySize() const;
    /// The old progress while it is at least the won one: the map shows it until the walk back has run.
    bool showsOldProgress() const;
    bool hasRegressToShow() const;
    /// Walks the player's avatar to the level's slot; false when there is no avatar, no slot, or it stands there.
    bool moveAvatarTo(int levelId, Callback<> onArrival);
    void onDialogHide(const Value& dialog);
    void startRegress();
    void stepBack();
    void finishRegress();
    void clearLevel(int levelId);

    bool _isLocked = false;
    bool _isListening = false;
};

} // namespace skyrowan
