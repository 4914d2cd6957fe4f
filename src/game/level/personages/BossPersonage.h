#pragma once

#include "game/level/personages/GamePersonageWithHealthBar.h"

namespace skyrowan {

class BossPersonageConfig;

/// The boss of a level: its idle follows its life, a hit by a landing chip makes it flinch, it attacks as it throws,
/// and now and then it smiles.
class BossPersonage : public GamePersonageWithHealthBar {
public:
    static constexpr auto LIFE_CHANGE_SOUND = "sound_kick_boss";
    static constexpr auto VOICE_SOUND = "sound_destroy_boss";
    static constexpr auto ACTION_SOUND = "sound_boss_throw";

    void construct(const std::string& customViewName = {}, bool isAdditionalName = false);
    void init(Callback<IBoneAnimation*> onComplete = nullptr) override;
    void activate() override;
    void deactivate() override;

    /// The level's boss id.
    void setEpisodeId(unsigned bossId) { _episodeId = bossId; }
    /// The last share of life it was told of, 0 to 1.
    double currHealthValue() const { return _currHealthIndex; }
    void setCurrHealthValue(double fraction);
    void activateSmileTimer();
    void deactivateSmileTimer();

protected:
    void onViewInit() override;
    BossPersonageConfig& bossConfig();
    Ref<BaseActivePersonageConfig> makeConfig() const override;
    int getNormalizedPersonageIndex() const override { return _personageIndex - 1; }
    void playActionSound() override;
    void playLifeChangeSound() override;
    void playPersonageVoiceSound() override;
    void log(const Value& message) const override;

private:
    void onLifeChange(const Value& life);
    void onAttack();
    void playHit(int color);
    void onSmileTime();
    void startSmileTimer();
    /// Plays once from the setup pose; the mark is cleared at the end.
    void playOnce(const std::string& name, bool& mark, bool isRestartSame = true);

    unsigned _episodeId = 0;
    bool _isHitAnimationPlaying = false;
    bool _isAttackAnimationPlaying = false;
    double _currHealthIndex = 1;
    Scope _events;
};

} // namespace skyrowan
