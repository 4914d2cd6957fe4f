/*
 * Explains soft currency and, if the player accepts, moves them on after the dialog has hidden.
 * accept only sets _isUserActed and hides; onHideComplete then takes the flag and calls redirect,
 * which picks the destination from the realm, the current episode and the game's state. Closing by
 * the button leaves the flag unset, so the player stays where they are.
 */
#include "game/bank/dialogs/InfoSoftCurrencyDialogMobile.h"

#include "game/map/MapState.h"
#include "game/realms/managers/EEManager.h"
#include "game/rules/farm/FarmManager.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/Realms.h"
#include "game/shell/episodes/ExtraEpisodeData.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/views/builder/DialogUIBuilder.h"

namespace skyrowan {
namespace {

void redirect() {
    const std::string& realm = context().flags().realm;
    const bool canEnterEpisode =
        Realms::isRegular(realm) || Realms::isExtraEpisodeServer(realm) || Realms::isSingleTimerEpisodeServer(realm);
    const auto episode = context().one<EEManager>().currentExtraEpisode();
    // The order decides: a running episode wins over the farm when the realm allows entering it. A
    // regular realm with no episode, away from the farm, matches no branch, and nothing follows
    // the dialog.
    if (canEnterEpisode && episode) {
        context().one<EEManager>().goToEpisodeRealm(episode->key, false, "softCurrencyInfoDialog");
    } else if (MobileRoot::currentStateID() == "Farm") {
        context().get<Dialogs>().hideAllDialogs(true);
        FarmManager::leaveFarm();
        FarmManager::showStartGamePopupOnReturnFromFarm();
    } else if (!canEnterEpisode && Realms::isExtraEpisode(realm)) {
        MapState::showLastLevelStart();
    }
}

} // namespace

void InfoSoftCurrencyDialogMobile::construct(const std::string& customViewName, bool isAdditionalName) {
    // An empty name is passed on as it is, without asking for a realm's alias.
    DialogMobile::construct(customViewName.empty() ? "" : Realms::getRealmAlias(customViewName), isAdditionalName);
}

void InfoSoftCurrencyDialogMobile::prepare(const Value& params) {
    showEpisodeIcon();
    DialogMobile::prepare(params);
}

void InfoSoftCurrencyDialogMobile::showEpisodeIcon() {
    const auto episode = context().one<EEManager>().currentExtraEpisode();
    const auto holder = _view->getSpriteByName("background.iconEE");
    // Without an episode, its key or a holder, the view keeps the icon it came with.
    if (!episode || episode->key.empty() || !holder) {
        return;
    }
    const std::string entry = DialogView::getCorrectConfigName("ExtraEpisodeEnterBlock" + episode->key,
                                                               DisplayManager::isLandscapeOrientation());
    if (const auto icon = UICreateHelper::createElement(entry, "background")) {
        // Fitted before the old children are removed, because a sprite takes its size from what it
        // holds.
        fitObject(icon->display(), holder);
        holder->removeChildren(0, -1, true);
        holder->addChild(icon->display());
    }
}

void InfoSoftCurrencyDialogMobile::activate() {
    DialogMobile::activate();
    closeOnTap("interactiveLayer.buttonClose");
    onTap("interactiveLayer.buttonMain", callback(this, &InfoSoftCurrencyDialogMobile::accept));
    // The episode may end while the dialog is open, and the trip it offers would then have no
    // goal.
    _whileActive.listen(context().one<EEManager>(), Event::COMPLETE,
                        callback(this, &InfoSoftCurrencyDialogMobile::onEpisodeOver));
}

void InfoSoftCurrencyDialogMobile::accept() {
    _isUserActed = true;
    hide();
}

void InfoSoftCurrencyDialogMobile::onEpisodeOver() {
    // Clears an acceptance whose hiding has not finished yet, so the player is not redirected
    // after the episode is over.
    _isUserActed = false;
    closeDialog();
}

void InfoSoftCurrencyDialogMobile::onHideComplete() {
    DialogMobile::onHideComplete();
    // Read and cleared in one step, so a later hide of the same dialog does not redirect again.
    if (std::exchange(_isUserActed, false)) {
        redirect();
    }
}

} // namespace skyrowan
