#pragma once

#include "game/ui/panels/PanelController.h"

namespace skyrowan {

class DisplayObjectContainer;
class Image;

/// Names the next level to play, and starts it at a tap; while a story runs, it leads there.
class NodeInfoLabelPanel : public PanelController {
public:
    bool isPanelAllowed() const override;
    void initView() override;
    void update() override;

protected:
    void viewTouchHandler() override;

private:
    void showIcon(DisplayObjectContainer& holder, const std::string& textureName);

    Ref<Image> _icon;
};

} // namespace skyrowan
