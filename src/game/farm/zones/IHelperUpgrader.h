#pragma once

#include "engine/core/Callback.h"

namespace skyrowan {

/// A farm zone as its helper's upgrade dialog and its buttons see it.
class IHelperUpgrader {
public:
    /// Buys the next item level, or with `isLvlUp` every one up to the next skill level; the handler hears whether it
    /// went through.
    virtual void upgradeHelper(int helperId, Callback<bool> onComplete = nullptr, bool isLvlUp = false) = 0;
    virtual void showUpgradePopup() = 0;
    virtual void unlockHelper(int helperId) = 0;
    /// After a purchase: the item grows into its new level.
    virtual void showItemUpgrade() = 0;
    virtual void hideTutorials() = 0;
    /// Builds the item anew for its new level, before the item grows.
    virtual void reInitHelperItemAnimation() = 0;
    virtual bool tutorialUpgrade() const = 0;
    virtual bool isLvLUpUpgradeAvailable() const = 0;

protected:
    ~IHelperUpgrader() = default;
};

} // namespace skyrowan
