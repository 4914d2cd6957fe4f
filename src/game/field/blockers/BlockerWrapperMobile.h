#pragma once

#include "game/board/Wrappers.h"
#include "game/field/blockers/BlockerMobile.h"

namespace skyrowan {

class FrameClip;

/// A blocker of charges that fills its cell. What each hit does is the board's (`Wrappers`); the view shows the hit,
/// the lost charge's frame and events, and goes as it is told. Wrappers, cakes, gold bars and the movable net differ in
/// their `Look` and in a few hooks.
class BlockerWrapperMobile : public BlockerMobile, private Wrappers::Hands {
public:
    /// What tells the kinds of the family apart.
    struct Look {
        std::string_view type;
        std::string_view typeId;
        std::string_view map;
        /// Frame n − 1 shows n charges; frames are the prefix followed by 1, 2, …
        std::string_view framePrefix;
        std::string_view animationType;
        std::string_view dieSound;
        int maxCharges;
    };

    /// The live wrappers, cakes and gold bars; the boss reads it.

    /// Data: the charges.
    void construct(bool fromChild = false, int data = 0, bool isParent = true);
    void blow() override;
    void destroy() override;
    int charges() const override { return record().charges; }
    /// A picture of its first frame.
    Ref<Texture> texture() const override;
    Ref<DisplayObject> compositeView() override;
    void correctSize(double sideMargin = 0) override;
    Point centerPosition() const override;
    const Ref<FrameClip>& animation() const { return _animation; }

protected:
    virtual const Look& look() const;
    virtual void initAssets(int charges);
    void animateRemove() override;
    /// Shows the frame of the charges left, once a hit has been taken.
    virtual void showBlowFrame();
    virtual void playSoundDie();
    void playSoundFly();
    void showFrameOfCharges();

    Ref<FrameClip> _animation;
    /// The charges before the hit that is being shown.
    int _chargesHit = 0;

private:
    void showHit(const Blockers::Charge& charge) override;
    void tellLostCharge(bool counted) override;
    void go() override;
};

/// The cake: its frame changes when its blow animation ends, and its sound follows its charges.
class BlockerWrapperClone : public BlockerWrapperMobile {
public:
    void construct(bool fromChild = false, int data = 0);

protected:
    const Look& look() const override;
    void animateRemove() override;
    void showBlowFrame() override {}
    void playSoundDie() override;
    Ref<DisplayObject> compositeView() override { return nullptr; }

private:
    void onBlowShown();
};

/// The gold bar, full or empty. Only the last hit counts, and only the full one for a goal.
class BlockerGoldBar : public BlockerWrapperMobile {
public:
    void construct(bool fromChild = false, int data = 0, bool isEmpty = false);
    Ref<Texture> texture() const override;
    Ref<DisplayObject> compositeView() override { return nullptr; }

protected:
    const Look& look() const override;

private:
    bool _isEmpty = false;
};

} // namespace skyrowan
