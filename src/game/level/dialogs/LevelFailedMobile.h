#pragma once

#include "game/level/dialogs/panels/DialogWithSwitchedPanel.h"

namespace skyrowan {

class LevelData;

/// The end of a lost level: try again, or close; once gone it leads the player on.
class LevelFailedMobile : public DialogWithSwitchedPanel {
public:
    /// Must be made while the realm of the level is still set.
    void construct(const std::string& customViewName = {}, bool isAdditionalName = false);

    bool isRetry() const { return _isRetry; }

    void activate() override;
    void hide() override;

protected:
    std::string viewConfigName() const override;
    void prepare(const Value& params) override;
    virtual void playShowSound();
    void onHideComplete() override;

private:
    void onRetry();
    bool canRetry() const;
    Ref<LevelData> chooseLevel() const;
    void showLobbyDialog();
    void retry(LevelData* level) const;

    bool _isRetry = false;
    std::string _realm;
    std::string _realmIngame;
    Scope _mapWait;
};

/// The end of a lost jigsaw level, which has views of its own.
class LevelFailedJigsaw : public LevelFailedMobile {};

} // namespace skyrowan
