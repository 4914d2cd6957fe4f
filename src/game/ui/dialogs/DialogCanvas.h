#pragma once

#include "engine/core/Ref.h"

namespace skyrowan {

class DialogManagerConfig;
class DisplayObject;
class DisplayObjectContainer;
class Quad;

/// The container of the dialogs' views, with the modal mask that takes the touches meant for what lies beneath.
class DialogCanvas {
public:
    /// Throws without a container.
    DialogCanvas(DisplayObjectContainer* container, const DialogManagerConfig& config);

    void addView(DisplayObject& view);
    /// Puts the mask on top, unless it is there already.
    void showMask();
    /// Puts the mask directly beneath the lower of the two; when neither is here, beneath the topmost view.
    void placeMask(DisplayObject* view, DisplayObject* sidePanel);
    void hideMask();
    /// Takes the configured colour and the stage's size.
    void updateMask();

private:
    Ref<DisplayObjectContainer> _container;
    Ref<const DialogManagerConfig> _config;
    Ref<Quad> _mask;
};

} // namespace skyrowan
