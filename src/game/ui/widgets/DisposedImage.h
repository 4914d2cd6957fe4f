#pragma once

#include "engine/display/Image.h"

namespace skyrowan {

/// A picture for one appearance: it calls back when it first reaches the stage, and gives up its texture on leaving.
class DisposedImage : public Image {
public:
    void construct(Ref<Texture> texture, Callback<> onInit = {});

private:
    void onAddedToStage();
    void onRemovedFromStage();

    Callback<> _onInit;
};

} // namespace skyrowan
