#pragma once

#include "game/animation/IGameObjectAnimation.h"

#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

class AnimationPart;
class GameChip;

/// The look of a booster at work: pictures, particles and bone animations stacked over one cell, as the animation entry
/// of its class lists them. Set its colour, initialise it, place it and play it.
class BoosterAnimation : public IGameObjectAnimation {
public:
    void construct();
    void dispose() override;

    /// Throws for a part of an unknown type; one whose assets are missing is left out.
    void initialize() override;
    /// Without a duration it ends at once.
    void play() override;
    void setOnComplete(Callback<> onComplete) override { _onComplete = std::move(onComplete); }
    void setDuration(double seconds) override { _duration = seconds; }
    /// How long it plays before it ends, read from its entry's "duration" as it is initialised: a rule that waits for
    /// it waits this long on the field's clock, not for it to end. None for one that ends at once.
    std::optional<double> duration() const {
        return _duration == NO_DURATION ? std::nullopt : std::optional(_duration);
    }

    void setPositionToObject(const GameChip* chip);
    /// Takes it down at once, and reports its end.
    void remove();

protected:
    virtual bool removesOnComplete() const { return false; }
    virtual std::string getCorrectImageTextureName(const std::string& name) const { return name; }
    virtual std::string getCorrectParticleTextureName(const std::string& name) const { return name; }
    virtual std::string getCorrectPexName(const std::string& name) const { return name; }

    const std::vector<Ref<AnimationPart>>& parts() const { return _parts; }

private:
    static constexpr double NO_DURATION = -1;

    Ref<AnimationPart> createPart(const Value& entry) const;
    Ref<AnimationPart> createImage(const Value& entry) const;
    Ref<AnimationPart> createParticles(const Value& entry) const;
    void addPart(AnimationPart& part);
    void removeParts();
    void complete();

    std::vector<Ref<AnimationPart>> _parts;
    Callback<> _onComplete;
    double _duration = NO_DURATION;
};

} // namespace skyrowan
