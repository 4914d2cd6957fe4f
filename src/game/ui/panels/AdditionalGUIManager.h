#pragma once

#include "engine/core/Callback.h"

#include <string>
#include <vector>

namespace skyrowan {

class DialogView;
class LayoutBlock;
class State;
class TouchEvent;
struct AdditionalGUIParams;

/// Puts the views that the display configuration lists on the screens that they name; a tap on one opens its dialog.
class AdditionalGUIManager : public Object {
public:
    static constexpr auto CONFIG_NAME = "AdditionalGUIManager";

    /// Listens to the root container, which must exist.
    void construct();

private:
    struct AdditionalGUI {
        Ref<AdditionalGUIParams> params;
        Ref<LayoutBlock> layoutBlock;
        Ref<DialogView> view;
    };

    void onStateStarted(State* state);
    void onStateStopped(State* state);
    void onOrientationChanged();
    void onViewTouch(TouchEvent& event);
    void build(State& state, AdditionalGUIParams& params);

    std::vector<AdditionalGUI> _uiData;
};

} // namespace skyrowan
