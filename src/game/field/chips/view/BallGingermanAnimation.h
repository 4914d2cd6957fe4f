#pragma once

#include "game/animation/bones/BaseGamePersonage.h"

namespace skyrowan {

/// The bone view of the crawler, which smiles now and then.
class BallGingermanAnimation : public BaseGamePersonage {
public:
    void init(Callback<IBoneAnimation*> onComplete = nullptr) override;
    /// These only start and stop the smiles.
    void activate() override;
    void deactivate() override { _smile.cancel(); }

    const Value& config() const { return _config; }
    double scale() const { return _config["scale"].valueOr(1).toNumber(); }
    /// The bone that its thread hangs from.
    std::string anchorName() const { return _config["anchorBoneName"].toString(); }
    /// The texture of that thread.
    std::string additionalTextureName() const { return _config["additionalTextureName"].toString(); }
    void setColorId(int colorId);

    void actionMove();
    void actionSwap(bool forward = false);
    /// Plays the remove action, when the view is ready.
    void actionRemove();
    /// How long the remove action lasts, read from the skeleton's file as it is played; 0 where the file has none of
    /// its name.
    double removeLength() const;

private:
    std::string idleName() const { return _config["animationIdle"].valueOr("idle").toString(); }
    std::string moveName() const { return _config["animationMove"].valueOr("run_down").toString(); }
    std::string removeName() const { return _config["animationRemove"].valueOr("death").toString(); }
    void smile();

    int _colorId = 1;
    Milliseconds _smileInterval = 0;
    Scope _smile;
};

} // namespace skyrowan
