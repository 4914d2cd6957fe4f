/*
 * Keeps the skip button hidden for the first `SHOW_DELAY` seconds of a play, then shows it until
 * the level is skipped or completed. Activation refreshes the price, listens for both endings and
 * starts the delay, all held in one scope that deactivation cancels. Either ending sets `_isOver`,
 * which outlives deactivation until `renew` clears it.
 */
#include "game/jigsaw/panels/SkipJigsawPanelController.h"

#include "engine/time/Clock.h"
#include "engine/time/DelayedCall.h"
#include "game/jigsaw/dialogs/SkipJigsawGame.h"
#include "game/jigsaw/panels/JigsawSkipPurchase.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shop/ShopItemOffer.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {

bool SkipJigsawPanelController::isPanelAllowed() const {
    return !context().flags().isOptionalLevel;
}

void SkipJigsawPanelController::activate() {
    PanelController::activate();
    update();
    // An activation after the ending must not start the delay again, so it returns to hidden and
    // inactive.
    if (_isOver) {
        onSkipped();
        return;
    }
    EventDispatcher& bus = context().bus();
    _whileActive.listen(bus, GameEvents::JIGSAW_SKIPED, callback(this, &SkipJigsawPanelController::onSkipped));
    _whileActive.listen(bus, GameEvents::JIGSAW_PUZZLE_COMPLETED,
                        callback(this, &SkipJigsawPanelController::onSkipped));
    if (_view) {
        _view->setVisible(false);
        // The delayed call holds the view weakly and does nothing once the view is gone.
        const Weak<DialogView> view = _view;
        _whileActive.hold(Clock::main().delayCall(callback(this,
                                                           [view] {
                                                               if (view) {
                                                                   view->setVisible(true);
                                                               }
                                                           }),
                                                  SHOW_DELAY));
    }
}

void SkipJigsawPanelController::deactivate() {
    PanelController::deactivate();
    // Drops a pending show as well: a level completed after 10 seconds gets no button at 20.
    _whileActive.cancel();
}

void SkipJigsawPanelController::renew() {
    // Cleared before activating, which would otherwise hide the button at once.
    _isOver = false;
    deactivate();
    activate();
}

void SkipJigsawPanelController::onSkipped() {
    _isOver = true;
    deactivate();
    if (_view) {
        _view->setVisible(false);
    }
}

void SkipJigsawPanelController::update() {
    if (!_view) {
        return;
    }
    // Looked up at each update, since a purchase can change the item's cost.
    _skipItem = JigsawSkipPurchase::skipItem();
    if (_skipItem && _view->getDisplayByName(PRICE_TF_NAME)) {
        _view->updateElementText(PRICE_TF_NAME, _skipItem->cost());
    }
}

void SkipJigsawPanelController::viewTouchHandler() {
    context().get<Dialogs>().addDialog(make<SkipJigsawGame>(), Dialogs::CONFIGURED_PRIORITY, _skipItem.get(),
                                       callback(&JigsawSkipPurchase::buy));
}

} // namespace skyrowan
