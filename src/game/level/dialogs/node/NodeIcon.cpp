/*
 * Loads the atlases that a dialog's view asks for, then puts the node's picture into the view's
 * icon container. construct counts the requests, countDown runs as they end, and the last one
 * calls build. The container reference doubles as the sign that the icon is still wanted: destroy
 * drops it, and late callbacks then build nothing.
 */
#include "game/level/dialogs/node/NodeIcon.h"

#include "foundation/config/Config.h"
#include "foundation/utils/StringUtils.h"
#include "game/animation/actions/TweenPackage.h"
#include "game/level/dialogs/node/NodePictures.h"
#include "game/player/AppUserModel.h"
#include "game/records/map/NodeData.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/ui/views/DialogView.h"

#include <algorithm>

namespace skyrowan {

namespace {

std::string atlasNameFor(const std::string& pattern, const std::string& realm) {
    const int episode = Main::userModel()->episode();
    // With episode 3 in the regular realm "icons{episode}{realm}" becomes "icons3". An episode of
    // 0 or less leaves nothing in its place.
    const std::string name =
        StringUtils::replaceFirst(pattern, "{episode}", episode > 0 ? std::to_string(episode) : "");
    return StringUtils::replaceFirst(name, "{realm}", realm == Realms::REGULAR ? "" : realm);
}

} // namespace

void NodeIcon::construct(const DialogView& view, NodeData* node, const std::string& realm) {
    _node = node;
    _container = view.getSpriteByName(CONTAINER_NAME);
    if (!_container) {
        return;
    }
    _container->setTouchable(false);
    // Comes before the node is checked, so the first child stays hidden even when no picture
    // follows.
    if (_container->numChildren() > 0) {
        _container->getChildAt(0)->setVisible(false);
    }
    if (!node || node->viewName.empty()) {
        return;
    }
    for (const auto& pattern :
         Config::getPopupsConfig(view.configName())[REQUIRED_ATLASES_PARAM_NAME].to<std::vector<std::string>>()) {
        if (!pattern.empty()) {
            // Counted before the request, so that a callback that comes at once cannot bring the
            // count to zero early.
            ++_pendingLoads;
            DisplayManager::requestAtlas(atlasNameFor(pattern, realm), callback(this, &NodeIcon::countDown), false,
                                         callback(this, &NodeIcon::countDown));
        }
    }
    // Takes off the count's initial 1, which stands for this method. Without patterns it goes from
    // 1 to 0 here and the picture is built at once.
    countDown();
}

void NodeIcon::destroy() {
    _container.reset();
    if (const auto picture = std::exchange(_picture, nullptr)) {
        picture->destroy();
    }
}

void NodeIcon::countDown() {
    if (--_pendingLoads == 0 && _container) {
        build();
    }
}

void NodeIcon::build() {
    _picture = context().get<NodePictures>().make(_node);
    DisplayObject* view = _picture ? _picture->view() : nullptr;
    if (!view) {
        destroy();
        return;
    }
    // Measured before the picture is added, which would otherwise count towards the box.
    const Rectangle box = _container->getBounds(_container);
    const Rectangle shown = _picture->bounds();
    // The smaller ratio keeps the whole picture inside: a 50 by 100 picture in a 100 by 80 box is
    // scaled by 0.8.
    view->setScale(view->scale() * std::min(box.width / shown.width, box.height / shown.height));
    _container->addChild(view);
    const Point offset = box.center() - view->bounds().center();
    view->moveTo(view->x() + offset.x, view->y() + offset.y);
}

void NodeIcon::playWinAnimation(bool isNodeComplete) {
    // The picture's own animation is tried first, for complete nodes too; the shake is only the
    // fallback.
    if (_picture && !_picture->playPassedAnimation() && !isNodeComplete) {
        TweenPackage::tween(_picture->view(), SHAKE_ICON_TWEEN_NAME);
    }
}

} // namespace skyrowan
