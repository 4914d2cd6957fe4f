#pragma once

#include "engine/core/Object.h"
#include "engine/core/Value.h"

#include <string>

namespace skyrowan {

class DialogView;

/// A second view that slides out beside a dialog.
class SidePanel : public Object {
public:
    static constexpr auto APPEAR_SIDE = "appearSide";

    /// Built on first use; none when the panel has no view entry.
    const Ref<DialogView>& view();
    /// A change rebuilds the view.
    void setLandscapeOrientation(bool landscape);
    virtual void activate();
    virtual void deactivate();
    /// Fills in the content.
    virtual void update() {}
    virtual void disposeView();
    /// Once it has slid out beside its dialog.
    bool isActive() const { return _isActive; }

    std::string name() const { return std::string(className().name()); }
    std::string appearSide() const;
    std::string viewConfigName() const;

protected:
    void initView();
    /// Runs once for each view that is built, before `update`.
    virtual void initViewElements() {}
    virtual const Value& config();

    Value _config;
    Ref<DialogView> _view;
    bool _isActive = false;
    bool _isLandscapeOrientation = true;
};

} // namespace skyrowan
