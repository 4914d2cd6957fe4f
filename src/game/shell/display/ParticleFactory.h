#pragma once

#include "engine/core/Object.h"
#include "engine/display/Align.h"

#include <string>
#include <string_view>

namespace skyrowan {

class DisplayObject;
class ParticleSystem;
class Sprite;

/// Places one named particle effect of the display configuration into a container and runs it.
class ParticleFactory : public Object {
public:
    static constexpr const char* DAILY_BONUS_SPIN = "DailyBonusSpin";
    static constexpr const char* DAILY_BONUS_WHEEL = "RadianceDailyBonus";
    static constexpr const char* CONFETY_CHEST = "ConfetyOfChest";
    static constexpr const char* LEVITATION_CHEST = "LevitationOfChest";
    static constexpr const char* TIME_BONUS = "ParticleOfBonusTime";
    static constexpr const char* BONUS_LEVEL_RAIN = "bonusGoldCoinRain";

    /// A container that is not a sprite counts as none.
    void construct(std::string configName, DisplayObject* container);
    void dispose();

    /// With both names given, the configuration is not read.
    void setAssetsNames(std::string pexName, std::string textureName);
    /// Does nothing when the container, a name or an asset is missing.
    void activate();
    void setParticlesAlign(std::string_view horizontal = Align::CENTER, std::string_view vertical = Align::CENTER);
    void hide();
    void show();

    const Ref<ParticleSystem>& particles() const { return _particles; }
    Sprite* container() const { return _container; }

private:
    void readNamesFromConfig();

    std::string _configName;
    std::string _pexName;
    std::string _textureName;
    Weak<Sprite> _container;
    Ref<ParticleSystem> _particles;
};

} // namespace skyrowan
