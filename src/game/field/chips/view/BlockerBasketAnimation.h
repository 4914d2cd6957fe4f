#pragma once

#include "game/animation/bones/BaseGamePersonage.h"

namespace skyrowan {

/// The bone view of a basket, handed on from one basket to the next as it fills or empties.
class BlockerBasketAnimation : public BaseGamePersonage {
public:
    void init(Callback<IBoneAnimation*> onComplete = nullptr) override;
    void activate() override {}
    void deactivate() override {}
    bool visible() const override;
    void setVisible(bool visible) override { setVisibleAtOnce(visible); }

    const Value& config() const { return _config; }
    double scale() const { return _config["scale"].valueOr(1).toNumber(); }

    /// Chooses the animations for becoming a basket of that type, from 1 (empty) to 4 (full).
    void setAnimationsNameByKey(int basketType);
    void startIdleAnimation();
    /// Plays the change, when the view is ready.
    void actionRemove();
    /// How long the change lasts, read from the skeleton's file as it is played; 0 where the file has none of its name.
    double burstLength() const;

private:
    void choose(std::string& name, std::string_view key, int basketType) const;

    std::string _burstName = "idle";
    std::string _idleName = "idle";
    std::optional<int> _basketType;
};

} // namespace skyrowan
