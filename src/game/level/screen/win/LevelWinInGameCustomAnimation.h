#pragma once

#include "engine/core/Scope.h"
#include "game/level/screen/win/ILevelWinInGameAnimation.h"

#include <string>

namespace skyrowan {

class DialogView;

/// A win message that is a configured view, whose tweens run for a configured time.
class LevelWinInGameCustomAnimation : public ILevelWinInGameAnimation {
public:
    /// Names both its animation entry and its view.
    void construct(std::string configName);
    void play() override;
    void dispose() override;

    unsigned minUserMovesForShow() const override;
    void setOnComplete(Callback<> onComplete) override { _onComplete = std::move(onComplete); }
    void updateLayout() override;

private:
    std::string _configName;
    Ref<DialogView> _message;
    Callback<> _onComplete;
    Scope _scope;
};

} // namespace skyrowan
