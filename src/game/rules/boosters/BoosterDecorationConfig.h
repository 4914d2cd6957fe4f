#pragma once

#include "game/ui/views/SubstrateConfig.h"

#include <string>
#include <vector>

namespace skyrowan {

/// One emitter that runs along the field's outline, or about the armed booster's slot.
class FieldFrameParticlesConfig : public Record<FieldFrameParticlesConfig> {
public:
    static void describe(Members<FieldFrameParticlesConfig>& members) {
        members.field("pex", &FieldFrameParticlesConfig::pex);
        members.field("texture", &FieldFrameParticlesConfig::texture);
        members.field("scaleX", &FieldFrameParticlesConfig::scaleX);
        members.field("scaleY", &FieldFrameParticlesConfig::scaleY);
        members.accessor("scale", &FieldFrameParticlesConfig::scale, &FieldFrameParticlesConfig::setScale);
        members.field("textureScale", &FieldFrameParticlesConfig::textureScale);
        members.field("speed", &FieldFrameParticlesConfig::speed);
        members.field("delay", &FieldFrameParticlesConfig::delay);
        members.field("startX", &FieldFrameParticlesConfig::startX);
        members.field("startY", &FieldFrameParticlesConfig::startY);
        members.field("moveClockwise", &FieldFrameParticlesConfig::moveClockwise);
        members.field("moveRadius", &FieldFrameParticlesConfig::moveRadius);
    }

    double scale() const { return (scaleX + scaleY) / 2; }
    void setScale(double value) { scaleX = scaleY = value; }

    std::string pex;
    std::string texture;
    double scaleX = 1;
    double scaleY = 1;
    double textureScale = 1;
    /// Seconds for each cell of the outline, or for each half turn about the slot.
    double speed = 0.1;
    double delay = 0;
    /// About the slot's centre, in its widths and heights.
    double startX = 0;
    double startY = 0;
    bool moveClockwise = true;
    /// In slot widths; 0 does not turn.
    double moveRadius = 0;
};

/// How the screen is decorated while a booster is armed.
class BoosterDecorationConfig : public Record<BoosterDecorationConfig> {
public:
    static void describe(Members<BoosterDecorationConfig>& members) {
        members.field("enabled", &BoosterDecorationConfig::enabled);
        members.field("mask", &BoosterDecorationConfig::mask);
        members.field("particlesField", &BoosterDecorationConfig::particlesField);
        members.field("particlesBooster", &BoosterDecorationConfig::particlesBooster);
        members.field("lightsConfigName", &BoosterDecorationConfig::lightsConfigName);
    }

    bool enabled = true;
    Ref<SubstrateConfig> mask;
    std::vector<Ref<FieldFrameParticlesConfig>> particlesField;
    std::vector<Ref<FieldFrameParticlesConfig>> particlesBooster;
    std::string lightsConfigName;
};

} // namespace skyrowan
