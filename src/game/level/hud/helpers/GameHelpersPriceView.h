#pragma once

#include "engine/core/Scope.h"

#include <string>

namespace skyrowan {

class DialogView;
class DisplayObject;
class IBoneAnimation;
class TextField;

/// The soft-currency price of a helper slot, with its coin's animation.
class GameHelpersPriceView : public Object {
public:
    void construct(DialogView* view, const std::string& path);

    void setPrice(double price);
    void startAnimation();
    /// Stops at once when the coin is ready, else as soon as it is.
    void stopAnimation();
    /// False without a container.
    bool visible() const;
    /// Hiding also stops the coin.
    void setVisible(bool visible);
    DisplayObject* container() const { return _container.get(); }

private:
    void onIconReady();

    Ref<DisplayObject> _container;
    Ref<TextField> _text;
    Ref<IBoneAnimation> _icon;
    Scope _waitingForIcon;
};

} // namespace skyrowan
