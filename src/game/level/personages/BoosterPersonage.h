#pragma once

#include "game/animation/bones/BaseGamePersonage.h"

#include <string>

namespace skyrowan {

class AnimationBoosterProperties;
class BoosterMobile;
class BoosterPersonageProperties;
class LayoutBlock;

/// Acts out the use of a booster: flies in when one is selected, waits with it, drops it when it is used on a cell and
/// flies off once it has been applied. While it is installed, boosters hand themselves to it instead of applying.
class BoosterPersonage : public BaseGamePersonage {
public:
    static constexpr auto INITIAL_SKIN = "match";
    /// The skin of a put-back view, whose animation names have no suffix.
    static constexpr auto RESTING_SKIN = "booster_120";
    /// Drops after a wait instead of after its drop-start animation.
    static constexpr auto PUNCH_SKIN = "booster_121";

    /// A panel's animation becomes the view when it is of the personage's own files and that is allowed.
    void construct(IBoneAnimation* externalView = nullptr);
    void init(Callback<IBoneAnimation*> onComplete = nullptr) override;
    void activate() override;
    void deactivate() override;
    /// An external view stays with its owner.
    void release() override;
    /// At once, without a fade; an external view's visibility stays its owner's.
    void setVisible(bool visible) override;
    /// Receives the booster at the moment of the drop; without one the booster applies itself then.
    void setAnimationCompleteHandler(Callback<BoosterMobile*> handler) {
        _animationCompleteHandler = std::move(handler);
    }

    const std::string& skin() const { return _skin; }
    BoosterMobile* booster() const { return _booster.get(); }
    bool isActive() const { return _isActive; }
    const Ref<BoosterPersonageProperties>& properties() const { return _properties; }

protected:
    void viewInitCompleteHandler(IBoneAnimation* animation) override;

private:
    /// Its entry for the booster, with the personage's files where it names none.
    Ref<AnimationBoosterProperties> propertiesOf(const BoosterMobile* booster) const;
    void installAsApplyStep();
    /// The apply step that it installs: it only notes the booster.
    void takeBooster(BoosterMobile* booster);
    void refreshSkin();
    /// From the setup pose, once; a missing animation is logged and counts as ended.
    void play(const std::string& name, Callback<> onComplete = nullptr, bool isRestartSame = true);

    void onBoosterSelected(BoosterMobile& booster);
    void moveIn();
    void onBoosterUsed();
    void dropBooster();
    void onBoosterApplied(BoosterMobile& booster);
    void onBoosterCanceled();
    void onMovedOut();

    Ref<BoosterPersonageProperties> _properties;
    Ref<BoosterMobile> _booster;
    std::string _skin = INITIAL_SKIN;
    Ref<IBoneAnimation> _externalView;
    Weak<LayoutBlock> _rememberedBlock;
    Callback<IBoneAnimation*> _onInit;
    Callback<BoosterMobile*> _animationCompleteHandler;
    bool _isActive = false;
    Scope _events;
    Scope _useListener;
    Scope _waits;
};

} // namespace skyrowan
