#pragma once

#include "game/animation/bones/BaseGamePersonage.h"

#include <string>

namespace skyrowan {

/// A bone-animated target beside the heroine that changes its state with each star, in a skin chosen by the episode.
class LevelTargetAnimationMobile : public BaseGamePersonage {
public:
    static constexpr auto IDLE = "idle";
    static constexpr auto STATE = "state";
    /// By the episode number modulo their count.
    static constexpr const char* SKINS[] = {"green", "blue", "wood", "red"};

    void construct();
    void init(Callback<IBoneAnimation*> onComplete = nullptr) override;
    /// Plays the state of that many stars once and then loops its idle; none for 0 stars or without a view.
    void starCollected(int starsCount, Callback<> animationCompleteHandler = nullptr);
    /// Loops the current animation again.
    void setViewToSetupPose() override;
    /// The variant, 1 to "variantsCount", of an episode number.
    void setEpisodeId(int episode);
    int variant() const { return _variant; }
    int starsCount() const { return _starsCount; }
    /// The skin of the current level's episode.
    static std::string episodeSkin();

protected:
    void viewInitCompleteHandler(IBoneAnimation* animation) override;

private:
    int _variantsCount = 1;
    int _skinsCountInOneAtlas = 1;
    std::string _attachmentName;
    std::string _skinName;
    std::string _slotName;
    int _variant = 1;
    int _starsCount = 0;
};

} // namespace skyrowan
